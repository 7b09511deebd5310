// How the renderer batches (the rules listed beside the batch in renderer.h): which sequences
// of primitives and state changes go out as how many draw calls, what the device is asked to do
// for them, oval segment counts, and the colour bytes of the vertices. The renderer draws on
// the recording device here, except where pixels are read back.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics_test_support.h"

namespace {

// Draws on the recording device with two 8x8 surfaces of different solid colours, so a change of
// texture can be seen splitting a batch; each test starts inside an open frame.
class Batching : public RecordingTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RecordingTest::SetUp());
    // The expected scissor box in EachBatchIsOneDeviceDrawWithTheStateItNeeds depends on this
    // framebuffer height, since its y is counted from the bottom edge.
    platform.framebufferSize = {windowWidth, windowHeight};
    a = renderer->LoadSurfaceFile(WritePng("a.png", Picture(8, 8, 4, {255, 0, 0, 255})).c_str());
    b = renderer->LoadSurfaceFile(WritePng("b.png", Picture(8, 8, 4, {0, 255, 0, 255})).c_str());
    // A fatal failure here stops the test before its body can use a null surface.
    ASSERT_TRUE(a && b);
    // Tests that call the renderer directly, without DrawCallsOf or CallsOf, rely on this frame
    // being open.
    StartFrame();
  }

  // Draw calls made by `draw` up to the end of the frame; the device must have been asked for
  // as many.
  std::int64_t DrawCallsOf(const std::function<void(gxtkGraphics&)>& draw) {
    // The difference of the counts isolates `draw`, and FinishFrame sends the last pending batch
    // so that it is counted too.
    StartFrame();
    const std::int64_t before = renderer->DrawCallCount();
    draw(*renderer);
    FinishFrame();
    const auto deviceDraws = static_cast<std::int64_t>(
        recording->CallTexts(RecordingDevice::kDrawArrays).size() +
        recording->CallTexts(RecordingDevice::kDrawIndexedTriangles).size());
    // Both device draw kinds are summed, so a batch sent as indexed triangles and one sent as
    // plain arrays each count once.
    EXPECT_EQ(deviceDraws, renderer->DrawCallCount() - before) << "draws the device was asked for";
    return renderer->DrawCallCount() - before;
  }

  // What the device was asked to draw in the frame of `draw`, from the first call after the
  // frame's set-up on.
  std::vector<std::string> CallsOf(const std::function<void(gxtkGraphics&)>& draw) {
    StartFrame();
    draw(*renderer);
    FinishFrame();
    std::vector<std::string> calls = recording->CallTexts();
    // Every frame begins with these two set-up calls, so the expected lists can start at the first
    // batch.
    calls.erase(calls.begin(), calls.begin() + 2);  // SetUpFrame and PointArraysAt
    return calls;
  }

  Ref<gxtkSurface> a, b;
};

// Where the pixels a batch leaves are read back.
class BatchingOnAWindow : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    StartFrame();
  }
};

