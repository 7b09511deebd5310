// What the GLX driver says about the back buffer after a swap, on a real window of the test's
// X server: without a current context it says nothing, and where it says the back buffer is
// kept, the picture drawn before the swap is indeed still there.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include "host/glfw_platform.h"
#include "support/hidden_window.h"

namespace {

class GlxBackBuffer : public testing::Test {
 protected:
  void SetUp() override {
    window = OpenHiddenWindow({.width = 64, .height = 48, .title = "back buffer"});
    ASSERT_NE(window, nullptr) << "no display";
  }
  void TearDown() override {
    if (window) glfwDestroyWindow(window);
  }

  GLFWwindow* window = nullptr;
};

TEST_F(GlxBackBuffer, SaysNothingWithoutACurrentContext) {
  glfwMakeContextCurrent(nullptr);
  GlfwPlatform platform(window);
  EXPECT_EQ(platform.QueryBackBufferAfterSwap(), BackBufferAfterSwap::kUnknown);
}

TEST_F(GlxBackBuffer, AKeptBackBufferStillHoldsTheLastFrame) {
  glfwMakeContextCurrent(window);
  GlfwPlatform platform(window);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    const unsigned char shade = static_cast<unsigned char>(60 + 40 * frame);
    glClearColor(shade / 255.0f, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    const BackBufferAfterSwap says = platform.QueryBackBufferAfterSwap();
    if (says != BackBufferAfterSwap::kKept) continue;
    unsigned char pixel[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], shade);
  }
}

}  // namespace
