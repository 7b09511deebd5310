// The renderer's surface operations: surfaces from image files (decoded by the host) and blank
// ones, and writing 0xAARRGGBB pixels into a texture, premultiplied on the way.
#include <cstdlib>
#include <vector>

#include "graphics/pixel_block.h"
#include "graphics/renderer.h"
#include "host/qor_game.h"

namespace {

std::uint32_t PremultipliedPixel(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  const std::uint32_t r = (pixel >> 16 & 0xFF) * alpha / 255;
  const std::uint32_t g = (pixel >> 8 & 0xFF) * alpha / 255;
  const std::uint32_t b = (pixel & 0xFF) * alpha / 255;
  return alpha << 24 | r << 16 | g << 8 | b;
}

}  // namespace

Ref<gxtkSurface> gxtkGraphics::LoadSurfaceFile(const String& path) {
  Ref<gxtkSurface> surface = New<gxtkSurface>(device);
  if (!LoadSurfacePixels(surface, path)) return nullptr;
  if (!surface->UploadTexture()) return nullptr;
  return surface;
}

Ref<gxtkSurface> gxtkGraphics::LoadSurfacePixels(const Ref<gxtkSurface>& surface,
                                                 const String& path) {
  if (!surface || !g_hostGame) return nullptr;
  int w = 0, h = 0, depth = 0;
  unsigned char* decoded = g_hostGame->LoadImagePixels(path, &w, &h, &depth);
  if (!decoded) return nullptr;
  if (depth < 1 || depth > 4) {
    std::free(decoded);
    return nullptr;
  }
  std::free(surface->pixels);
  surface->pixels = decoded;
  surface->width = w;
  surface->height = h;
  surface->channels = depth;
  return surface;
}

Ref<gxtkSurface> gxtkGraphics::CreateBlankSurface(int w, int h) {
  Ref<gxtkSurface> surface = New<gxtkSurface>(device);
  surface->width = w;
  surface->height = h;
  surface->channels = 4;
  if (!surface->UploadTexture()) return nullptr;
  return surface;
}

int gxtkGraphics::WriteSurfacePixels(gxtkSurface* surface, std::span<const int> pixels, int x,
                                     int y, int w, int h, int offset, int pitch) {
  Flush();  // rule 7
  if (!surface || !PixelBlockFits(pixels.size(), w, h, offset, pitch)) return 0;
  // Draws recorded earlier in the frame use the texels as they are now.
  DrawRecordNow();
  const auto rowLength = static_cast<std::size_t>(w);
  std::vector<std::uint32_t> block(rowLength * static_cast<std::size_t>(h));
  for (std::size_t r = 0; r < static_cast<std::size_t>(h); ++r) {
    const std::size_t rowStart =
        static_cast<std::size_t>(offset) + r * static_cast<std::size_t>(pitch);
    for (std::size_t k = 0; k < rowLength; ++k) {
      const auto pixel = static_cast<std::uint32_t>(pixels[rowStart + k]);
      block[r * rowLength + k] = PremultipliedPixel(pixel);
      // A translucent texel anywhere makes the surface need blending from now on.
      if (pixel >> 24 != 255) surface->opaque = false;
    }
  }
  // Texturing stays disabled; the binding is left in place.
  device->BindTexture(surface->texture);
  device->WriteTexture(x, y, w, h, block.data());
  surface->ContentChanged();
  return 0;
}

int gxtkGraphics::LargestTextureSide() {
  return device->LargestTextureSide();
}
