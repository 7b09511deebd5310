// gxtkGraphics: the one rendering device. Every 2D primitive goes through one CPU-side vertex
// batch in device pixels (origin top-left, y down), transformed on the CPU, coloured with
// premultiplied alpha, and sent to the graphics device (OpenGL 1.1 client-side arrays, or a
// recording in tests) in as few draw calls as possible. The window it draws into, its size and
// its buffer swap are the host platform's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "graphics/graphics_device.h"
#include "graphics/matrix.h"
#include "graphics/surface.h"
#include "host/host_loop.h"
#include "host/object.h"
#include "host/text.h"

class gxtkGraphics : public Object {
 public:
  using Vertex = GraphicsDevice::Vertex;

  // Kinds of primitive a batch holds.
  enum BatchKind { kNoBatch = 0, kPoints = 1, kLines = 2, kQuads = 4, kPolygon = 5 };

  static constexpr int kMaxVertices = 1024;
  static constexpr int kMaxQuads = kMaxVertices / 4;

  // Draws into the window of `platform` (which must outlive the renderer): with OpenGL where
  // the platform has the window's OpenGL context current, else into a recording.
  explicit gxtkGraphics(HostPlatform& platform);
  // Draws through `device` instead, which its surfaces share.
  gxtkGraphics(HostPlatform& platform, Ref<GraphicsDevice> device);
  ~gxtkGraphics() override;

  virtual int BackbufferWidth();
  virtual int BackbufferHeight();
  virtual int BeginFrame();
  virtual int EndFrame();
  virtual int DiscardResources();
  virtual Ref<gxtkSurface> LoadSurfaceFile(const String& path);
  virtual Ref<gxtkSurface> LoadSurfacePixels(const Ref<gxtkSurface>& surface, const String& path);
  virtual Ref<gxtkSurface> CreateBlankSurface(int width, int height);
  virtual int Clear(float r, float g, float b);
  virtual int SetAlpha(float alpha);
  virtual int SetColor(float r, float g, float b);
  virtual int SetBlendMode(int mode);
  virtual int SetScissorRect(int x, int y, int w, int h);
  virtual int SetTransform(float a, float b, float c, float d, float tx, float ty);
  virtual int PlotPoint(float x, float y);
  virtual int FillRect(float x, float y, float w, float h);
  virtual int DrawLine(float x1, float y1, float x2, float y2);
  virtual int FillOval(float x, float y, float w, float h);
  virtual int FillPolygon(std::span<const float> verts);
  virtual int BlitSurface(gxtkSurface* surface, float x, float y);
  virtual int BlitSurfaceRegion(gxtkSurface* surface, float x, float y, int srcX, int srcY,
                                int srcW, int srcH);
  virtual int ReadScreenPixels(std::span<int> pixels, int x, int y, int w, int h, int offset,
                               int pitch);
  virtual int WriteSurfacePixels(gxtkSurface* surface, std::span<const int> pixels, int x, int y,
                                 int w, int h, int offset, int pitch);
  // The largest texture side the device accepts; 0 when it cannot tell.
  virtual int LargestTextureSide();

  GraphicsDevice& Device() { return *device; }
  // Batches sent out since construction (for tests and benchmarks): one draw call each, unless
  // a later quad hides it or its frame repeats the last one (see the rules below).
  std::int64_t DrawCallCount() const { return drawCalls; }
  // Draw calls and clears that reached the device since construction.
  std::int64_t IssuedDrawCount() const { return issuedDraws; }
  // Frames that repeated the one before and were not drawn (see the rules below).
  std::int64_t RepeatedFrameCount() const { return repeatedFrames; }
  // Vertices (indices for quads) of the latest draw call.
  int LastDrawSize() const { return lastDrawSize; }
  // Pixels the rasteriser was given to fill since construction: the area of every primitive
  // drawn, clipped to the window and the scissor rectangle, every clear, and the previous frame
  // drawn back. Overdraw counts as often as it happens. A frame's drawing reaches the device
  // (and these counts) at its end, or earlier at a pixel read or write.
  double FilledPixelCount() const { return filledPixels; }
  // Pixels copied out of the framebuffer to keep a frame.
  double CopiedPixelCount() const { return copiedPixels; }

  // Where drawing lands: the window, cut down to the scissor rectangle when that is on.
  struct Area {
    float left, top, right, bottom;
  };

  // The previous frame survives the buffer swap for frames that paint over it (a translucent
  // backdrop). Such a frame calls ShowPreviousFrame before it draws anything. Where the back
  // buffer is kept across the swap it already holds the last frame; elsewhere the last frame is
  // drawn back, opaque, if it was kept, and this frame is kept in turn by EndFrame (copied into
  // a texture before the swap). Frames that cover the window need no copy, which costs a
  // full-window read and draw on a software renderer. The first frame and the first at a new
  // size start from black.
  int ShowPreviousFrame();
  // The two halves of the copy, public so that their cost can be measured on their own.
  void KeepFinishedFrame();
  void DrawPreviousFrame();
  // What the renderer takes the buffer swap to leave in the back buffer: the driver's word, or
  // what it found out itself (kUnknown while it is still finding out, copying meanwhile).
  BackBufferAfterSwap BackBufferVerdict() const { return backBuffer; }