TEST_F(Batching, DrawCallsPerSequence) {
  // Two points and 1025 points are both outside FillPolygon's limits, so neither polygon draws or
  // breaks the rectangles' batch, and that case expects 1.
  std::vector<float> twoPoints(4, 1.0f), tooManyPoints(2 * 1025, 1.0f);
  struct Case {
    const char* name;
    std::function<void(gxtkGraphics&)> draw;
    std::int64_t drawCalls;
  };
  const Case cases[] = {
      {"257 rectangles",
       [](gxtkGraphics& r) {
         // A batch holds 256 rectangles, so the 257th sends the first batch and FinishFrame sends
         // the second: 2.
         for (int i = 0; i < 257; ++i) r.FillRect(static_cast<float>(i), 0, 1, 1);
       },
       2},
      {"surfaces A, B, A",
       [&](gxtkGraphics& r) {
         // Each change of texture ends the batch, so A, B, A gives 3 and A, A, A gives 1.
         r.BlitSurface(a.Get(), 0, 0);
         r.BlitSurface(b.Get(), 0, 0);
         r.BlitSurface(a.Get(), 0, 0);
       },
       3},
      {"surfaces A, A, A",
       [&](gxtkGraphics& r) {
         for (int i = 0; i < 3; ++i) r.BlitSurface(a.Get(), static_cast<float>(i), 0);
       },
       1},
      {"rectangle then line",
       [](gxtkGraphics& r) {
         r.FillRect(0, 0, 1, 1);
         r.DrawLine(0, 0, 5, 5);
       },
       2},
      {"colour, alpha and matrix between rectangles",
       [](gxtkGraphics& r) {
         // Colour, alpha and matrix are baked into the vertices, so changing them does not split
         // the batch.
         r.FillRect(0, 0, 1, 1);
         r.SetColor(1, 2, 3);
         r.SetAlpha(0.5f);
         r.SetTransform(2, 0, 0, 2, 5, 5);
         r.FillRect(0, 0, 1, 1);
       },
       1},
      {"the blend mode set again",
       [](gxtkGraphics& r) {
         r.FillRect(0, 0, 1, 1);
         // Blend modes 0 and 2 leave the same blend function, so only the change to mode 1 in the
         // next case splits the batch.
         r.SetBlendMode(0);
         r.SetBlendMode(2);
         r.FillRect(0, 0, 1, 1);
       },
       1},
      {"the blend function changed",
       [](gxtkGraphics& r) {
         r.FillRect(0, 0, 1, 1);
         r.SetBlendMode(1);
         r.FillRect(0, 0, 1, 1);
       },
       2},
      {"a scissor between rectangles",
       [](gxtkGraphics& r) {
         r.FillRect(0, 0, 1, 1);
         r.SetScissorRect(1, 1, 10, 10);
         r.FillRect(0, 0, 1, 1);
       },
       2},
      {"an oval between rectangles",
       [](gxtkGraphics& r) {
         r.FillRect(0, 0, 1, 1);
         // The oval is drawn with its own call, so it ends the rectangle batch before it and opens
         // a new one after it: 3.
         r.FillOval(0, 0, 10, 10);
         r.FillRect(0, 0, 1, 1);
       },
       3},
      {"polygons of 2 and 1025 points between rectangles",
       [&](gxtkGraphics& r) {
         r.FillRect(0, 0, 1, 1);
         r.FillPolygon(twoPoints);
         r.FillPolygon(tooManyPoints);
         r.FillRect(0, 0, 1, 1);
       },
       1},
      {"512 and 513 lines",
       [](gxtkGraphics& r) {
         // 512 lines fill one batch, which the blend change sends; of the 513, the first 512 go
         // when the 513th arrives and the last one at the frame's end: 3 in all. The points case
         // works the same way with 1024.
         for (int i = 0; i < 512; ++i) r.DrawLine(0, 0, 1, 1);
         r.SetBlendMode(1);
         for (int i = 0; i < 513; ++i) r.DrawLine(0, 0, 1, 1);
       },
       3},
      {"1024 and 1025 points",
       [](gxtkGraphics& r) {
         for (int i = 0; i < 1024; ++i) r.PlotPoint(0, 0);
         r.SetBlendMode(1);
         for (int i = 0; i < 1025; ++i) r.PlotPoint(0, 0);
       },
       3},
      // The draw-command replay sets alpha, colour and blend before every command.
      {"the replay's state before every rectangle",
       [](gxtkGraphics&) {
         // The replay repeats the same state before each rectangle, and unchanged state does not
         // split, so all 100 rectangles share one draw.
         for (int i = 0; i < 100; ++i) {
           SetRenderAlpha(0.5f);
           SetRenderColor(255, 0, 0);
           SetRenderBlend(0);
           RenderRect(static_cast<float>(i), 0, 1, 1);
         }
       },
       1},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawCallsOf(c.draw), c.drawCalls) << c.name;
}

TEST_F(Batching, EachBatchIsOneDeviceDrawWithTheStateItNeeds) {
  const std::vector<std::string> calls = CallsOf([&](gxtkGraphics& r) {
    r.FillRect(0, 0, 1, 1);
    r.FillRect(2, 0, 1, 1);
    r.DrawLine(0, 0, 5, 0);
    r.SetBlendMode(1);
    r.BlitSurface(a.Get(), 0, 0);
    r.SetBlendMode(0);
    r.SetScissorRect(1, 2, 10, 20);
    r.FillOval(0, 0, 4, 4);
  });
  // The two rectangles go out as 12 indices and the line as 2 vertices; texturing is switched on
  // only around the surface, and the oval is a fan of 12 after which the arrays point back at the
  // batch.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "PointArraysAt 0 0", "DrawIndexedTriangles 12", "PointArraysAt 0 0",
                       "DrawArrays lines 2", "SetBlendFunction additive", "PointArraysAt 0 0",
                       "EnableTexturing on", "BindTexture 1", "DrawIndexedTriangles 6",
                       "EnableTexturing off", "EnableScissorTest on", "SetScissorBox 1 106 10 20",
                       "SetBlendFunction premultiplied", "PointArraysAt 4 2", "DrawArrays fan 12",
                       "PointArraysAt 4 2",  // back on the batch, which the oval left there
                   }));
}

