// The renderer's state, its primitives and the batch: vertices are transformed and coloured on
// the CPU and collected until a primitive of another kind or texture, a full batch or a state
// change that the device must see in order sends them out in one draw call (the rules are
// listed beside the batch in renderer.h).
#include "graphics/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "graphics/gl_device.h"
#include "graphics/recording_device.h"
#include "host/numeric.h"

static_assert(sizeof(gxtkGraphics::Vertex) == 20);
// The colour word is written as one 32-bit value; its bytes must land as R, G, B, A.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int kPointCapacity = gxtkGraphics::kMaxVertices;
constexpr int kLineCapacity = gxtkGraphics::kMaxVertices / 2;
constexpr int kQuadCapacity = gxtkGraphics::kMaxQuads;

// Fewest and most segments of an oval; in between the count is a multiple of 4.
constexpr int kMinOvalSegments = 12;
constexpr int kMaxOvalSegments = gxtkGraphics::kMaxVertices;
constexpr float kTwoPi = 6.2831855f;

// One colour channel of the packed word: truncated toward zero and kept inside its byte, so
// that an out-of-range colour or alpha saturates instead of spilling into its neighbour.
std::uint32_t ChannelByte(float value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  return static_cast<std::uint32_t>(value);
}

int OvalSegments(float length) {
  if (!(length >= kMinOvalSegments)) return kMinOvalSegments;
  if (length > kMaxOvalSegments) return kMaxOvalSegments;
  return static_cast<int>(length) & ~3;
}

}  // namespace

gxtkGraphics::gxtkGraphics(HostPlatform& hostPlatform)
    : gxtkGraphics(hostPlatform, hostPlatform.HasOpenGlContext()
                                     ? Ref<GraphicsDevice>(New<GlDevice>())
                                     : Ref<GraphicsDevice>(New<RecordingDevice>())) {}

gxtkGraphics::gxtkGraphics(HostPlatform& hostPlatform, Ref<GraphicsDevice> graphicsDevice)
    : platform(hostPlatform), device(std::move(graphicsDevice)) {
  RefreshSize();
  OpenFrameStats();
  ReserveRecord();
  recording = this;
  gxtkSurface::beforeTextureDeleted = [] {
    if (recording) recording->DrawRecordNow();
  };
  for (int q = 0; q < kMaxQuads; ++q) {
    const auto first = static_cast<std::uint16_t>(4 * q);
    std::uint16_t* entry = &quadIndices[6 * q];
    entry[0] = first;
    entry[1] = first + 1;
    entry[2] = first + 2;
    entry[3] = first;
    entry[4] = first + 2;
    entry[5] = first + 3;
  }
}

gxtkGraphics::~gxtkGraphics() {
  if (recording == this) recording = nullptr;
  if (statsFile) std::fclose(statsFile);
}

int gxtkGraphics::BackbufferWidth() {
  return width;
}

int gxtkGraphics::BackbufferHeight() {
  return height;
}

int gxtkGraphics::DiscardResources() {
  return 0;
}

void gxtkGraphics::RefreshSize() {
  const PixelSize size = platform.FramebufferSize();
  width = size.width;
  height = size.height;
}

int gxtkGraphics::SetAlpha(float newAlpha) {
  alpha = newAlpha;
  RecomputePackedColor();
  return 0;
}

int gxtkGraphics::SetColor(float r, float g, float b) {
  red = r;
  green = g;
  blue = b;
  RecomputePackedColor();
  return 0;
}

void gxtkGraphics::RecomputePackedColor() {
  packedColor = ChannelByte(alpha * 255) << 24 | ChannelByte(blue * alpha) << 16 |
                ChannelByte(green * alpha) << 8 | ChannelByte(red * alpha);
}

int gxtkGraphics::SetBlendMode(int mode) {
  const int function = mode == 1 ? 1 : 0;
  // Rule 4: only a change of blend function needs the pending primitives drawn first; setting
  // the same function again keeps the batch growing.
  if (function == blendMode) return 0;
  Flush();
  // The device gets the function when a batch of it is drawn.
  blendMode = function;
  return 0;
}

int gxtkGraphics::SetScissorRect(int x, int y, int w, int h) {
  Flush();  // rule 5
  scissorOn = !(x == 0 && y == 0 && w == BackbufferWidth() && h == BackbufferHeight());
  scissor = {x, y, x + w, y + h};
  // The device's scissor box has its origin at the bottom left; it is set for the batches
  // drawn under it.
  deviceScissorBox[0] = x;
  deviceScissorBox[1] = BackbufferHeight() - y - h;
  deviceScissorBox[2] = w;
  deviceScissorBox[3] = h;
  return 0;
}

