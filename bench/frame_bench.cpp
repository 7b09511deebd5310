// The cost of one frame of the real game on the software OpenGL of a virtual X server (a
// hidden 640x480 window), each ending with the buffer swap: scenes 0 to 3 replay one list again
// and again (the title screen at rest, play with the blur on and off, the settings panel);
// scene 4 is the title screen moving a few units up and back by turns, so that every frame
// differs from the last (a title at rest repeats its frames, which are then not drawn).
// The CPU column is the whole process (the rasteriser's threads included); the counters give
// the draw calls and the pixels filled and copied per frame, in window areas. The renderer
// keeps the previous frame as the game does on this driver. Needs a display
// and the generated data folder (build/data); set ALSOFT_DRIVERS=null without a sound card.
#include <benchmark/benchmark.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "graphics/graphics_context.h"
#include "host/glfw_platform.h"
#include "host/key_code_numbers.h"
#include "support/game_driver.h"
#include "support/hidden_window.h"
#include "support/play_session.h"

namespace {

enum Scene { kTitle, kPlayBlurOn, kPlayBlurOff, kPanel, kTitleMoving };

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// A game brought to the scene on a hidden window, with a short drag so that the ship has a
// trail and shots are in the air.
void ReachScene(GameDriver& game, Scene scene) {
  if (scene == kTitle || scene == kTitleMoving) {
    game.ReachTitleScreen();
    return;
  }
  StartPlaying(game);
  game.MouseDown(320, 360);
  for (int i = 0; i < 120; ++i) {
    game.MouseMove(static_cast<float>(320 + i % 40), 360);
    game.RunUpdates(1);
  }
  game.MouseUp();
  if (scene == kPlayBlurOff) {
    game.app().settings[backgroundBlur] = 8;
    game.RunUpdates(2);
  }
  if (scene == kPanel) {
    HoldKey(game, kKeyCodeEscape);
    game.RunUpdates(14);
  }
}

void BM_GameFrame(benchmark::State& state) {
  GLFWwindow* window = OpenHiddenWindow(
      {.width = kWidth, .height = kHeight, .title = "frame bench", .colourOnly = true});
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  {
    GameDriver game(
        {.withData = true, .window = window, .createApp = [] { return new c_MyApp(); }});
    // The renderer learns about the back buffer as in the game: from this driver.
    game.platform().backBufferAfterSwap = GlfwPlatform(window).QueryBackBufferAfterSwap();
    ReachScene(game, static_cast<Scene>(state.range(0)));
    const gxtkGraphics& renderer = *g_graphicsDevice;
    const std::int64_t draws = renderer.IssuedDrawCount();
    const double filled = renderer.FilledPixelCount();
    const double copied = renderer.CopiedPixelCount();
    const auto scene = static_cast<Scene>(state.range(0));
    bool slid = false;
    for (auto _ : state) {
      if (scene == kTitleMoving) {
        // The title a few units up and back in place by turns: every frame differs.
        game.app().titleSlide = slid ? -4 : 0;
        slid = !slid;
        game.Update();
      }
      game.Render();
    }
    const double area = kWidth * kHeight;
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(renderer.IssuedDrawCount() - draws),
                           benchmark::Counter::kAvgIterations);
    state.counters["filled"] = benchmark::Counter((renderer.FilledPixelCount() - filled) / area,
                                                  benchmark::Counter::kAvgIterations);
    state.counters["copied"] = benchmark::Counter((renderer.CopiedPixelCount() - copied) / area,
                                                  benchmark::Counter::kAvgIterations);
  }
  glfwDestroyWindow(window);
}

}  // namespace

BENCHMARK(BM_GameFrame)
    ->ArgName("scene")
    ->Arg(kTitle)
    ->Arg(kPlayBlurOn)
    ->Arg(kPlayBlurOff)
    ->Arg(kPanel)
    ->Arg(kTitleMoving)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    // On a busy machine the least of several repetitions is the steadiest figure.
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
      return *std::min_element(v.begin(), v.end());
    });
