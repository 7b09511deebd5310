// A frame of the renderer: the 2D set-up at its start, clearing, pixel read-back, and the end of
// the frame with the buffer swap.
#include <cstring>
#include <vector>

#include "graphics/pixel_block.h"
#include "graphics/renderer.h"

int gxtkGraphics::BeginFrame() {
  StartFrameStats();
  // What an unfinished frame recorded is drawn as it would have been.
  DrawRecord();
  RefreshSize();
  SetUpFrameState();
  batchCount = 0;
  batchAtFullAlpha = true;
  blendMode = 0;
  showsPreviousFrame = false;
  drawnThisFrame = false;
  frameDescribed = false;
  LearnWhatTheSwapKept();
  StartFromBlackAtNewSize();
  // The delegate reads 1 as the request to render normally.
  return 1;
}

void gxtkGraphics::SetUpFrameState() {
  // One unit per pixel, origin top-left, y down; colours premultiplied by alpha, so the
  // premultiplied blend function; no scissor, since each recorded draw sets the one it was
  // made under.
  device->SetUpFrame(width, height);
  appliedBlendFunction = GraphicsDevice::kPremultipliedBlend;
  appliedScissored = false;
  device->PointArraysAt(vertices);
}

int gxtkGraphics::EndFrame() {
  Flush();  // rule 7
  // The batch is empty; letting go of its surface keeps no texture alive across frames.
  batchSurface = nullptr;
  FinishRecord();
  KeepFrameAcrossTheSwap();
  platform.SwapBuffers();
  ++frames;
  WriteFrameStats();
  return 0;
}

int gxtkGraphics::Clear(float r, float g, float b) {
  // Rule 8: pending primitives are dropped, not drawn.
  batchCount = 0;
  batchAtFullAlpha = true;
  RecordClear(r, g, b);
  return 0;
}

int gxtkGraphics::ReadScreenPixels(std::span<int> pixels, int x, int y, int w, int h, int offset,
                                   int pitch) {
  Flush();  // rule 7
  if (!PixelBlockFits(pixels.size(), w, h, offset, pitch)) return 0;
  DrawRecordNow();
  const auto rowLength = static_cast<std::size_t>(w);
  std::vector<std::uint32_t> rows(rowLength * static_cast<std::size_t>(h));
  device->ReadPixels(x, height - y - h, w, h, rows.data());
  // The device returns the rows bottom-up; each element reads 0xAARRGGBB, premultiplied.
  for (int i = 0; i < h; ++i) {
    const auto row = static_cast<std::size_t>(i);
    std::memcpy(&pixels[static_cast<std::size_t>(offset) + row * static_cast<std::size_t>(pitch)],
                &rows[(static_cast<std::size_t>(h) - 1 - row) * rowLength],
                sizeof(std::uint32_t) * rowLength);
  }
  return 0;
}
