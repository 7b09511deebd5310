// What the window's callbacks do: each GLFW report becomes the host events the application
// sees. Kept apart from the GLFW calls so the translation can run against any host.
#pragma once

#include "host/host_loop.h"

// A key report (GLFW_PRESS, GLFW_REPEAT or GLFW_RELEASE) of the key with the `label` on the
// player's layout (see HostKeyCode). Auto-repeat counts as a press.
void OnWindowKey(QorGame& game, int glfwKey, int action, const char* label = nullptr);
// A typed character, as GLFW reports it (a code point) after the key press that typed it (and
// on auto-repeat), passed on as one or two UTF-16 code units; dropped when that key is on the
// keypad, or when it is no Unicode character at all. Other keys without a key code (the ISO
// key beside the left shift, say) still type their characters.
void OnWindowCharacter(QorGame& game, unsigned int character);
// A mouse-button report; (x, y) is the pointer position at the time of the report. Pointer
// positions arrive in window coordinates and go on in the framebuffer's pixels, the ones the
// renderer draws in: on a scaled (HiDPI) screen they differ.
void OnWindowMouseButton(QorGlfwGame& game, int button, int action, double x, double y);
void OnWindowCursorMove(QorGlfwGame& game, double x, double y);
// The close button: the application decides whether to quit.
void OnWindowCloseRequest(QorGame& game);

// Joystick readings arranged the way the application expects: stick 0 is the first two axes,
// stick 1 the fourth and fifth (after moving a four-axis pad's second stick there), the z pair
// the third and sixth axis. Buttons beyond `buttonCount` (or 32) are left as they are.
void ArrangeJoystickReadings(const float* axes, int axisCount, const unsigned char* buttons,
                             int buttonCount, float* xs, float* ys, float* zs, bool* pressed);

struct GLFWgamepadstate;

// A pad with a gamepad mapping, in the layout the controls expect: buttons 0-3 the face
// buttons A, B, X, Y (bottom, right, left, top), 4 and 5 the left and right shoulder buttons,
// 6 Back, 7 Start, 8-11 the d-pad's left, up, right and down, 12 and 13 the left and right
// stick clicks, 14 the guide button; stick 0 the left stick, stick 1 the right one, the z
// pair the left and right triggers (-1 released to 1 pressed). Buttons from 15 on are left
// as they are.
void ArrangeGamepadReadings(const GLFWgamepadstate& state, float* xs, float* ys, float* zs,
                            bool* pressed);
