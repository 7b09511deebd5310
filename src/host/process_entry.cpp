// The whole process on GLFW: initialise it, open and place the window with its OpenGL context
// current, create the platform and the host over it, run the application, end the process.
#include <cstdlib>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "host/diagnostics.h"
#include "host/entry.h"
#include "host/glfw_platform.h"

namespace {

constexpr const char* kWindowTitle = "Parvolt";

[[noreturn]] void FailStart(const char* message) {
  PrintLine(message);
  std::exit(-1);
}

// A resizable double-buffered window without depth or stencil buffer, in the library's
// default colour format; every other hint keeps its default. It stays hidden until it has
// been placed.
GLFWwindow* OpenGameWindow() {
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  // The title is set after the window has been placed.
  GLFWwindow* window = glfwCreateWindow(kWindowWidth, kWindowHeight, "", nullptr, nullptr);
  if (window) glfwMakeContextCurrent(window);
  return window;
}

// Puts the window's outer frame, not its client area, at `origin`. For a window not yet shown
// GLFW asks the window manager for the frame it will give the window and waits for the answer;
// without a window manager there is no frame.
void PlaceWindowFrame(GLFWwindow* window, WindowOrigin origin) {
  int left = 0, top = 0;
  glfwGetWindowFrameSize(window, &left, &top, nullptr, nullptr);
  glfwSetWindowPos(window, origin.x + left, origin.y + top);
}

}  // namespace

void RunProcess(int argc, char** argv, const ApplicationHooks& hooks) {
  if (!glfwInit()) FailStart("glfwInit failed");
  // Without a video mode (no monitor) the window stays at the desktop's origin.
  const GLFWvidmode* desktop = glfwGetVideoMode(glfwGetPrimaryMonitor());
  const WindowOrigin origin =
      desktop ? CentredWindowOrigin(desktop->width, desktop->height) : WindowOrigin{0, 0};
  GLFWwindow* window = OpenGameWindow();
  if (!window) FailStart("glfwOpenWindow failed");
  PlaceWindowFrame(window, origin);
  glfwSetWindowTitle(window, kWindowTitle);
  glfwShowWindow(window);

  // The platform and the host live until the process ends.
  static GlfwPlatform platform(window);
  auto* host = new QorVindleGame(platform);
  host->Retain();
  RunApplication(*host, argc, argv, hooks);
  platform.Terminate();
  std::exit(0);
}
