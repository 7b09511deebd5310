// The frame record: flushed batches and clears are kept in order, with the state the device
// must have for them, and drawn at the end of the frame (or before a pixel read or write).
// What a window-covering quad hides is dropped from the record, and a frame whose record
// repeats the last one is not drawn at all (rules 13 and 14 beside the batch in renderer.h).
#include <algorithm>
#include <cstring>

#include "graphics/renderer.h"

namespace {

// A record that grows beyond this many vertices is drawn at once, which bounds its memory.
constexpr std::size_t kMaxRecordedVertices = 1 << 16;
// Room set aside once for the record of a busy frame (a thousand draws, four thousand quads),
// so that frames within it allocate nothing.
constexpr std::size_t kReservedRecordOps = 1024;
constexpr std::size_t kReservedRecordVertices = 16384;
static_assert(kReservedRecordVertices <= kMaxRecordedVertices);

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

// Untextured draws leave u and v as they were, so only what they use is compared. The bits are
// compared, not the values: the same bits give the same pixels.
bool SameVertices(const gxtkGraphics::Vertex* a, const gxtkGraphics::Vertex* b, int n,
                  bool textured) {
  const auto count = static_cast<std::size_t>(n);
  if (textured) return std::memcmp(a, b, sizeof(gxtkGraphics::Vertex) * count) == 0;
  for (std::size_t i = 0; i < count; ++i) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits, as said above
    if (std::memcmp(&a[i].x, &b[i].x, sizeof(float) * 2) != 0 || a[i].color != b[i].color) {
      return false;
    }
  }
  return true;
}

}  // namespace

void gxtkGraphics::ReserveRecord() {
  recordedOps.reserve(kReservedRecordOps);
  recordedSurfaces.reserve(kReservedRecordOps);
  lastOps.reserve(kReservedRecordOps);
  recordedVertices.reserve(kReservedRecordVertices);
  lastVertices.reserve(kReservedRecordVertices);
}

void gxtkGraphics::RecordBatch(int count, bool unblended) {
  RecordedOp op;
  op.type = RecordedOp::kDraw;
  op.kind = batchKind;
  op.count = count;
  op.firstVertex = static_cast<int>(recordedVertices.size());
  op.blendFunction = blendMode;
  op.unblended = unblended;
  op.scissored = scissorOn;
  std::copy(deviceScissorBox, deviceScissorBox + 4, op.scissorBox);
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
  if (IsWholeWindow(area)) DropRecordUnderCover();
  RecordedOp op;
  op.type = RecordedOp::kClear;
  op.scissored = scissorOn;
  std::copy(deviceScissorBox, deviceScissorBox + 4, op.scissorBox);
  op.clearColour[0] = r;
  op.clearColour[1] = g;
  op.clearColour[2] = b;
  op.coverage = ClearedArea(area);
  recordedOps.push_back(op);
  recordedSurfaces.emplace_back(nullptr);
}

void gxtkGraphics::DropRecordUnderCover() {
  ClearRecord();
  frameDescribed = true;
}

void gxtkGraphics::ClearRecord() {
  recordedOps.clear();
  recordedSurfaces.clear();
  recordedVertices.clear();
}

void gxtkGraphics::ApplyBlendFunction(int function) {
  if (function == appliedBlendFunction) return;
  appliedBlendFunction = function;
  device->SetBlendFunction(function == 1 ? GraphicsDevice::kAdditiveBlend
                                         : GraphicsDevice::kPremultipliedBlend);
}

void gxtkGraphics::ApplyScissor(bool on, const int box[4]) {
  if (on != appliedScissored) {
    appliedScissored = on;
    device->EnableScissorTest(on);
  }
  if (on && !std::equal(box, box + 4, appliedScissorBox)) {
    std::copy(box, box + 4, appliedScissorBox);
    device->SetScissorBox(box[0], box[1], box[2], box[3]);
  }
}

void gxtkGraphics::DrawRecord() {
  if (recordedOps.empty()) return;
  DrawRecordedOps();
  ClearRecord();
}

void gxtkGraphics::DrawRecordedOps() {
  for (std::size_t i = 0; i < recordedOps.size(); ++i) {
    const RecordedOp& op = recordedOps[i];
    ApplyScissor(op.scissored, op.scissorBox);
    if (op.type == RecordedOp::kClear) {
      device->Clear(op.clearColour[0] / 255, op.clearColour[1] / 255, op.clearColour[2] / 255);
    } else {
      DrawRecordedBatch(op, recordedSurfaces[i].Get());
    }
    ++issuedDraws;
    filledPixels += op.coverage;
  }
  device->PointArraysAt(vertices);
}

void gxtkGraphics::DrawRecordedBatch(const RecordedOp& op, gxtkSurface* surface) {
  ApplyBlendFunction(op.blendFunction);
  device->PointArraysAt(&recordedVertices[static_cast<std::size_t>(op.firstVertex)]);
  if (surface) {
    device->EnableTexturing(true);
    device->BindTexture(surface->texture);
  }
  if (op.unblended) device->EnableBlending(false);
  switch (op.kind) {
    case kPoints:
      device->DrawArrays(GraphicsDevice::kPointList, op.count);
      break;
    case kLines:
      device->DrawArrays(GraphicsDevice::kLineList, 2 * op.count);
      break;
    case kQuads:
      device->DrawIndexedTriangles(6 * op.count, quadIndices);
      break;
    case kPolygon:
      device->DrawArrays(GraphicsDevice::kTriangleFan, op.count);
      break;
    default:
      break;
  }
  if (op.unblended) device->EnableBlending(true);
  if (surface) device->EnableTexturing(false);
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
    ClearRecord();
    return;
  }
  frameRepeated = false;
  const bool described = frameDescribed;
  if (!recordedOps.empty()) DrawRecordedOps();
  if (described) {
    // The record, drawn, is what the back buffer will hold: keep it for the next frame.
    lastOps.swap(recordedOps);
    lastVertices.swap(recordedVertices);
  }
  ClearRecord();
  lastFrameDescribed = described;
}