int gxtkGraphics::SetTransform(float a, float b, float c, float d, float tx, float ty) {
  matrix = {a, b, c, d, tx, ty};
  transformed = !matrix.IsIdentity();
  return 0;
}

void gxtkGraphics::PutVertex(Vertex& vertex, float x, float y) const {
  if (transformed) {
    const Matrix2D& m = matrix;
    vertex.x = m.a * x + m.c * y + m.tx;
    vertex.y = m.b * x + m.d * y + m.ty;
  } else {
    vertex.x = x;
    vertex.y = y;
  }
  vertex.color = packedColor;
}

void gxtkGraphics::PutTexturedVertex(Vertex& vertex, float x, float y, float u, float v) const {
  PutVertex(vertex, x, y);
  vertex.u = u;
  vertex.v = v;
}

bool gxtkGraphics::JoinsBatch(int kind, const gxtkSurface* surface, int capacity) const {
  return kind == batchKind &&              // 1. the batch's kind
         surface == batchSurface.Get() &&  // 2. the batch's surface
         batchCount < capacity;            // 3. room in the batch
}

gxtkGraphics::Vertex* gxtkGraphics::StartPrimitive(int kind, gxtkSurface* surface, int capacity,
                                                   int verticesEach) {
  if (!JoinsBatch(kind, surface, capacity)) {
    Flush();
    batchKind = kind;
    batchSurface = surface;
  }
  if (packedColor >> 24 != 255) batchAtFullAlpha = false;
  Vertex* first = &vertices[batchCount * verticesEach];
  ++batchCount;
  return first;
}

bool gxtkGraphics::WritesOpaquely(const gxtkSurface* surface) const {
  return blendMode == 0 && packedColor >> 24 == 255 && (!surface || surface->opaque);
}

bool gxtkGraphics::CoversArea(const Vertex& corner, const Vertex& opposite, const Area& area) {
  if (area.right <= area.left || area.bottom <= area.top) return false;
  return std::min(corner.x, opposite.x) <= area.left &&
         std::max(corner.x, opposite.x) >= area.right &&
         std::min(corner.y, opposite.y) <= area.top &&
         std::max(corner.y, opposite.y) >= area.bottom;
}

bool gxtkGraphics::IsWholeWindow(const Area& area) const {
  return area.left <= 0 && area.top <= 0 && area.right >= static_cast<float>(width) &&
         area.bottom >= static_cast<float>(height);
}

void gxtkGraphics::DropBatchUnder(float left, float top, float right, float bottom,
                                  gxtkSurface* surface) {
  // The cheap tests first: most quads blend and are never a cover.
  if (!WritesOpaquely(surface)) return;
  // Only a rectangle that stays upright on screen; its corners as PutVertex places them.
  if (transformed && (matrix.b != 0 || matrix.c != 0)) return;
  Vertex corners[2];
  PutVertex(corners[0], left, top);
  PutVertex(corners[1], right, bottom);
  const Area area = DrawingArea();
  if (!CoversArea(corners[0], corners[1], area)) return;
  batchCount = 0;
  batchAtFullAlpha = true;
  if (IsWholeWindow(area)) DropRecordUnderCover();
}

int gxtkGraphics::PlotPoint(float x, float y) {
  if (LeavesPixelsAlone()) return 0;
  PutVertex(*StartPrimitive(kPoints, nullptr, kPointCapacity, 1), x, y);
  return 0;
}

int gxtkGraphics::DrawLine(float x1, float y1, float x2, float y2) {
  if (LeavesPixelsAlone()) return 0;
  Vertex* v = StartPrimitive(kLines, nullptr, kLineCapacity, 2);
  PutVertex(v[0], x1, y1);
  PutVertex(v[1], x2, y2);
  return 0;
}

int gxtkGraphics::FillRect(float x, float y, float w, float h) {
  if (LeavesPixelsAlone()) return 0;
  DropBatchUnder(x, y, x + w, y + h, nullptr);
  Vertex* v = StartPrimitive(kQuads, nullptr, kQuadCapacity, 4);
  PutVertex(v[0], x, y);
  PutVertex(v[1], x + w, y);
  PutVertex(v[2], x + w, y + h);
  PutVertex(v[3], x, y + h);
  return 0;
}

