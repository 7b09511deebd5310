// The shared graphics test fixture.
#include "graphics_test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include "support/hidden_window.h"

// Sizes the byte vector to width × height × channels and paints every pixel with `fill`. A 4×2
// picture of 3 channels holds 24 bytes. A fill with fewer values than channels leaves the
// remaining bytes at the zero the resize gave them.
Picture::Picture(int w, int h, int pixelChannels, std::initializer_list<int> fill)
    : width(w), height(h), channels(pixelChannels) {
  bytes.resize(ToSize(w) * ToSize(h) * ToSize(pixelChannels));
  Paint(0, 0, w, h, fill);
}

void Picture::Set(int x, int y, std::initializer_list<int> pixel) {
  // Pixels are packed row after row with no padding, so (x, y) starts at byte (y · width + x) ·
  // channels; x 2, y 1 in a 4-wide, 3-channel picture is byte 18.
  unsigned char* at = &bytes[(ToSize(y) * ToSize(width) + ToSize(x)) * ToSize(channels)];
  for (int value : pixel) *at++ = static_cast<unsigned char>(value);
}

void Picture::Paint(int x, int y, int w, int h, std::initializer_list<int> pixel) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) Set(column, row, pixel);
  }
}

::testing::AssertionResult PixelNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  // Each of the four bytes is checked on its own, from the low byte up. So 0xFF7F0080 against
  // 0xFF800080 passes at tolerance 1, while a single channel off by 2 fails however close the
  // others are.
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>(actual >> shift & 0xFF);
    const int e = static_cast<int>(expected >> shift & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof(text), "pixel 0x%08X, expected 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

PixelSize GraphicsTestPlatform::FramebufferSize() {
  // Without a window the size is whatever the test stored; with one, GLFW is asked on each call,
  // so a resized window reports its new size.
  if (!window) return framebufferSize;
  PixelSize size = {0, 0};
  glfwGetFramebufferSize(window, &size.width, &size.height);
  return size;
}

void GraphicsTestPlatform::SwapBuffers() {
  if (window) glfwSwapBuffers(window);
}

// The working folder changes before anything is loaded, so the relative data/ paths of WritePng
// and WriteFile land in the temporary folder. platform.window is set before the renderer is built,
// and the renderer must then sit on a recording device exactly when there is no window.
void GraphicsTest::SetUp() {
  previousFolder = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "graphics-XXXXXX").string();
  // mkdtemp fills in the X's of `pattern` in place. If it fails, the assertion leaves SetUp with
  // `folder` still empty, which TearDown takes as nothing to restore or remove.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder = pattern;
  std::filesystem::create_directory(folder / "data");
  std::filesystem::current_path(folder);

  host = New<QorGlfwGame>(platform);
  g_hostGame = host.Get();
  InitGraphicsGlobals();
  if (withWindow) {
    glfwSetErrorCallback([](int code, const char* description) {
      std::fprintf(stderr, "GLFW error 0x%X: %s\n", code, description);
    });
    window =
        OpenHiddenWindow({.width = windowWidth, .height = windowHeight, .title = "graphics test"});
    ASSERT_NE(window, nullptr) << "no display";
    platform.window = window;
  }
  renderer = New<gxtkGraphics>(platform);
  recording = dynamic_cast<RecordingDevice*>(&renderer->Device());
  ASSERT_EQ(recording != nullptr, !withWindow);
  g_graphicsDevice = renderer.Get();
}

// Globals are cleared, the renderer is dropped and garbage is collected while the window still
// exists; only then is the window destroyed.
void GraphicsTest::TearDown() {
  g_renderDevice = nullptr;
  g_graphicsDevice = nullptr;
  renderer = nullptr;
  InitGraphicsGlobals();
  CollectGarbage();
  // GLFW stays initialised until the process ends (each test case is a process of its own):
  // terminating it unloads the OpenGL driver, which leaves blocks the leak checker reports.
  recording = nullptr;
  platform.window = nullptr;
  if (window) glfwDestroyWindow(window);
  g_hostGame = nullptr;
  if (!folder.empty()) {
    std::filesystem::current_path(previousFolder);
    std::filesystem::remove_all(folder);
  }
}

// The row stride given to the encoder is width · channels, matching Picture's packed rows. A
// failed write is only recorded, and the path is returned anyway.
std::string GraphicsTest::WritePng(const std::string& name, const Picture& picture) {
  const std::string path = "data/" + name;
  EXPECT_TRUE(stbi_write_png(path.c_str(), picture.width, picture.height, picture.channels,
                             picture.bytes.data(), picture.width * picture.channels));
  return "./" + path;
}

void GraphicsTest::WriteFile(const std::string& name, const std::string& contents) {
  std::ofstream("data/" + name, std::ios::binary) << contents;
}

void GraphicsTest::StartFrame() {
  renderer->BeginFrame();
  ResetRenderState();
}

void GraphicsTest::FinishFrame() {
  g_renderDevice = nullptr;
  renderer->EndFrame();
}

// Reads w · h pixels from element 0 with a pitch of w, so the result holds the rows back to back
// with no gaps, each int converted to an unsigned 0xAARRGGBB value.
std::vector<std::uint32_t> GraphicsTest::Block(int x, int y, int w, int h) {
  std::vector<int> pixels(ToSize(w) * ToSize(h));
  renderer->ReadScreenPixels(pixels, x, y, w, h, 0, w);
  return {pixels.begin(), pixels.end()};
}
