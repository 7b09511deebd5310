// The abstract controls of the menus (keys, the first joystick's buttons and its first stick)
// and the two buttons that draw and hit-test in one call.
#include "game/game_ids.h"
#include "game/my_app.h"
#include "host/key_code_numbers.h"
#include "input/input_device.h"

namespace {

// A stick direction holds beyond this value, strictly.
constexpr float kStickLimit = 0.4f;

enum class Stick { kNone, kUp, kLeft, kRight, kDown };

struct ControlSources {
  int control;
  int codes[5];  // keys and joystick button codes; 0 ends the list
  Stick stick;
};

// The first joystick's buttons, counted from 0.
constexpr int JoystickButton(int button) {
  return JoystickButtonKeyCode(0, button);
}

constexpr ControlSources kControls[] = {
    {kUpControl, {kKeyCodeUp, KeyCodeOf('W'), JoystickButton(9)}, Stick::kUp},
    {kLeftControl, {kKeyCodeLeft, KeyCodeOf('A'), JoystickButton(8)}, Stick::kLeft},
    {kRightControl, {kKeyCodeRight, KeyCodeOf('D'), JoystickButton(10)}, Stick::kRight},
    {kDownControl, {kKeyCodeDown, KeyCodeOf('S'), JoystickButton(11)}, Stick::kDown},
    {kFire1Control,
     {KeyCodeOf('Z'), KeyCodeOf('J'), kKeyCodeSpace, kKeyCodeEnter, JoystickButton(0)},
     Stick::kNone},
    {kFire2Control,
     {KeyCodeOf('X'), KeyCodeOf('K'), kKeyCodeControl, JoystickButton(1)},
     Stick::kNone},
    {kFire3Control,
     {KeyCodeOf('C'), KeyCodeOf('L'), kKeyCodeShift, JoystickButton(2)},
     Stick::kNone},
    {kFire4Control, {KeyCodeOf('V'), KeyCodeOf('I'), JoystickButton(3)}, Stick::kNone},
    {kBackControl,
     {kKeyCodeEscape, kKeyCodeDelete, kKeyCodeBackspace, JoystickButton(7)},
     Stick::kNone},
};

bool StickHolds(Stick stick) {
  c_InputDevice& input = *g_inputDevice;
  switch (stick) {
    case Stick::kUp:
      return input.StickY(0, 0) < -kStickLimit;
    case Stick::kLeft:
      return input.StickX(0, 0) < -kStickLimit;
    case Stick::kRight:
      return input.StickX(0, 0) > kStickLimit;
    case Stick::kDown:
      return input.StickY(0, 0) > kStickLimit;
    case Stick::kNone:
      break;
  }
  return false;
}

}  // namespace

int c_MyApp::IsControlDown(int control) {
  for (const ControlSources& sources : kControls) {
    if (sources.control != control) continue;
    for (int code : sources.codes) {
      if (code != 0 && g_inputDevice->IsKeyHeld(code)) return 1;
    }
    if (StickHolds(sources.stick)) return 1;
    // A device back key counts for the update after its presses.
    if (control == kBackControl && backKeyPresses > 0) return 1;
    return 0;
  }
  return 0;
}

int c_MyApp::ImageButton(int imageId, float x, float y, int frame) {
  DrawCommandImage(imageId, x, y, static_cast<float>(frame));
  if (imageId < 0 || imageId >= kBankSize) return 0;
  const float halfW =
      static_cast<float>(ImageFrameWidth(*this, imageId)) * imageScale * drawScaleX * 0.5f;
  const float halfH =
      static_cast<float>(ImageFrameHeight(*this, imageId)) * imageScale * drawScaleY * 0.5f;
  if (anyTouchDown <= 0) return 0;
  // Points that are not held sit at -3717 and never fall inside a box.
  for (int i = 0; i < kTouchPoints; ++i) {
    const auto tx = static_cast<float>(touchX[i]);
    const auto ty = static_cast<float>(touchY[i]);
    if (x - halfW < tx && tx < x + halfW && y - halfH < ty && ty < y + halfH) return 1;
  }
  return 0;
}

int c_MyApp::RectButton(float x, float y, float w, float h) {
  DrawCommandRect(x, y, w, h);
  for (int i = 0; i < kTouchPoints; ++i) {
    if (touchDown[i] != 1) continue;
    const auto tx = static_cast<float>(touchX[i]);
    const auto ty = static_cast<float>(touchY[i]);
    if (x < tx && tx < x + w && y < ty && ty < y + h) return 1;
  }
  return 0;
}
