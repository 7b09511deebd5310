// The frame record: with a window, flushed batches and clears are kept in order, with the
// state OpenGL must have for them, and drawn at the end of the frame (or before a pixel read or
// write). What a window-covering quad hides is dropped from the record, and a frame whose
// record repeats the last one is not drawn at all (see the flush rules in renderer.h).
#include <algorithm>
#include <cstring>

#include <GLFW/glfw3.h>

#include "graphics/gl_check.h"
#include "graphics/renderer.h"

namespace {

// A record that grows beyond this many vertices is drawn at once, which bounds its memory.
constexpr std::size_t kMaxRecordedVertices = 1 << 16;

int VerticesOf(int kind, int count) {
  switch (kind) {
    case gxtkGraphics::kLines:
      return 2 * count;
    case gxtkGraphics::kQuads:
      return 4 * count;
    default:
      return count;
  }
}

// Untextured draws leave u and v as they were, so only what they use is compared.
bool SameVertices(const gxtkGraphics::Vertex* a, const gxtkGraphics::Vertex* b, int n,
                  bool textured) {
  if (textured) return std::memcmp(a, b, sizeof(gxtkGraphics::Vertex) * n) == 0;
  for (int i = 0; i < n; ++i) {
    if (std::memcmp(&a[i].x, &b[i].x, sizeof(float) * 2) != 0 || a[i].color != b[i].color) {
      return false;
    }
  }
  return true;
}

}  // namespace

void gxtkGraphics::RecordBatch(int count, bool unblended) {
  RecordedOp op;
  op.type = RecordedOp::kDraw;
  op.kind = batchKind;
  op.count = count;
  op.firstVertex = static_cast<int>(recordedVertices.size());
  op.blendFunction = blendMode;
  op.unblended = unblended;
  op.scissored = scissorOn;
  std::copy(glScissorBox, glScissorBox + 4, op.scissorBox);
  op.texture = batchSurface ? batchSurface->contentSerial : 0;
  op.coverage = BatchCoverage(count);
  recordedVertices.insert(recordedVertices.end(), vertices,
                          vertices + VerticesOf(batchKind, count));
  recordedOps.push_back(op);
  recordedSurfaces.push_back(batchSurface);
  if (recordedVertices.size() > kMaxRecordedVertices) DrawRecordNow();
}

void gxtkGraphics::RecordClear(float r, float g, float b) {
  const Area area = DrawingArea();
  // A clear writes every pixel of its area whatever was there.
  if (area.left <= 0 && area.top <= 0 && area.right >= static_cast<float>(width) &&
      area.bottom >= static_cast<float>(height)) {
    DropRecordUnderCover();
  }
  RecordedOp op;
  op.type = RecordedOp::kClear;
  op.scissored = scissorOn;
  std::copy(glScissorBox, glScissorBox + 4, op.scissorBox);
  op.clearColour[0] = r;
  op.clearColour[1] = g;
  op.clearColour[2] = b;
  op.coverage = ClearedArea();
  recordedOps.push_back(op);
  recordedSurfaces.push_back(nullptr);
}

void gxtkGraphics::DropRecordUnderCover() {
  recordedOps.clear();
  recordedSurfaces.clear();
  recordedVertices.clear();
  frameDescribed = true;
}

void gxtkGraphics::ApplyBlendFunction(int function) {
  if (function == appliedBlendFunction) return;
  appliedBlendFunction = function;
  if (function == 1) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void gxtkGraphics::ApplyScissor(bool on, const int box[4]) {
  if (on != appliedScissored) {
    appliedScissored = on;
    if (on) {
      glEnable(GL_SCISSOR_TEST);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
  if (on && !std::equal(box, box + 4, appliedScissorBox)) {
    std::copy(box, box + 4, appliedScissorBox);
    glScissor(box[0], box[1], box[2], box[3]);
  }
}

void gxtkGraphics::DrawRecord() {
  if (recordedOps.empty()) return;
  for (std::size_t i = 0; i < recordedOps.size(); ++i) {
    const RecordedOp& op = recordedOps[i];
    ApplyScissor(op.scissored, op.scissorBox);
    if (op.type == RecordedOp::kClear) {
      glClearColor(op.clearColour[0] / 255, op.clearColour[1] / 255, op.clearColour[2] / 255, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      CheckGlError("glClear");
    } else {
      ApplyBlendFunction(op.blendFunction);
      PointArraysAt(&recordedVertices[static_cast<std::size_t>(op.firstVertex)]);
      gxtkSurface* surface = recordedSurfaces[i].Get();
      if (surface) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, surface->texture);
      }
      if (op.unblended) glDisable(GL_BLEND);
      switch (op.kind) {
        case kPoints:
          glDrawArrays(GL_POINTS, 0, op.count);
          CheckGlError("glDrawArrays(GL_POINTS)");
          break;
        case kLines:
          glDrawArrays(GL_LINES, 0, 2 * op.count);
          CheckGlError("glDrawArrays(GL_LINES)");
          break;
        case kQuads:
          glDrawElements(GL_TRIANGLES, 6 * op.count, GL_UNSIGNED_SHORT, quadIndices);
          CheckGlError("glDrawElements");
          break;
        case kPolygon:
          glDrawArrays(GL_TRIANGLE_FAN, 0, op.count);
          CheckGlError("glDrawArrays(GL_TRIANGLE_FAN)");
          break;
        default:
          break;
      }
      if (op.unblended) glEnable(GL_BLEND);
      if (surface) glDisable(GL_TEXTURE_2D);
    }
    ++issuedDraws;
    filledPixels += op.coverage;
  }
  PointArraysAt(vertices);
  recordedOps.clear();
  recordedSurfaces.clear();
  recordedVertices.clear();
}

void gxtkGraphics::DrawRecordNow() {
  if (recordedOps.empty()) return;
  DrawRecord();
  // The back buffer no longer holds the last frame, and the record no longer holds everything
  // since the cover.
  drawnThisFrame = true;
  frameDescribed = false;
}

bool gxtkGraphics::RepeatsLastFrame() const {
  if (backBuffer != BackBufferAfterSwap::kKept || !lastFrameDescribed || !frameDescribed ||
      drawnThisFrame || recordedOps != lastOps || recordedVertices.size() != lastVertices.size()) {
    return false;
  }
  for (const RecordedOp& op : recordedOps) {
    if (op.type != RecordedOp::kDraw) continue;
    const auto first = static_cast<std::size_t>(op.firstVertex);
    if (!SameVertices(&recordedVertices[first], &lastVertices[first], VerticesOf(op.kind, op.count),
                      op.texture != 0)) {
      return false;
    }
  }
  return true;
}

void gxtkGraphics::FinishRecord() {
  if (RepeatsLastFrame()) {
    frameRepeated = true;
    ++repeatedFrames;
    recordedOps.clear();
    recordedSurfaces.clear();
    recordedVertices.clear();
    return;
  }
  frameRepeated = false;
  const bool described = frameDescribed;
  if (described) {
    // The record, drawn, is what the back buffer will hold: keep it for the next frame.
    lastOps = recordedOps;
    lastVertices = recordedVertices;
  }
  DrawRecord();
  lastFrameDescribed = described;
}
