// The renderer's pixels on a real OpenGL context: blending of premultiplied colours, the tint
// of textures, scissoring, transforms, filled shapes and clearing, read back from the frame.
#include <functional>
#include <utility>

#include "graphics_test_support.h"

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

using Point = std::pair<int, int>;

// Something drawn, and the pixels it must light and leave dark.
struct CoverageCase {
  const char* name;
  std::function<void()> draw;
  // Checked by ExpectCoverage: lit pixels must read near white, unlit ones near black.
  std::vector<Point> lit;
  std::vector<Point> unlit;
};

class RendererPixels : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    // Every test draws inside a frame begun here; Pixel and Block read the back buffer through the
    // renderer, which flushes pending drawing first.
    StartFrame();
  }

  // Uses PixelNear's default tolerance of 1, so the shapes must be drawn in white over a black
  // clear.
  void ExpectCoverage(const char* name, const std::vector<Point>& lit,
                      const std::vector<Point>& unlit) {
    for (auto [x, y] : lit)
      EXPECT_TRUE(PixelNear(Pixel(x, y), kWhite)) << name << " " << x << "," << y;
    for (auto [x, y] : unlit)
      EXPECT_TRUE(PixelNear(Pixel(x, y), kBlack)) << name << " " << x << "," << y;
  }
};