  int width = 0;
  int height = 0;
  std::uint32_t packedColor = 0xFFFFFFFF;
  float red = 255, green = 255, blue = 255;
  float alpha = 1;
  Matrix2D matrix;  // the current transform, fields a, b, c, d, tx, ty
  bool transformed = false;
  Vertex vertices[kMaxVertices] = {};
  std::uint16_t quadIndices[kMaxQuads * 6] = {};

  // The batch, and what starts a new draw. A primitive joins the pending batch when
  //   1. it is of the batch's kind (points, lines or quads),
  //   2. it has the batch's surface (none for the untextured kinds), and
  //   3. the batch has room for it (1024 points, 512 lines, 256 quads);
  // otherwise the batch is drawn first (flushed). The batch is flushed too by
  //   4. a change of blend function (setting the function it has keeps it growing),
  //   5. every scissor rectangle,
  //   6. an oval or a polygon, which is a batch of its own, flushed at once,
  //   7. a pixel read or write, and the end of the frame;
  // and dropped, never drawn, by
  //   8. Clear.
  // Colour, alpha and matrix travel with the vertices and never flush.
  //
  // What reaches the device is cut further where the pixels come out the same, bit for bit:
  //   9. A primitive whose packed colour is 0 (alpha 0, and so colour 0, premultiplied) is
  //      dropped before it joins the batch: its fragments are 0, even where a texture
  //      multiplies them, and both blend functions then keep the framebuffer as it was
  //      (dst·(1 − 0) and dst + 0).
  //  10. A batch of textured quads drawn with alpha blending, every quad at alpha 1 (packed
  //      alpha 255) from a surface that is opaque (every texel alpha 255, known at upload), is
  //      drawn with blending off: each fragment has alpha 1, so src + dst·(1 − 1) is src.
  //  11. A quad that will cover the whole drawing area (the window, or the scissor rectangle)
  //      opaquely drops the pending batch instead of flushing it: at alpha 1 in blend mode 0,
  //      untextured or from an opaque surface, upright on screen and reaching past every edge
  //      of the area, its fragments replace every pixel the batch could have touched
  //      (src + dst·0), so what the batch would have left there never shows.
  //  12. The previous frame is neither copied at the end of a frame nor drawn back at the
  //      start of the next where the back buffer is kept across the swap (see
  //      ShowPreviousFrame): the drawing back would put the very same pixels where they are.
  // Flushed batches are not drawn at once but recorded for the frame (in order, with their
  // blend function, scissor rectangle and texture) and drawn at its end, or at a pixel read or
  // write, which must see them. The record allows two more cuts:
  //  13. A quad that covers the whole window opaquely (as in 11, with no scissor rectangle
  //      that leaves part of the window out) drops everything recorded so far, and so does a
  //      Clear of the whole window.
  //  14. A frame that repeats the last one is not drawn at all: where the back buffer is kept,
  //      the last frame covered the window opaquely and was drawn from its record alone, and
  //      this frame covers the window too and records the very same draws after its cover
  //      (the same vertices, states and texture contents), the back buffer already holds its
  //      pixels.
  // The tests: 1 to 7 in tests/graphics/batching_test.cpp, 8 to 10 in
  // renderer_pixels_test.cpp, 11, 13 and 14 in renderer_record_test.cpp, 12 in
  // previous_frame_test.cpp.
  int batchKind = kNoBatch;
  int batchCount = 0;
  Ref<gxtkSurface> batchSurface;
  bool batchAtFullAlpha = true;  // every primitive of the batch has packed alpha 255

 private:
  // One operation of the frame record.
  struct RecordedOp {
    enum Type { kDraw, kClear } type = kDraw;
    int kind = kNoBatch;  // batch kind of a draw
    int count = 0;        // primitives of a draw
    int firstVertex = 0;  // where its vertices start in recordedVertices
    int blendFunction = 0;
    bool unblended = false;
    bool scissored = false;
    int scissorBox[4] = {};
    std::uint64_t texture = 0;  // the surface's content serial, 0 untextured
    float clearColour[3] = {};
    double coverage = 0;  // pixels it fills
    bool operator==(const RecordedOp&) const = default;
  };