// Rectangle i goes to (i % 128, i / 128), so 257 white pixels fill rows 0 and 1 and the first
// pixel of row 2.
TEST_F(BatchingOnAWindow, The257thRectangleSendsAFullBatch) {
  const std::int64_t before = renderer->DrawCallCount();
  for (int i = 0; i < 256; ++i) {
    renderer->FillRect(static_cast<float>(i % 128), static_cast<float>(i / 128), 1, 1);
  }
  EXPECT_EQ(renderer->DrawCallCount(), before);
  renderer->FillRect(256 % 128, 256 / 128, 1, 1);
  EXPECT_EQ(renderer->DrawCallCount(), before + 1);
  // 256 rectangles at 6 indices each give 1536.
  EXPECT_EQ(renderer->LastDrawSize(), 1536);
  const std::vector<std::uint32_t> rows = Block(0, 0, 128, 3);
  // Reading pixels back first sends the pending 257th rectangle, as a draw of 6 indices.
  EXPECT_EQ(renderer->DrawCallCount(), before + 2);
  EXPECT_EQ(renderer->LastDrawSize(), 6);
  for (std::size_t i = 0; i < 3 * 128; ++i) {
    EXPECT_EQ(rows[i], i <= 256 ? 0xFFFFFFFFu : 0xFF000000u) << "rectangle " << i;
  }
}

TEST_F(Batching, FillPolygonOutsideItsLimitsLeavesTheBatchPending) {
  for (int points : {2, 1025}) {
    renderer->FillRect(0, 0, 1, 1);
    const std::vector<float> verts(2 * ToSize(points), 3.0f);
    const std::int64_t before = renderer->DrawCallCount();
    renderer->FillPolygon(verts);
    EXPECT_EQ(renderer->DrawCallCount(), before) << points;
    // The rejected polygon leaves the one pending rectangle in place and does not change the
    // batch's kind.
    EXPECT_EQ(renderer->batchCount, 1) << points;
    EXPECT_EQ(renderer->batchKind, gxtkGraphics::kQuads) << points;
    renderer->Clear(0, 0, 0);
  }
}

TEST_F(Batching, OvalSegmentsFollowTheTransformedRadii) {
  struct Case {
    float w, h;
    float scale;
    int segments;
  };
  // 4x4 gives 12 segments, 3000x10 gives 1024, doubling the scale doubles 40 to 80, and negative
  // sizes give the same count as positive ones.
  const Case cases[] = {
      {4, 4, 1, 12},       {40, 40, 1, 40}, {50, 20, 1, 32},
      {3000, 10, 1, 1024}, {40, 40, 2, 80},  // radius vectors of 40 and 40 on screen
      {-40, -40, 1, 40},
  };
  for (const Case& c : cases) {
    renderer->SetTransform(c.scale, 0, 0, c.scale, 0, 0);
    const std::int64_t before = renderer->DrawCallCount();
    renderer->FillOval(10, 10, c.w, c.h);
    EXPECT_EQ(renderer->DrawCallCount(), before + 1);
    EXPECT_EQ(renderer->LastDrawSize(), c.segments) << c.w << "x" << c.h << " at scale " << c.scale;
  }
}

TEST_F(Batching, VertexColourBytesArePremultipliedRGBA) {
  struct Case {
    float colour[3];
    float alpha;
    unsigned char bytes[4];
  };
  // Each channel is multiplied by alpha and truncated, so 255 × 0.5 gives 127 and 128 × 0.5 gives
  // 64; the alpha byte is 0.5 × 255, truncated to 127.
  const Case cases[] = {
      {{255, 128, 0}, 0.5f, {127, 64, 0, 127}},
      {{255, 255, 255}, 1, {255, 255, 255, 255}},
      // Out of range: each channel saturates in its own byte.
      {{300, 10, 20}, 1, {255, 10, 20, 255}},
      {{100, 100, 100}, 2, {200, 200, 200, 255}},
      {{100, 100, 100}, -1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    renderer->SetColor(c.colour[0], c.colour[1], c.colour[2]);
    renderer->SetAlpha(c.alpha);
    const int before = renderer->batchCount;
    renderer->FillRect(0, 0, 1, 1);
    // A packed colour of 0 marks the case where the rectangle is skipped.
    if (renderer->packedColor == 0) {
      // All four bytes 0: the rectangle would change no pixel and is not drawn at all.
      EXPECT_EQ(renderer->batchCount, before) << c.colour[0] << " " << c.alpha;
      EXPECT_EQ(c.bytes[3], 0);
      continue;
    }
    unsigned char bytes[4];
    // Each rectangle adds four vertices, so batchCount × 4 − 1 is the last vertex of the rectangle
    // just added.
    std::memcpy(bytes, &renderer->vertices[renderer->batchCount * 4 - 1].color, 4);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4),
              std::vector<unsigned char>(c.bytes, c.bytes + 4))
        << c.colour[0] << " " << c.alpha;
  }
}

}  // namespace
