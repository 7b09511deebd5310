// The previous frame under the next one. A frame that paints over the last one (a translucent
// backdrop) needs that picture in the back buffer when it starts. Where the driver keeps the
// back buffer across the swap nothing needs doing; elsewhere the finished frame is copied into
// a texture before the swap and drawn back, opaque, when the next frame asks for it.
//
// Whether the back buffer is kept: the platform asks the driver each frame (the swap method,
// or the buffer's age). Where the driver does not say, the renderer finds out itself, still
// copying meanwhile: it hashes each finished frame before the swap and the back buffer at the
// start of the next frame. The buffer counts as kept after three frames that came back
// unchanged, each different from the two frames before it (so that a driver that rotates two
// or three buffers cannot pass by showing an older, equal picture); one frame that came back
// changed settles it as lost, and so does a check that has not settled within ten seconds.
#include <algorithm>

#include "graphics/renderer.h"
#include "host/host_loop.h"

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr int kConfirmingFrames = 3;
// A check that has not settled after this many frames (pictures that hardly change) ends as
// lost, so that no frame keeps paying for the hashes.
constexpr int kCheckedFramesAtMost = 600;
// Rows are read back in bands of at most this many pixels.
constexpr std::size_t kBandPixels = 16384;

}  // namespace

int gxtkGraphics::ShowPreviousFrame() {
  showsPreviousFrame = true;
  // Without a kept copy (the frame before covered the window) the back buffer is left as the
  // swap left it, which is the previous picture wherever the driver preserves it.
  if (backBuffer != BackBufferAfterSwap::kKept && previousFrameKept) DrawPreviousFrame();
  return 0;
}

void gxtkGraphics::LearnWhatTheSwapKept() {
  const BackBufferAfterSwap driverSays = platform.QueryBackBufferAfterSwap();
  if (driverSays != BackBufferAfterSwap::kUnknown || foundOut != BackBufferAfterSwap::kUnknown) {
    backBuffer = driverSays != BackBufferAfterSwap::kUnknown ? driverSays : foundOut;
    return;
  }
  backBuffer = BackBufferAfterSwap::kUnknown;
  // A new size brings new buffers: the comparison starts again.
  if (!finishedFrameHashed || width != lastFrameWidth || height != lastFrameHeight) return;
  finishedFrameHashed = false;
  if (HashBackBuffer() != finishedFrameHash || ++checkedFrames >= kCheckedFramesAtMost) {
    foundOut = BackBufferAfterSwap::kLost;
  } else if (finishedFrameHash != recentFrameHashes[0] &&
             finishedFrameHash != recentFrameHashes[1] && ++confirmedFrames >= kConfirmingFrames) {
    foundOut = BackBufferAfterSwap::kKept;
  }
  recentFrameHashes[1] = recentFrameHashes[0];
  recentFrameHashes[0] = finishedFrameHash;
  if (foundOut != BackBufferAfterSwap::kUnknown) {
    backBuffer = foundOut;
    std::vector<std::uint32_t>().swap(band);
  }
}

void gxtkGraphics::KeepFrameAcrossTheSwap() {
  previousFrameKept = false;
  if (backBuffer == BackBufferAfterSwap::kKept) return;
  if (backBuffer == BackBufferAfterSwap::kUnknown) {
    finishedFrameHash = HashBackBuffer();
    finishedFrameHashed = true;
  }
  if (showsPreviousFrame) KeepFinishedFrame();
}

std::uint64_t gxtkGraphics::HashBackBuffer() {
  // FNV-1a over the pixels, read in bands so that no whole picture is held.
  std::uint64_t hash = 0xCBF29CE484222325ull;
  if (width <= 0 || height <= 0) return hash;
  const auto rowLength = static_cast<std::size_t>(width);
  const int rowsPerBand = std::max(1, static_cast<int>(kBandPixels / rowLength));
  band.resize(static_cast<std::size_t>(rowsPerBand) * rowLength);
  for (int y = 0; y < height; y += rowsPerBand) {
    const int rows = std::min(rowsPerBand, height - y);
    device->ReadPixels(0, y, width, rows, band.data());
    for (std::size_t i = 0; i < static_cast<std::size_t>(rows) * rowLength; ++i) {
      hash = (hash ^ band[i]) * 0x100000001B3ull;
    }
  }
  return hash;
}

void gxtkGraphics::KeepFinishedFrame() {
  if (width <= 0 || height <= 0) return;
  if (!previousFrame || previousFrame->width != width || previousFrame->height != height) {
    if (previousFrame) previousFrame->Discard();
    previousFrame = CreateBlankSurface(width, height);
    if (!previousFrame) return;
  }
  device->BindTexture(previousFrame->texture);
  device->CopyFramebufferToTexture(width, height);
  previousFrame->ContentChanged();
  copiedPixels += static_cast<double>(width) * height;
  previousFrameKept = true;
}

void gxtkGraphics::StartFromBlackAtNewSize() {
  if (width == lastFrameWidth && height == lastFrameHeight) return;
  lastFrameWidth = width;
  lastFrameHeight = height;
  previousFrameKept = false;
  ApplyScissor(false, nullptr);
  device->Clear(0, 0, 0);
  filledPixels += static_cast<double>(width) * height;
  drawnThisFrame = true;
  lastFrameDescribed = false;
}

void gxtkGraphics::DrawPreviousFrame() {
  if (!previousFrame || previousFrame->width != width || previousFrame->height != height) return;
  Flush();
  DrawRecordNow();
  ApplyScissor(false, nullptr);
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const float u = w * previousFrame->texScaleU;
  const float v = h * previousFrame->texScaleV;
  // The copy holds the framebuffer's bottom row first, so the top of the screen is at v.
  vertices[0] = {0, 0, 0, v, kOpaqueWhite};
  vertices[1] = {w, 0, u, v, kOpaqueWhite};
  vertices[2] = {w, h, u, 0, kOpaqueWhite};
  vertices[3] = {0, h, 0, 0, kOpaqueWhite};
  // Opaque: the copy replaces whatever the swap left behind.
  device->EnableBlending(false);
  device->EnableTexturing(true);
  device->BindTexture(previousFrame->texture);
  device->DrawIndexedTriangles(6, quadIndices);
  device->EnableTexturing(false);
  device->EnableBlending(true);
  ++drawCalls;
  ++issuedDraws;
  lastDrawSize = 6;
  filledPixels += static_cast<double>(width) * height;
  drawnThisFrame = true;
  frameDescribed = false;
}
