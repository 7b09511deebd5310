// Surfaces: the texture upload with premultiplication and its power-of-two fallback, and the
// release of the texture and pixels with the surface.
#include "graphics/surface.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

namespace {

// Far beyond any texture size OpenGL grants; keeps the doubling from overflowing.
constexpr int kLargestPowerOfTwo = 1 << 30;

// Grey + alpha and RGBA pixels: every colour byte times alpha / 255, truncated. Grey and RGB
// pixels have no alpha and stay as they are.
void Premultiply(unsigned char* pixels, std::size_t count, int channels) {
  if (channels != 2 && channels != 4) return;
  const auto colourBytes = static_cast<std::size_t>(channels - 1);
  for (std::size_t i = 0; i < count; ++i) {
    unsigned char* pixel = pixels + i * static_cast<std::size_t>(channels);
    const int alpha = pixel[colourBytes];
    for (std::size_t k = 0; k < colourBytes; ++k) {
      pixel[k] = static_cast<unsigned char>(pixel[k] * alpha / 255);
    }
  }
}

bool EveryAlphaIsFull(const unsigned char* pixels, std::size_t count, int channels) {
  if (channels != 2 && channels != 4) return true;
  const auto stride = static_cast<std::size_t>(channels);
  for (std::size_t i = 0; i < count; ++i) {
    if (pixels[i * stride + stride - 1] != 255) return false;
  }
  return true;
}

int PowerOfTwoAtLeast(int size) {
  int power = 1;
  while (power < size && power < kLargestPowerOfTwo) power *= 2;
  return power;
}

}  // namespace

gxtkSurface::gxtkSurface(Ref<GraphicsDevice> graphicsDevice) : device(std::move(graphicsDevice)) {}

gxtkSurface::~gxtkSurface() {
  gxtkSurface::Discard();
}

int gxtkSurface::Discard() {
  if (texture != 0) {
    if (beforeTextureDeleted) beforeTextureDeleted();
    device->DeleteTexture(texture);
    texture = 0;
  }
  if (pixels) {
    std::free(pixels);
    pixels = nullptr;
  }
  return 0;
}

bool gxtkSurface::UploadTexture() {
  const bool uploaded = CreateTexture();
  std::free(pixels);
  pixels = nullptr;
  return uploaded;
}

bool gxtkSurface::CreateTexture() {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A blank surface's content is undefined until written, so it never counts as opaque.
  const bool everyAlphaFull = pixels && EveryAlphaIsFull(pixels, count, channels);
  if (pixels) Premultiply(pixels, count, channels);
  texture = device->CreateTexture();
  // The exact size first, whatever the device claims to support; powers of two when it
  // refuses.
  int textureWidth = width;
  int textureHeight = height;
  if (!device->AllocateTexture(channels, textureWidth, textureHeight)) {
    textureWidth = PowerOfTwoAtLeast(width);
    textureHeight = PowerOfTwoAtLeast(height);
    if (!device->AllocateTexture(channels, textureWidth, textureHeight)) return false;
  }
  if (pixels) device->UploadTexture(channels, width, height, pixels);
  texScaleU = 1.0f / static_cast<float>(textureWidth);
  texScaleV = 1.0f / static_cast<float>(textureHeight);
  // In a larger power-of-two texture the texels beyond the picture are undefined.
  opaque = everyAlphaFull && textureWidth == width && textureHeight == height;
  ContentChanged();
  return true;
}