TEST_F(RendererPixels, BlendsPremultipliedAndAdditiveColours) {
  struct Case {
    const char* name;
    int mode;
    float background[3];
    float colour[3];
    float alpha;
    std::uint32_t expected;
  };
  // Additive cases add colour · alpha to the background. At half alpha, (200, 100, 50) over (100,
  // 50, 0) gives 100 + 100 = 200, 50 + 50 = 100 and 0 + 25 = 25, that is 0xFFC86419. In the last
  // case 200 + 100 clamps at 255.
  const Case cases[] = {
      // Colour (127, 0, 0) with alpha 127 over blue: blue keeps 128/255 of itself.
      {"half red over blue", 0, {0, 0, 255}, {255, 0, 0}, 0.5f, 0xFF7F0080},
      {"opaque replaces", 0, {0, 0, 255}, {10, 20, 30}, 1, 0xFF0A141E},
      {"mode 2 blends as mode 0", 2, {0, 0, 255}, {255, 0, 0}, 0.5f, 0xFF7F0080},
      {"additive", 1, {100, 50, 0}, {100, 100, 100}, 1, 0xFFC89664},
      {"additive at half alpha", 1, {100, 50, 0}, {200, 100, 50}, 0.5f, 0xFFC86419},
      {"additive saturates", 1, {200, 200, 200}, {100, 100, 100}, 1, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    // Each case clears under mode 0, so only the rectangle uses the mode being tested.
    renderer->SetBlendMode(0);
    renderer->Clear(c.background[0], c.background[1], c.background[2]);
    renderer->SetBlendMode(c.mode);
    renderer->SetColor(c.colour[0], c.colour[1], c.colour[2]);
    renderer->SetAlpha(c.alpha);
    renderer->FillRect(10, 10, 20, 20);
    EXPECT_TRUE(PixelNear(Pixel(15, 15), c.expected)) << c.name;
    // The background colour packed as 0xFFRRGGBB, probed at (35, 15), right of the rectangle's x
    // 10 to 29.
    const std::uint32_t background = 0xFF000000u |
                                     static_cast<std::uint32_t>(c.background[0]) << 16 |
                                     static_cast<std::uint32_t>(c.background[1]) << 8 |
                                     static_cast<std::uint32_t>(c.background[2]);
    EXPECT_TRUE(PixelNear(Pixel(35, 15), background)) << c.name;
  }
}

TEST_F(RendererPixels, ColourAndAlphaTintTexturedQuads) {
  const std::string opaque = WritePng("opaque.png", Picture(4, 4, 4, {200, 100, 50, 255}));
  const std::string half = WritePng("half.png", Picture(4, 4, 4, {200, 100, 50, 128}));
  Ref<gxtkSurface> opaqueSurface = renderer->LoadSurfaceFile(opaque.c_str());
  Ref<gxtkSurface> halfSurface = renderer->LoadSurfaceFile(half.c_str());
  ASSERT_TRUE(opaqueSurface && halfSurface);
  struct Case {
    const char* name;
    gxtkSurface* surface;
    float background;
    float colour[3];
    float alpha;
    std::uint32_t expected;
  };
  // The texel is multiplied by colour and alpha: colour (255, 128, 0) turns (200, 100, 50) into
  // (200, 50, 0). Alpha 0.5 over white gives 100 + 127.5 ≈ 0xE4 for red, and likewise 0xB2 and
  // 0x99.
  const Case cases[] = {
      {"white leaves texels", opaqueSurface.Get(), 0, {255, 255, 255}, 1, 0xFFC86432},
      {"colour tints", opaqueSurface.Get(), 0, {255, 128, 0}, 1, 0xFFC83200},
      {"alpha fades over black", opaqueSurface.Get(), 0, {255, 255, 255}, 0.5f, 0xFF643219},
      {"alpha fades over white", opaqueSurface.Get(), 255, {255, 255, 255}, 0.5f, 0xFFE4B299},
      {"full alpha covers white", opaqueSurface.Get(), 255, {255, 128, 0}, 1, 0xFFC83200},
      // Texel (100, 50, 25, 128) after premultiplication, over white.
      {"texel alpha blends", halfSurface.Get(), 255, {255, 255, 255}, 1, 0xFFE3B198},
  };
  for (const Case& c : cases) {
    renderer->Clear(c.background, c.background, c.background);
    renderer->SetColor(c.colour[0], c.colour[1], c.colour[2]);
    renderer->SetAlpha(c.alpha);
    renderer->BlitSurface(c.surface, 10, 10);
    // (11, 12) lies inside the 4×4 blit at (10, 10); tolerance 2 absorbs rounding of the halved
    // texels.
    EXPECT_TRUE(PixelNear(Pixel(11, 12), c.expected, 2)) << c.name;
  }
}

TEST_F(RendererPixels, OneTranslucentQuadKeepsItsBatchOfAnOpaqueSurfaceBlended) {
  const std::string path = WritePng("opaque.png", Picture(4, 4, 3, {200, 100, 50}));
  Ref<gxtkSurface> surface = renderer->LoadSurfaceFile(path.c_str());
  // A 3-channel picture has no alpha, so its surface counts as opaque.
  ASSERT_TRUE(surface && surface->opaque);
  // In both orders, one opaque and one half-alpha blit must go out as a single draw call. The
  // half-alpha copy must still blend to 0xFFE4B299 over white, and the opaque one must show
  // 0xFFC86432.
  for (const bool halfFirst : {false, true}) {
    renderer->Clear(255, 255, 255);
    const std::int64_t draws = renderer->DrawCallCount();
    renderer->SetAlpha(halfFirst ? 0.5f : 1);
    renderer->BlitSurface(surface.Get(), 10, 10);
    renderer->SetAlpha(halfFirst ? 1 : 0.5f);
    renderer->BlitSurface(surface.Get(), 20, 10);
    const std::uint32_t full = Pixel(halfFirst ? 21 : 11, 11);
    const std::uint32_t half = Pixel(halfFirst ? 11 : 21, 11);
    EXPECT_EQ(renderer->DrawCallCount() - draws, 1) << "one batch";
    EXPECT_TRUE(PixelNear(full, 0xFFC86432, 2)) << halfFirst;
    EXPECT_TRUE(PixelNear(half, 0xFFE4B299, 2)) << halfFirst;
  }
}

TEST_F(RendererPixels, AColourThatChangesNoPixelIsNotDrawn) {
  const std::string path = WritePng("sprite.png", Picture(8, 8, 4, {200, 100, 50, 255}));
  Ref<gxtkSurface> sprite = renderer->LoadSurfaceFile(path.c_str());
  ASSERT_TRUE(sprite);
  // One of each kind of drawing call, each of which would change some pixel of the 128×128 window
  // if drawn.
  const std::vector<std::function<void()>> shapes = {
      [&] { renderer->PlotPoint(20.5f, 20.5f); },
      [&] { renderer->DrawLine(0, 20.5f, 100, 20.5f); },
      [&] { renderer->FillRect(0, 0, 128, 128); },
      [&] { renderer->FillOval(10, 10, 50, 40); },
      [&] {
        renderer->FillPolygon(std::vector<float>{0, 0, 100, 0, 50, 90});
      },
      [&] { renderer->BlitSurface(sprite.Get(), 16, 16); },
      [&] { renderer->BlitSurfaceRegion(sprite.Get(), 16, 16, 2, 2, 4, 4); },
  };
  struct Case {
    const char* name;
    int mode;
    float colour[3];
    float alpha;
    bool drawn;
  };
  // Alpha 0.003 makes 255 · 0.003 ≈ 0.77, below one step of an 8-bit channel, so neither colour
  // nor alpha reaches a pixel.
  const Case cases[] = {
      {"alpha 0", 0, {255, 255, 255}, 0, false},
      {"alpha 0, additive", 1, {255, 255, 255}, 0, false},
      {"alpha below 1/255", 0, {255, 128, 0}, 0.003f, false},
      // Alpha byte 0 but a red byte of 1 (300 · 0.0035): additive blending adds it.
      {"colour beyond 255 at alpha byte 0", 1, {300, 0, 0}, 0.0035f, true},
  };
  for (const Case& c : cases) {
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
      SCOPED_TRACE(std::string(c.name) + ", shape " + std::to_string(shape));
      renderer->SetBlendMode(0);
      renderer->Clear(40, 80, 120);
      // Both snapshots span the whole window, so any changed pixel counts.
      const std::vector<std::uint32_t> before = Block(0, 0, 128, 128);
      renderer->SetBlendMode(c.mode);
      renderer->SetColor(c.colour[0], c.colour[1], c.colour[2]);
      renderer->SetAlpha(c.alpha);
      const std::int64_t draws = renderer->DrawCallCount();
      shapes[shape]();
      const std::vector<std::uint32_t> after = Block(0, 0, 128, 128);
      // Draw calls and pixels must agree: there is a draw call only where the screen changes.
      EXPECT_EQ(renderer->DrawCallCount() - draws, c.drawn ? 1 : 0);
      EXPECT_EQ(after != before, c.drawn);
    }
  }
}

