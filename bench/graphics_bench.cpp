// Renderer benchmarks: the time of a frame of 800 mixed primitives at 640×480, drawn through
// the drawing functions as the draw-command replay does, with the draw calls it takes; and the
// cost per frame of keeping the previous frame across the swap.
#include <benchmark/benchmark.h>

#include <GLFW/glfw3.h>

#include "graphics/graphics_context.h"
#include "graphics/image.h"
#include "graphics/renderer.h"
#include "support/fake_platform.h"
#include "support/hidden_window.h"

namespace {

constexpr int kPrimitiveKinds = 4;
constexpr int kPrimitives = 800;

// A hidden window of the given size with its context current and swaps unpaced; null
// without a display.
GLFWwindow* OpenWindow(int width, int height) {
  GLFWwindow* window =
      OpenHiddenWindow({.width = width, .height = height, .title = "graphics bench"});
  if (window) glfwSwapInterval(0);
  return window;
}

// A hidden window of the given size where `open` and a display allow, and the platform the
// renderer draws through: the window, where there is one (its driver taken to lose the back
// buffer, so that no frame is hashed), else a recording of 640 x 480.
class BenchWindow {
 public:
  BenchWindow(int width, int height, bool open = true)
      : window(open ? OpenWindow(width, height) : nullptr) {
    platform.framebufferSize = {640, 480};
    if (window) DrawIntoWindow(platform, window);
  }
  ~BenchWindow() {
    if (window) glfwDestroyWindow(window);
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  bool Opened() const { return window != nullptr; }

  FakePlatform platform;

 private:
  GLFWwindow* window;
};

void DrawPrimitive(int kind, int i, c_Image* sprite) {
  const auto x = static_cast<float>(i % 600);
  const auto y = static_cast<float>((i * 7) % 440);
  // The replay sets alpha, colour and blend before every command.
  SetRenderAlpha(0.75f);
  SetRenderColor(255, static_cast<float>(i % 256), 128);
  SetRenderBlend(0);
  switch (kind) {
    case 0:
      RenderImageTransformed(sprite, x, y, static_cast<float>(i % 360), 1.5f, 1.5f, i % 4);
      break;
    case 1:
      RenderLine(x, y, x + 30, y + 12);
      break;
    case 2:
      RenderRect(x, y, 24, 16);
      break;
    default:
      RenderEllipse(x, y, 5, 4);
      break;
  }
}

// runLength 1: every primitive differs in kind from the one before; larger runs keep kinds
// together as the game's screens mostly do.
void DrawMixedFrame(gxtkGraphics& renderer, c_Image* sprite, int runLength) {
  renderer.BeginFrame();
  ResetRenderState();
  for (int i = 0; i < kPrimitives; ++i) DrawPrimitive(i / runLength % kPrimitiveKinds, i, sprite);
  g_renderDevice = nullptr;
  renderer.EndFrame();
}

void MixedFrame(benchmark::State& state, bool withWindow) {
  BenchWindow bench(640, 480, withWindow);
  if (withWindow && !bench.Opened()) {
    state.SkipWithError("no display");
    return;
  }
  InitGraphicsGlobals();
  Ref<gxtkGraphics> renderer = New<gxtkGraphics>(bench.platform);
  g_graphicsDevice = renderer.Get();
  Ref<c_Image> sprite = New<c_Image>();
  sprite->InitFromSurface(renderer->CreateBlankSurface(64, 16), 4, CenterHandleFlag);
  const int runLength = static_cast<int>(state.range(0));
  const std::int64_t drawsBefore = renderer->DrawCallCount();
  for (auto _ : state) DrawMixedFrame(*renderer, sprite.Get(), runLength);
  state.counters["draw_calls"] =
      benchmark::Counter(static_cast<double>(renderer->DrawCallCount() - drawsBefore),
                         benchmark::Counter::kAvgIterations);
  sprite = nullptr;
  renderer = nullptr;
  g_graphicsDevice = nullptr;
  InitGraphicsGlobals();
  CollectGarbage();
}

void BM_MixedFrameHeadless(benchmark::State& state) {
  MixedFrame(state, false);
}

void BM_MixedFrameWindow(benchmark::State& state) {
  MixedFrame(state, true);
}

// The copy into the texture at the end of a frame and the opaque draw-back at the start of
// the next, finished by the driver.
void BM_KeepPreviousFrame(benchmark::State& state) {
  BenchWindow bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!bench.Opened()) {
    state.SkipWithError("no display");
    return;
  }
  Ref<gxtkGraphics> renderer = New<gxtkGraphics>(bench.platform);
  renderer->BeginFrame();
  for (auto _ : state) {
    renderer->KeepFinishedFrame();
    renderer->DrawPreviousFrame();
    glFinish();
  }
  renderer = nullptr;
  CollectGarbage();
}

// The same frames without the previous frame: BeginFrame's set-up and the swap alone.
void BM_EmptyFrame(benchmark::State& state) {
  BenchWindow bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!bench.Opened()) {
    state.SkipWithError("no display");
    return;
  }
  Ref<gxtkGraphics> renderer = New<gxtkGraphics>(bench.platform);
  for (auto _ : state) {
    renderer->BeginFrame();
    renderer->EndFrame();
    glFinish();
  }
  renderer = nullptr;
  CollectGarbage();
}

}  // namespace

BENCHMARK(BM_MixedFrameHeadless)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixedFrameWindow)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_KeepPreviousFrame)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_EmptyFrame)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