int gxtkGraphics::BlitSurface(gxtkSurface* surface, float x, float y) {
  if (!surface || LeavesPixelsAlone()) return 0;
  const float w = static_cast<float>(surface->PixelWidth());
  const float h = static_cast<float>(surface->PixelHeight());
  const float u = w * surface->texScaleU;
  const float v = h * surface->texScaleV;
  DropBatchUnder(x, y, x + w, y + h, surface);
  Vertex* corner = StartPrimitive(kQuads, surface, kQuadCapacity, 4);
  PutTexturedVertex(corner[0], x, y, 0, 0);
  PutTexturedVertex(corner[1], x + w, y, u, 0);
  PutTexturedVertex(corner[2], x + w, y + h, u, v);
  PutTexturedVertex(corner[3], x, y + h, 0, v);
  return 0;
}

int gxtkGraphics::BlitSurfaceRegion(gxtkSurface* surface, float x, float y, int srcX, int srcY,
                                    int srcW, int srcH) {
  if (!surface || LeavesPixelsAlone()) return 0;
  const float w = static_cast<float>(srcW);
  const float h = static_cast<float>(srcH);
  const float uLeft = static_cast<float>(srcX) * surface->texScaleU;
  const float uRight = static_cast<float>(srcX + srcW) * surface->texScaleU;
  const float vTop = static_cast<float>(srcY) * surface->texScaleV;
  const float vBottom = static_cast<float>(srcY + srcH) * surface->texScaleV;
  DropBatchUnder(x, y, x + w, y + h, surface);
  Vertex* corner = StartPrimitive(kQuads, surface, kQuadCapacity, 4);
  PutTexturedVertex(corner[0], x, y, uLeft, vTop);
  PutTexturedVertex(corner[1], x + w, y, uRight, vTop);
  PutTexturedVertex(corner[2], x + w, y + h, uRight, vBottom);
  PutTexturedVertex(corner[3], x, y + h, uLeft, vBottom);
  return 0;
}

int gxtkGraphics::FillOval(float x, float y, float w, float h) {
  if (LeavesPixelsAlone()) return 0;  // rule 9
  Flush();                            // rule 6: a batch of its own
  batchKind = kPolygon;
  batchSurface = nullptr;
  const float rx = w * 0.5f;
  const float ry = h * 0.5f;
  // The segment count follows the on-screen lengths of the two radius vectors.
  const Matrix2D& m = matrix;
  const float length = transformed
                           ? std::sqrt((rx * m.a) * (rx * m.a) + (rx * m.b) * (rx * m.b)) +
                                 std::sqrt((ry * m.c) * (ry * m.c) + (ry * m.d) * (ry * m.d))
                           : std::fabs(rx) + std::fabs(ry);
  const int n = OvalSegments(length);
  const float cx = x + rx;
  const float cy = y + ry;
  for (int i = 0; i < n; ++i) {
    const float theta = static_cast<float>(i) * kTwoPi / static_cast<float>(n);
    PutVertex(vertices[i], cx + std::cos(theta) * rx, cy - std::sin(theta) * ry);
  }
  batchCount = n;
  Flush();
  return 0;
}

int gxtkGraphics::FillPolygon(std::span<const float> verts) {
  const auto n = static_cast<int>(std::min<std::size_t>(verts.size() / 2, kMaxVertices + 1));
  if (n < 3 || n > kMaxVertices || LeavesPixelsAlone()) return 0;  // rule 9 for the colour
  Flush();                                                         // rule 6
  batchKind = kPolygon;
  batchSurface = nullptr;
  for (std::size_t i = 0; i < ToSize(n); ++i) {
    PutVertex(vertices[i], verts[2 * i], verts[2 * i + 1]);
  }
  batchCount = n;
  Flush();
  return 0;
}

void gxtkGraphics::Flush() {
  if (batchCount == 0) return;
  const int count = batchCount;
  batchCount = 0;
  ++drawCalls;
  lastDrawSize = batchKind == kQuads ? 6 * count : batchKind == kLines ? 2 * count : count;
  const bool unblended = DrawsOpaque();
  batchAtFullAlpha = true;
  RecordBatch(count, unblended);
}

bool gxtkGraphics::DrawsOpaque() const {
  return blendMode == 0 && batchAtFullAlpha && batchKind == kQuads && batchSurface &&
         batchSurface->opaque;
}