TEST_F(RendererPixels, ScissorLimitsDrawingUntilTheWholeWindowIsGiven) {
  // The rectangle (10, 20, 30, 40) covers x 10 to 39 and y 20 to 59; the unlit points sit one
  // pixel outside each edge and well below.
  renderer->SetScissorRect(10, 20, 30, 40);
  renderer->Clear(255, 255, 255);
  ExpectCoverage("scissored clear", {{10, 20}, {39, 20}, {10, 59}, {39, 59}},
                 {{9, 20}, {10, 19}, {40, 20}, {10, 60}, {10, 70}});
  renderer->SetColor(255, 255, 255);
  // A scissor equal to the whole 128×128 window lifts the limit, so the fill reaches (9, 20),
  // outside the old rectangle.
  renderer->SetScissorRect(0, 0, 128, 128);
  renderer->FillRect(0, 0, 128, 128);
  ExpectCoverage("scissor off", {{0, 0}, {127, 127}, {9, 20}}, {});
}

TEST_F(RendererPixels, TransformsPlaceShapes) {
  const CoverageCase cases[] = {
      {"rotation by 90 turns (1, 0) upward",
       [] {
         // Rotating by 90 maps the rectangle's x axis onto upward screen y, so the 10×1 rectangle
         // covers column 64 from row 54 to 63 and leaves (64, 64) dark.
         TranslateRender(64, 64);
         RotateRender(90);
         RenderRect(0, 0, 10, 1);
       },
       {{64, 55}, {64, 63}},
       {{64, 64}, {70, 64}, {63, 60}}},
      {"translate then scale applies the scale first",
       [] {
         // Screen x becomes 10 + 2x, so the unit rectangle at x 1 lands on x 12–13 and rows 0–1.
         TranslateRender(10, 0);
         ScaleRender(2, 2);
         RenderRect(1, 0, 1, 1);
       },
       {{12, 0}, {13, 1}},
       {{11, 0}, {14, 0}, {12, 2}, {2, 0}}},
      {"pop sends the restored matrix again",
       [] {
         PushRenderMatrix();
         TranslateRender(50, 50);
         RenderRect(0, 0, 2, 2);
         PopRenderMatrix();
         // Drawn after the pop, so at the restored identity matrix, covering (0, 0) to (1, 1).
         RenderRect(0, 0, 2, 2);
       },
       {{50, 50}, {0, 0}},
       {{2, 2}, {52, 52}}},
  };
  for (const CoverageCase& c : cases) {
    ClearRender(0, 0, 0);
    // Each case starts from the identity matrix, so one case's transforms do not carry into the
    // next.
    SetRenderMatrix(1, 0, 0, 1, 0, 0);
    c.draw();
    ExpectCoverage(c.name, c.lit, c.unlit);
  }
}

