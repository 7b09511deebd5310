// A hidden window on the test's X server with its OpenGL context current, for the tests and
// benchmarks that draw for real:
//
//   GLFWwindow* window = OpenHiddenWindow({.width = 640, .height = 480, .title = "my test"});
//   // null without a display; glfwDestroyWindow(window) when done
//   DrawIntoWindow(platform, window);   // a FakePlatform that presents this window
//
// GLFW stays initialised until the process ends: terminating it unloads the OpenGL driver,
// which leaves blocks of its first draw behind for the leak checker.
#pragma once

#include <chrono>
#include <thread>

#include <GLFW/glfw3.h>

#include "support/fake_platform.h"

struct HiddenWindow {
  int width = 640;
  int height = 480;
  const char* title = "test";
  // Colour only, no depth or stencil buffer: the game's own framebuffer.
  bool colourOnly = false;
};

inline GLFWwindow* OpenHiddenWindow(const HiddenWindow& wanted) {
  // The X server resets whenever its last client leaves and closes connections that arrive
  // meanwhile; with test processes coming and going, a first attempt can meet that.
  bool initialised = glfwInit();
  for (int attempt = 0; !initialised && attempt < 20; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    initialised = glfwInit();
  }
  if (!initialised) return nullptr;
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  if (wanted.colourOnly) {
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
  }
  GLFWwindow* window =
      glfwCreateWindow(wanted.width, wanted.height, wanted.title, nullptr, nullptr);
  if (window) glfwMakeContextCurrent(window);
  return window;
}

// Has a fake platform draw into a real window: its framebuffer size, its OpenGL context and its
// buffer swap.
inline void DrawIntoWindow(FakePlatform& platform, GLFWwindow* window) {
  glfwGetFramebufferSize(window, &platform.framebufferSize.width, &platform.framebufferSize.height);
  platform.openGlContext = true;
  platform.onSwap = [window] { glfwSwapBuffers(window); };
}
