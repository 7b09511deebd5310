// Draw-command list benchmarks: appending a typical play screen of 800 commands (with the
// allocations it makes, which must be none) and replaying it in the render handler, on the
// headless renderer (the CPU side alone) and on a hidden window under the display.
#include <benchmark/benchmark.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "framework/app_globals.h"
#include "framework/asset_table.h"
#include "game/my_app.h"
#include "graphics/graphics_context.h"
#include "host/qor_game.h"
#include "support/allocation_counter.h"
#include "support/fake_platform.h"
#include "support/hidden_window.h"

namespace {

// The images a play screen draws, as blank surfaces of their "-hd" sizes (detail level 2).
void FillImageBank(c_MyApp& app, gxtkGraphics& renderer) {
  constexpr int kLevel = 2;
  for (int id : {kEnemyImage, kExplosionImage, kHeartImage, kShipImage, kFontImage, kIconImage,
                 kBackdropImage}) {
    const assets::Asset& image = *assets::FindPicture(id);
    const int frameWidth = image.frameWidth * kLevel;
    const int frameHeight = image.frameHeight * kLevel;
    const int columns = image.frameCount < 16 ? image.frameCount : 16;
    const int rows = (image.frameCount + columns - 1) / columns;
    Ref<gxtkSurface> surface =
        renderer.CreateBlankSurface(frameWidth * columns, frameHeight * rows);
    app.images[id] = New<c_Image>();
    app.images[id]->InitFromSurface(surface, 1, 0);
    app.images[id] =
        app.images[id]->GrabFrames(0, 0, frameWidth, frameHeight, image.frameCount, image.flags);
  }
  app.imageScale = 1.0f / kLevel;
  app.fontImageId = kFontImage;
  ImageFrameWidth(app, kFontImage) = assets::kFontAdvance;
  ImageFrameHeight(app, kFontImage) = assets::kFontLineHeight;
}

// 800 commands in the proportions of a busy play update: the backdrop tiles, the flash and
// side panels, 54 trail lines, the ship, 40 shots, 25 hovering and 12 falling enemies with
// their explosions, 297 sparks, the score and energy texts, the heart and the pause icon.
void AppendPlayScreen(c_MyApp& app, int frame) {
  app.BeginDrawList(0, 0, 8, 0);
  app.SetDrawColor(255, 255, 255, 2.0f / 7);
  app.SetDrawScale(2);
  for (int k = -1; k <= 1; ++k) {
    app.DrawCommandImage(kBackdropImage, 0, static_cast<float>(512 * k + frame % 512), 0);
    app.DrawCommandImage(kBackdropImage, 512, static_cast<float>(512 * k + frame % 512), 0);
  }
  app.SetDrawColor(180, 0, 0, 0.1f);
  app.DrawCommandRect(-1, -1, 642, 482);
  app.SetDrawColor(0, 80, 0, 0.5f);
  app.DrawCommandRect(0, 0, 160, 480);
  app.DrawCommandRect(480, 0, 160, 480);
  for (int i = 0; i < 27; ++i) {
    app.SetDrawColor(180, 200, 220, 1);
    const auto y = static_cast<float>(360 + i);
    app.DrawCommandLine(320, y, 320, y + 1);
    app.DrawCommandLine(320, y + 1, 320, y + 2);
  }
  app.SetDrawColor(100, 255, 100, 0.5f);
  app.DrawCommandOval(320, 360, 4, 4);
  app.SetDrawScale(1);
  app.SetDrawColor(255, 255, 255, 1);
  app.DrawCommandImage(kShipImage, 320, 360, 0);
  for (int i = 0; i < 40; ++i) {
    const auto x = static_cast<float>(170 + (i * 37) % 300);
    const auto y = static_cast<float>((i * 53 + frame) % 480);
    app.SetDrawColor(200, 180, 240, 1);
    app.DrawCommandRect(x - 2, y - 4, 4, 8);
    app.DrawCommandLine(x, y + 6, x, y);
  }
  for (int i = 0; i < 25; ++i) {
    app.SetDrawScale(1);
    app.DrawCommandImage(kEnemyImage, static_cast<float>(180 + i * 12),
                         static_cast<float>(40 + i * 7), static_cast<float>(i % 16));
  }
  for (int i = 0; i < 12; ++i) {
    const auto x = static_cast<float>(190 + i * 20);
    const auto y = static_cast<float>(250 + i * 9);
    app.SetDrawRotation(static_cast<float>(i * 5));
    app.SetDrawScale(0.5f);
    app.DrawCommandImage(kEnemyImage, x, y, 3);
    app.SetDrawRotation(static_cast<float>(i % 8 * 45));
    app.SetDrawScale(1.2f);
    app.DrawCommandImage(kExplosionImage, x, y, 0);
    app.SetDrawRotation(0);
  }
  for (int i = 0; i < 297; ++i) {
    const auto x = static_cast<float>(160 + (i * 29) % 320);
    const auto y = static_cast<float>((i * 17 + frame) % 480);
    app.SetDrawColor(250, 200, 150, 0.8f);
    app.DrawCommandLine(x - 3, y - 2, x, y);
    app.SetDrawAlpha(0.4f);
    app.DrawCommandOval(x - 1, y - 1, 3, 3);
  }
  app.SetDrawColor(100, 255, 100, 0.5f);
  app.SetDrawScale(2);
  app.DrawBitmapText(320, 32, app.PadNumber(12340 + frame, 8, "0"), 1, 1);
  app.SetDrawColor(255, 255, 255, 0.5f);
  app.DrawCommandImage(kHeartImage, 608, 32, 0);
  app.SetDrawScale(1.5f);
  app.DrawBitmapText(608, 32, String(" ") + 87, 1, 1);
  app.ResetDrawState();
  app.DrawCommandImage(kIconImage, 16, 16, kPauseFrame);
}

// The pieces a render needs: a host for the clock, the game and its image bank.
struct Scene {
  explicit Scene(bool withWindow) {
    if (withWindow) {
      window = OpenHiddenWindow({.width = 640, .height = 480, .title = "draw list bench"});
      if (window) glfwSwapInterval(0);
    }
    InitAppGlobals();
    app = new c_MyApp();
    if (window) DrawIntoWindow(platform, window);
    renderer = New<gxtkGraphics>(platform);
    g_graphicsDevice = renderer.Get();
    FillImageBank(*app, *renderer);
    app->deviceWidth = 640;
    app->deviceHeight = 480;
  }
  ~Scene() {
    if (window) {
      glfwDestroyWindow(window);
      glfwTerminate();
    }
  }