TEST_F(RendererPixels, ShapesCoverTheirPixels) {
  const float triangle[] = {10, 10, 50, 10, 10, 50};
  const CoverageCase cases[] = {
      {"point", [this] { renderer->PlotPoint(5.5f, 5.5f); }, {{5, 5}}, {{4, 5}, {6, 5}, {5, 6}}},
      {"line",
       [this] { renderer->DrawLine(0, 100.5f, 20, 100.5f); },
       {{0, 100}, {19, 100}},
       {{0, 99}, {0, 101}, {21, 100}}},
      {"oval",
       [this] { renderer->FillOval(20, 40, 80, 40); },
       {{60, 60}, {22, 60}, {97, 60}, {60, 42}, {60, 77}},
       {{21, 41}, {98, 78}, {60, 38}, {60, 81}, {18, 60}}},
      {"polygon",
       [this, &triangle] { renderer->FillPolygon(triangle); },
       {{12, 12}, {47, 11}, {11, 47}, {25, 25}},
       {{40, 40}, {9, 30}, {30, 9}, {51, 11}}},
  };
  for (const CoverageCase& c : cases) {
    renderer->Clear(0, 0, 0);
    c.draw();
    ExpectCoverage(c.name, c.lit, c.unlit);
  }
}

TEST_F(RendererPixels, ReadScreenPixelsLaysRowsOutTopFirstAtOffsetAndPitch) {
  renderer->Clear(0, 0, 0);
  renderer->SetColor(255, 0, 0);
  renderer->FillRect(10, 20, 1, 1);
  renderer->SetColor(0, 0, 255);
  renderer->FillRect(12, 21, 1, 1);
  constexpr int kUntouched = 0x12345678;
  constexpr int kRed = static_cast<int>(0xFFFF0000), kBlue = static_cast<int>(0xFF0000FF);
  constexpr int kDark = static_cast<int>(kBlack);
  // The 3×2 block at (10, 20) into an array five wide, starting at element 2.
  std::vector<int> pixels(12, kUntouched);
  // Row r of the block goes to element offset + r · pitch, top row first: row 20 fills elements
  // 2–4 and row 21 fills 7–9.
  renderer->ReadScreenPixels(pixels, 10, 20, 3, 2, 2, 5);
  EXPECT_EQ(pixels, (std::vector<int>{kUntouched, kUntouched, kRed, kDark, kDark, kUntouched,
                                      kUntouched, kDark, kDark, kBlue, kUntouched, kUntouched}));

  // Blocks that do not fit the array read nothing.
  struct Case {
    const char* name;
    int w, h, offset, pitch;
  };
  // Offset −1 starts before the array, and offset 8 puts the second row at elements 13–15, past
  // the 12 elements. A width or height of zero or less reads nothing either.
  const Case cases[] = {
      {"before the array", 3, 2, -1, 5}, {"last row past the end", 3, 2, 8, 5},
      {"no columns", 0, 2, 0, 5},        {"no rows", 3, 0, 0, 5},
      {"negative rows", 3, -2, 0, 5},
  };
  for (const Case& c : cases) {
    std::vector<int> untouched(12, kUntouched);
    renderer->ReadScreenPixels(untouched, 10, 20, c.w, c.h, c.offset, c.pitch);
    EXPECT_EQ(untouched, std::vector<int>(12, kUntouched)) << c.name;
  }
}

TEST_F(RendererPixels, ClearDropsPendingPrimitives) {
  // The rectangle is only queued. Clear discards it before it reaches the screen, so the clear
  // colour shows where it would have been and no draw call is counted.
  renderer->FillRect(0, 0, 64, 64);
  const std::int64_t drawsBefore = renderer->DrawCallCount();
  renderer->Clear(0, 0, 255);
  EXPECT_TRUE(PixelNear(Pixel(10, 10), 0xFF0000FF));
  EXPECT_TRUE(PixelNear(Pixel(100, 100), 0xFF0000FF));
  EXPECT_EQ(renderer->DrawCallCount(), drawsBefore) << "the rectangle was never drawn";
}

}  // namespace
