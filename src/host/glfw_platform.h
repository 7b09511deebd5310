// The window system under the host loop: GLFW 3 with one window, its callbacks forwarded to
// the current GLFW host, the clock, the sleep and the idle wait.
#pragma once

#include "host/host_loop.h"

struct GLFWwindow;
struct GLFWgamepadstate;

// GLFW's joystick calls, behind which tests put pads of their own.
class JoystickDevices {
 public:
  virtual ~JoystickDevices() = default;
  virtual bool IsPresent(int port) = 0;
  // True, with the state in GLFW's gamepad layout, where GLFW has a gamepad mapping for the
  // device (its built-in mapping database knows most pads).
  virtual bool ReadGamepad(int port, GLFWgamepadstate& state) = 0;
  // The device's own axes and buttons in its own order; null with a count of 0 when it has
  // gone meanwhile.
  virtual const float* Axes(int port, int& count) = 0;
  virtual const unsigned char* Buttons(int port, int& count) = 0;
};

// The joysticks as GLFW sees them.
JoystickDevices& GlfwJoysticks();

class GlfwPlatform : public HostPlatform {
 public:
  // `window` is the game's window, opened after a successful glfwInit; null when there is none.
  explicit GlfwPlatform(GLFWwindow* gameWindow, JoystickDevices& joystickDevices = GlfwJoysticks());

  bool IsInitialised() override { return initialised; }
  double Now() override;
  void Sleep(double seconds) override;
  void PollEvents() override;
  void WaitEvents() override;
  bool IsWindowOpen() override;
  bool IsIconified() override;
  bool IsActive() override;
  void InstallCallbacks(QorGlfwGame* game) override;
  bool ReadJoystick(int port, float* xs, float* ys, float* zs, bool* buttons) override;
  void ShowMouseCursor(bool shown) override;
  PixelSize WindowSize() override;
  PixelSize FramebufferSize() override;
  bool HasOpenGlContext() override;
  void SwapBuffers() override;
  // GLX_OML_swap_method of the window's frame-buffer configuration, else the back buffer's age
  // after the last swap (GLX_EXT_buffer_age): 1 is kept, 2 or more lost, 0 unknown.
  BackBufferAfterSwap QueryBackBufferAfterSwap() override;

  // glfwTerminate; afterwards the platform reports itself uninitialised and without a window.
  void Terminate();

 private:
  GLFWwindow* window;
  JoystickDevices& joysticks;
  bool initialised = true;
};

// The whole milliseconds a sleep of `seconds` lasts: at least one, otherwise rounded.
int SleepMilliseconds(double seconds);