  void RenderFrame() {
    renderer->BeginFrame();
    ResetRenderState();
    app->HandleRender();
    g_renderDevice = nullptr;
    renderer->EndFrame();
  }

  QorGame host;
  FakePlatform platform;  // 640 x 480, recording unless the window's context is there
  GLFWwindow* window = nullptr;
  c_MyApp* app = nullptr;
  Ref<gxtkGraphics> renderer;
};

void BM_AppendPlayScreen(benchmark::State& state) {
  Scene scene(false);
  int frame = 0;
  // Counted outside the timed loop, where the benchmark library allocates nothing of its own.
  constexpr int kCountedLists = 100;
  const long before = AllocationCount();
  CountAllocations(true);
  for (int i = 0; i < kCountedLists; ++i) AppendPlayScreen(*scene.app, ++frame);
  CountAllocations(false);
  const long allocations = AllocationCount() - before;
  for (auto _ : state) {
    AppendPlayScreen(*scene.app, ++frame);
    benchmark::DoNotOptimize(scene.app->drawList);
  }
  state.counters["commands"] = scene.app->drawListLength / kCommandSize;
  state.counters["allocations_per_list"] = static_cast<double>(allocations) / kCountedLists;
}
BENCHMARK(BM_AppendPlayScreen);

void ReplayPlayScreen(benchmark::State& state, bool withWindow) {
  Scene scene(withWindow);
  if (withWindow && !scene.window) {
    state.SkipWithError("no display");
    return;
  }
  AppendPlayScreen(*scene.app, 0);
  const std::int64_t drawCallsBefore = scene.renderer->DrawCallCount();
  for (auto _ : state) scene.RenderFrame();
  state.counters["commands"] = scene.app->drawListLength / kCommandSize;
  state.counters["draw_calls_per_frame"] =
      static_cast<double>(scene.renderer->DrawCallCount() - drawCallsBefore) /
      static_cast<double>(state.iterations());
}

void BM_ReplayPlayScreenHeadless(benchmark::State& state) {
  ReplayPlayScreen(state, false);
}
BENCHMARK(BM_ReplayPlayScreenHeadless);

void BM_ReplayPlayScreenOnWindow(benchmark::State& state) {
  ReplayPlayScreen(state, true);
}
BENCHMARK(BM_ReplayPlayScreenOnWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
