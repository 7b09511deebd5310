// Translation of window reports into host events.
#include "host/window_events.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "host/key_codes.h"

namespace {

constexpr int kMaxJoystickAxes = 6;
// Left, right and middle; other buttons produce no event.
constexpr int kMouseButtonCount = 3;
// Characters reach the application as UTF-16 code units: one beyond the first 65536 as a
// surrogate pair, so that it can never be taken for a special key's character (65536 + code).
constexpr unsigned int kFirstSupplementaryCharacter = 0x10000;
constexpr unsigned int kLastCharacter = 0x10FFFF;
constexpr int kHighSurrogateBase = 0xD800;
constexpr int kLowSurrogateBase = 0xDC00;

// GLFW reports a key press and then the characters it types. Set while the latest press was
// of a keypad key, so that its characters are dropped too: the keypad produces no event at
// all. One window, one thread: a plain flag does.
bool g_typingOnKeypad = false;

// The GLFW gamepad button at each place of the layout the controls expect.
constexpr int kGamepadButtonOrder[] = {
    GLFW_GAMEPAD_BUTTON_A,           GLFW_GAMEPAD_BUTTON_B,
    GLFW_GAMEPAD_BUTTON_X,           GLFW_GAMEPAD_BUTTON_Y,
    GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER,
    GLFW_GAMEPAD_BUTTON_BACK,        GLFW_GAMEPAD_BUTTON_START,
    GLFW_GAMEPAD_BUTTON_DPAD_LEFT,   GLFW_GAMEPAD_BUTTON_DPAD_UP,
    GLFW_GAMEPAD_BUTTON_DPAD_RIGHT,  GLFW_GAMEPAD_BUTTON_DPAD_DOWN,
    GLFW_GAMEPAD_BUTTON_LEFT_THUMB,  GLFW_GAMEPAD_BUTTON_RIGHT_THUMB,
    GLFW_GAMEPAD_BUTTON_GUIDE,
};
static_assert(std::size(kGamepadButtonOrder) == GLFW_GAMEPAD_BUTTON_LAST + 1);
static_assert(std::size(kGamepadButtonOrder) <= kJoystickButtons);

struct Point {
  float x;
  float y;
};

// A position in window coordinates scaled to the framebuffer's pixels, axis by axis; kept as
// it is along an axis the window has no extent on (iconified, say).
Point InFramebufferPixels(HostPlatform& platform, double x, double y) {
  const PixelSize window = platform.WindowSize();
  const PixelSize framebuffer = platform.FramebufferSize();
  if (window.width > 0) x = x * framebuffer.width / window.width;
  if (window.height > 0) y = y * framebuffer.height / window.height;
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void OnWindowKey(QorGame& game, int glfwKey, int action, const char* label) {
  const int code = HostKeyCode(glfwKey, label);
  if (action != GLFW_RELEASE) g_typingOnKeypad = IsKeypadKey(glfwKey);
  if (code == 0) return;
  if (action == GLFW_RELEASE) {
    game.DispatchKey(kEventKeyUp, code);
    return;
  }
  game.DispatchKey(kEventKeyDown, code);
  const int character = KeyCharacterCode(code);
  if (character != 0) game.DispatchKey(kEventChar, character);
}

void OnWindowCharacter(QorGame& game, unsigned int character) {
  if (g_typingOnKeypad || character > kLastCharacter) return;
  if (character < kFirstSupplementaryCharacter) {
    game.DispatchKey(kEventChar, static_cast<int>(character));
    return;
  }
  const int offset = static_cast<int>(character - kFirstSupplementaryCharacter);
  game.DispatchKey(kEventChar, kHighSurrogateBase + (offset >> 10));
  game.DispatchKey(kEventChar, kLowSurrogateBase + (offset & 0x3FF));
}

void OnWindowMouseButton(QorGlfwGame& game, int button, int action, double x, double y) {
  if (button < 0 || button >= kMouseButtonCount) return;
  const int event = action == GLFW_PRESS ? kEventMouseDown : kEventMouseUp;
  const Point pixel = InFramebufferPixels(game.Platform(), x, y);
  game.DispatchMouse(event, button, pixel.x, pixel.y);
}

void OnWindowCursorMove(QorGlfwGame& game, double x, double y) {
  const Point pixel = InFramebufferPixels(game.Platform(), x, y);
  game.DispatchMouse(kEventMouseMove, -1, pixel.x, pixel.y);
}

void OnWindowCloseRequest(QorGame& game) {
  // Down and up together: the application sees one press and never a held key.
  game.DispatchKey(kEventKeyDown, kKeyCodeCloseRequest);
  game.DispatchKey(kEventKeyUp, kKeyCodeCloseRequest);
}

void ArrangeJoystickReadings(const float* axes, int axisCount, const unsigned char* buttons,
                             int buttonCount, float* xs, float* ys, float* zs, bool* pressed) {
  axisCount = std::clamp(axisCount, 0, kMaxJoystickAxes);
  float p[kMaxJoystickAxes] = {};
  std::copy(axes, axes + axisCount, p);
  // Common pads: a four-axis pad's third axis moves to the fifth place (stick 1), a five-axis
  // pad has its fourth and fifth axes the other way round.
  if (axisCount == 4) {
    p[4] = p[2];
    p[2] = 0;
  } else if (axisCount == 5) {
    std::swap(p[3], p[4]);
  }
  xs[0] = p[0];
  xs[1] = p[3];
  ys[0] = p[1];
  ys[1] = p[4];
  zs[0] = p[2];
  zs[1] = p[5];
  buttonCount = std::clamp(buttonCount, 0, kJoystickButtons);
  for (int i = 0; i < buttonCount; ++i) pressed[i] = buttons[i] == GLFW_PRESS;
}

void ArrangeGamepadReadings(const GLFWgamepadstate& state, float* xs, float* ys, float* zs,
                            bool* pressed) {
  xs[0] = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
  ys[0] = state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y];
  xs[1] = state.axes[GLFW_GAMEPAD_AXIS_RIGHT_X];
  ys[1] = state.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y];
  zs[0] = state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER];
  zs[1] = state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER];
  for (std::size_t i = 0; i < std::size(kGamepadButtonOrder); ++i) {
    pressed[i] = state.buttons[kGamepadButtonOrder[i]] == GLFW_PRESS;
  }
}
