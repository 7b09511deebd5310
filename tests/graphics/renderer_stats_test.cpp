// The renderer's own cost counters: the pixels a draw fills agree with what the rasteriser
// actually lit, clipped to the window and the scissor rectangle; clears count their area; and
// with PARVOLT_FRAME_STATS set each frame writes one line of statistics.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "graphics_test_support.h"

namespace {

using FillCount = WindowTest;

// The pixels that are no longer black.
int LitPixels(const std::vector<std::uint32_t>& picture) {
  int lit = 0;
  for (const std::uint32_t pixel : picture) lit += (pixel & 0xFFFFFF) != 0 ? 1 : 0;
  return lit;
}

TEST_F(FillCount, AgreesWithThePixelsTheRasteriserLights) {
  struct Case {
    const char* name;
    void (*draw)();
    double tolerance;  // pixels along the edges that a rasteriser may or may not light
  };
  const Case cases[] = {
      {"rectangle", [] { RenderRect(10, 20, 30, 40); }, 0},
      {"rectangle partly outside", [] { RenderRect(-20, 100, 60, 50); }, 0},
      {"rectangle wholly outside", [] { RenderRect(200, 20, 30, 40); }, 0},
      {"turned square",
       [] {
         TranslateRender(64, 64);
         RotateRender(30);
         RenderRect(-30, -30, 60, 60);
       },
       4},
      {"ellipse", [] { RenderEllipse(64, 64, 40, 25); }, 16},
      {"ellipse partly outside", [] { RenderEllipse(0, 64, 40, 40); }, 8},
      {"lines",
       [] {
         RenderLine(0.5f, 10.5f, 100.5f, 10.5f);
         RenderLine(10.5f, -50.5f, 60.5f, 200.5f);
       },
       2},
      {"scissored rectangle",
       [] {
         SetRenderScissor(16, 16, 32, 24);
         RenderRect(0, 0, 128, 128);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFrame();
    ClearRender(0, 0, 0);
    Pixel(0, 0);  // a read draws what the frame holds so far, and counts it
    const double before = renderer->FilledPixelCount();
    c.draw();
    const std::vector<std::uint32_t> picture = Block(0, 0, windowWidth, windowHeight);
    EXPECT_NEAR(renderer->FilledPixelCount() - before, LitPixels(picture), c.tolerance);
    FinishFrame();
  }
}

TEST_F(FillCount, ClearsCountTheWindowOrTheScissorRectangle) {
  StartFrame();
  double before = renderer->FilledPixelCount();
  ClearRender(10, 20, 30);
  FinishFrame();  // the frame's drawing is counted as it reaches OpenGL
  EXPECT_EQ(renderer->FilledPixelCount() - before, windowWidth * windowHeight);
  StartFrame();
  SetRenderScissor(100, 100, 50, 50);  // 28 x 28 of it inside the window
  before = renderer->FilledPixelCount();
  ClearRender(10, 20, 30);
  FinishFrame();
  EXPECT_EQ(renderer->FilledPixelCount() - before, 28 * 28);
}

using FrameStats = RecordingTest;

TEST_F(FrameStats, EachFrameWritesItsDrawsAndFillWhenAsked) {
  const std::string path = (std::filesystem::current_path() / "stats.txt").string();
  setenv("PARVOLT_FRAME_STATS", path.c_str(), 1);
  platform.framebufferSize = {64, 48};
  Ref<gxtkGraphics> measured = New<gxtkGraphics>(platform);
  unsetenv("PARVOLT_FRAME_STATS");
  for (int frame = 1; frame <= 2; ++frame) {
    measured->BeginFrame();
    for (int i = 0; i < frame; ++i) {
      measured->FillRect(0, 0, 10, 10);
      measured->DrawLine(0, 0, 5, 0);  // another kind: another draw call
    }
    measured->EndFrame();
  }
  std::ifstream in(path);
  std::string line;
  for (int frame = 1; frame <= 2; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(std::getline(in, line));
    std::istringstream fields(line);
    long long number = 0, draws = 0;
    double seconds = 0, filled = 0, copied = 0;
    int width = 0, height = 0;
    fields >> number >> seconds >> draws >> filled >> copied >> width >> height;
    EXPECT_EQ(number, frame);
    EXPECT_GT(seconds, 1e9) << "wall-clock seconds";
    EXPECT_EQ(draws, 2 * frame);
    // The first frame at a new size starts from black: one clear of the whole framebuffer.
    EXPECT_EQ(filled, 105 * frame + (frame == 1 ? 64 * 48 : 0));
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
  }
  EXPECT_FALSE(std::getline(in, line));
}

}  // namespace
