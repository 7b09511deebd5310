// A frame of the renderer: the 2D set-up at its start, clearing, pixel read-back, and the end of
// the frame with the buffer swap.
#include <cstring>
#include <vector>

#include <GLFW/glfw3.h>

#include "graphics/gl_check.h"
#include "graphics/pixel_block.h"
#include "graphics/renderer.h"

int gxtkGraphics::BeginFrame() {
  StartFrameStats();
  // What an unfinished frame recorded is drawn as it would have been.
  DrawRecord();
  RefreshSize();
  if (window) SetUpFrameState();
  batchCount = 0;
  batchAtFullAlpha = true;
  blendMode = 0;
  showsPreviousFrame = false;
  drawnThisFrame = false;
  frameDescribed = false;
  if (window) LearnWhatTheSwapKept();
  StartFromBlackAtNewSize();
  // The delegate reads 1 as the request to render normally.
  return 1;
}

void gxtkGraphics::SetUpFrameState() {
  glViewport(0, 0, width, height);
  // One unit per pixel, origin top-left, y down.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (width > 0 && height > 0) glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  PointArraysAt(vertices);
  // Colours are premultiplied by alpha.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  appliedBlendFunction = 0;
  // Each recorded draw sets the scissor it was made under.
  glDisable(GL_SCISSOR_TEST);
  appliedScissored = false;
  glDisable(GL_TEXTURE_2D);
  CheckGlError("the frame set-up (glViewport, glOrtho, client arrays, glBlendFunc)");
}

void gxtkGraphics::PointArraysAt(const Vertex* first) {
  glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first->u);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first->color);
}

int gxtkGraphics::EndFrame() {
  Flush();
  // The batch is empty; letting go of its surface keeps no texture alive across frames.
  batchSurface = nullptr;
  if (window) {
    FinishRecord();
    KeepFrameAcrossTheSwap();
    glfwSwapBuffers(window);
  }
  ++frames;
  WriteFrameStats();
  return 0;
}

int gxtkGraphics::Clear(float r, float g, float b) {
  // Pending primitives are dropped, not drawn.
  batchCount = 0;
  batchAtFullAlpha = true;
  if (window) {
    RecordClear(r, g, b);
  } else {
    ++issuedDraws;
    filledPixels += ClearedArea();
  }
  return 0;
}

int gxtkGraphics::ReadScreenPixels(std::span<int> pixels, int x, int y, int w, int h, int offset,
                                   int pitch) {
  Flush();
  if (!window || !PixelBlockFits(pixels.size(), w, h, offset, pitch)) return 0;
  DrawRecordNow();
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(w) * h);
  glReadPixels(x, height - y - h, w, h, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
  CheckGlError("glReadPixels");
  // OpenGL returns the rows bottom-up; each element reads 0xAARRGGBB, premultiplied.
  for (int i = 0; i < h; ++i) {
    std::memcpy(&pixels[offset + static_cast<std::size_t>(i) * pitch],
                &rows[static_cast<std::size_t>(h - 1 - i) * w], sizeof(std::uint32_t) * w);
  }
  return 0;
}
