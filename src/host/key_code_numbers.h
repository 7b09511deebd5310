// The key codes: one number space for everything that can be held or pressed, shared by the
// host's key events, the input device and the game. Keyboard keys carry the Windows
// virtual-key numbers; mouse buttons, joystick buttons, touch fingers and the window's close
// request have ranges of their own above and below them.
#pragma once

// Every key code lies below this; 0 is never produced.
constexpr int kKeyCodeCount = 512;

// Mouse buttons, counted from 1. The left button and touch finger 0 mirror each other.
constexpr int kKeyCodeMouseLeft = 1;
constexpr int kKeyCodeMouseRight = 2;
constexpr int kKeyCodeMouseMiddle = 3;

// Keyboard keys.
constexpr int kKeyCodeBackspace = 8;
constexpr int kKeyCodeTab = 9;
constexpr int kKeyCodeEnter = 13;
constexpr int kKeyCodeShift = 16;    // either shift key
constexpr int kKeyCodeControl = 17;  // either control key
constexpr int kKeyCodeEscape = 27;
constexpr int kKeyCodeSpace = 32;
constexpr int kKeyCodePageUp = 33;
constexpr int kKeyCodePageDown = 34;
constexpr int kKeyCodeEnd = 35;
constexpr int kKeyCodeHome = 36;
constexpr int kKeyCodeLeft = 37;
constexpr int kKeyCodeUp = 38;
constexpr int kKeyCodeRight = 39;
constexpr int kKeyCodeDown = 40;
constexpr int kKeyCodeInsert = 45;
constexpr int kKeyCodeDelete = 46;
constexpr int kKeyCodeF1 = 112;  // F1 to F12 are consecutive
constexpr int kKeyCodeF10 = kKeyCodeF1 + 9;

// The digit and letter keys are numbered by their character: '0' to '9' and 'A' to 'Z'.
constexpr int KeyCodeOf(char digitOrCapital) {
  return digitOrCapital;
}

// Joystick buttons: a block of codes per port, button 0 first.
constexpr int kJoystickPorts = 4;
constexpr int kJoystickButtons = 32;
constexpr int kKeyCodeFirstJoystickButton = 256;
constexpr int JoystickButtonKeyCode(int port, int button) {
  return kKeyCodeFirstJoystickButton + kJoystickButtons * port + button;
}

// Touch fingers, finger 0 first.
constexpr int kTouchFingers = 32;
constexpr int kKeyCodeFirstFinger = 384;
constexpr int FingerKeyCode(int finger) {
  return kKeyCodeFirstFinger + finger;
}

// A device's own back key: the game reads it, this host never produces it.
constexpr int kKeyCodeDeviceBack = 416;
// The window's close button, reported as a press whose release comes with it.
constexpr int kKeyCodeCloseRequest = 432;

static_assert(JoystickButtonKeyCode(kJoystickPorts - 1, kJoystickButtons - 1) <
              kKeyCodeFirstFinger);
static_assert(FingerKeyCode(kTouchFingers - 1) < kKeyCodeDeviceBack);
static_assert(kKeyCodeDeviceBack < kKeyCodeCloseRequest && kKeyCodeCloseRequest < kKeyCodeCount);