  void Flush();
  // Rules 1 to 3 of the list above.
  bool JoinsBatch(int kind, const gxtkSurface* surface, int capacity) const;
  // Flushes when the primitive cannot join the batch; returns where its vertices go.
  Vertex* StartPrimitive(int kind, gxtkSurface* surface, int capacity, int verticesEach);
  // Before a quad of this rectangle (in the current transform) and surface joins: drops the
  // pending batch where the quad will hide it (rules 11 and 13 above).
  void DropBatchUnder(float left, float top, float right, float bottom, gxtkSurface* surface);
  // The batch can be drawn without blending (rule 10 above).
  bool DrawsOpaque() const;
  // Whether a quad in the current colour and blend mode and of this surface writes every
  // pixel it covers without reading it.
  bool WritesOpaquely(const gxtkSurface* surface) const;
  // Whether the rectangle between these transformed corners covers all of `area`.
  static bool CoversArea(const Vertex& corner, const Vertex& opposite, const Area& area);
  // Whether `area` is the whole window.
  bool IsWholeWindow(const Area& area) const;
  // The frame record (renderer_record.cpp).
  void RecordBatch(int count, bool unblended);
  void RecordClear(float r, float g, float b);
  // Everything recorded so far is hidden by what comes next and covers the whole window
  // (rule 13 above).
  void DropRecordUnderCover();
  // Sets the record's room aside, once.
  void ReserveRecord();
  // Draws what is recorded, in order, then empties the record.
  void DrawRecord();
  // Draws what is recorded, in order, and leaves the record as it is.
  void DrawRecordedOps();
  void ClearRecord();
  void DrawRecordedBatch(const RecordedOp& op, gxtkSurface* surface);
  // The same in the middle of a frame, for what must see the drawing so far.
  void DrawRecordNow();
  // At the end of the frame: whether the frame repeats the last one (rule 14 above).
  bool RepeatsLastFrame() const;
  // Draws the recorded frame, or nothing if it repeats the last one, and keeps its record.
  void FinishRecord();
  // Device state the recorded operations need: the blend function and the scissor rectangle.
  void ApplyBlendFunction(int function);
  void ApplyScissor(bool on, const int box[4]);
  // The current colour changes no pixel in either blend function (rule 9 above).
  bool LeavesPixelsAlone() const { return packedColor == 0; }
  void PutVertex(Vertex& vertex, float x, float y) const;
  void PutTexturedVertex(Vertex& vertex, float x, float y, float u, float v) const;
  void RecomputePackedColor();
  void RefreshSize();
  void SetUpFrameState();
  void StartFromBlackAtNewSize();
  // At the start of a frame: the driver's word on the back buffer, or one step of finding out.
  void LearnWhatTheSwapKept();
  // At the end of a frame, before the swap: the copy or the hash the next frame needs (rule 12
  // above).
  void KeepFrameAcrossTheSwap();
  std::uint64_t HashBackBuffer();
  Area DrawingArea() const;
  // The pixels the first `count` primitives of the batch cover.
  double BatchCoverage(int count) const;
  // The pixels a clear of `area` covers.
  static double ClearedArea(const Area& area);
  // The frame statistics file (PARVOLT_FRAME_STATS), one line per frame.
  void OpenFrameStats();
  void StartFrameStats();
  void WriteFrameStats();

  HostPlatform& platform;
  Ref<GraphicsDevice> device;
  int blendMode = 0;  // the blend function of the batch: 0 premultiplied alpha, 1 additive
  std::int64_t drawCalls = 0;
  int lastDrawSize = 0;
  std::int64_t issuedDraws = 0;
  bool scissorOn = false;
  struct {
    int left, top, right, bottom;
  } scissor = {};
  int deviceScissorBox[4] = {};  // the current rectangle from the bottom left, for the device

  // The renderer whose record a surface deletion must see drawn first (the latest made).
  static inline gxtkGraphics* recording = nullptr;
  std::vector<RecordedOp> recordedOps;
  std::vector<Ref<gxtkSurface>> recordedSurfaces;  // keeps each draw's texture until drawn
  std::vector<Vertex> recordedVertices;
  std::vector<RecordedOp> lastOps;  // the last frame's record, from its cover on
  std::vector<Vertex> lastVertices;
  bool frameDescribed = false;      // the record holds every draw since a window cover
  bool drawnThisFrame = false;      // something of this frame reached the device before its end
  bool lastFrameDescribed = false;  // the back buffer holds what lastOps draw
  int appliedBlendFunction = 0;
  bool appliedScissored = false;
  int appliedScissorBox[4] = {};
  double filledPixels = 0;
  double copiedPixels = 0;
  std::FILE* statsFile = nullptr;
  std::int64_t frames = 0;
  struct {
    std::int64_t issuedDraws;
    double filledPixels, copiedPixels;
  } frameStart = {};
  bool frameRepeated = false;  // the last frame repeated the one before and was not drawn
  std::int64_t repeatedFrames = 0;
  Ref<gxtkSurface> previousFrame;
  bool previousFrameKept = false;   // the copy holds the frame just before this one
  bool showsPreviousFrame = false;  // this frame called ShowPreviousFrame
  int lastFrameWidth = -1;
  int lastFrameHeight = -1;
  BackBufferAfterSwap backBuffer = BackBufferAfterSwap::kUnknown;
  BackBufferAfterSwap foundOut = BackBufferAfterSwap::kUnknown;  // settled by the comparison
  std::uint64_t finishedFrameHash = 0;
  bool finishedFrameHashed = false;  // the hash is of the frame just before this one
  std::uint64_t recentFrameHashes[2] = {};
  int confirmedFrames = 0;
  int checkedFrames = 0;
  std::vector<std::uint32_t> band;  // rows read back for the hash
};
