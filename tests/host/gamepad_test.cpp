// Joysticks read through the GLFW platform into the input device: a pad GLFW has a gamepad
// mapping for arrives in the layout the controls expect, any other device with its own numbers.
#include <gtest/gtest.h>

#include <vector>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "host/glfw_platform.h"
#include "host/key_code_numbers.h"
#include "input/input_device.h"

namespace {

// Pads of the test's own on port 0, in place of GLFW's joystick calls.
class FakeJoysticks : public JoystickDevices {
 public:
  bool mapped = true;  // GLFW has a gamepad mapping for the pad
  GLFWgamepadstate gamepad = {};
  std::vector<float> axes;
  std::vector<unsigned char> buttons;

  bool IsPresent(int port) override { return port == 0; }
  bool ReadGamepad(int, GLFWgamepadstate& state) override {
    if (mapped) state = gamepad;
    return mapped;
  }
  const float* Axes(int, int& count) override {
    count = static_cast<int>(axes.size());
    return axes.data();
  }
  const unsigned char* Buttons(int, int& count) override {
    count = static_cast<int>(buttons.size());
    return buttons.data();
  }
};

class Gamepad : public testing::Test {
 protected:
  void SetUp() override { g_hostGame = &host; }
  void TearDown() override { g_hostGame = nullptr; }

  // The joystick codes held after one poll.
  std::vector<int> HeldCodes() {
    input->PollJoysticks();
    std::vector<int> held;
    for (int button = 0; button < kJoystickButtons; ++button) {
      if (input->IsKeyHeld(JoystickButtonKeyCode(0, button))) held.push_back(button);
    }
    return held;
  }

  FakeJoysticks devices;
  GlfwPlatform platform{nullptr, devices};
  QorGlfwGame host{platform};
  Ref<c_InputDevice> input = New<c_InputDevice>();
};

TEST_F(Gamepad, AMappedPadArrivesInTheLayoutTheControlsExpect) {
  struct Case {
    int gamepadButton;
    int button;  // joystick button number the controls read
  };
  const Case cases[] = {
      {GLFW_GAMEPAD_BUTTON_A, 0},           {GLFW_GAMEPAD_BUTTON_B, 1},
      {GLFW_GAMEPAD_BUTTON_X, 2},           {GLFW_GAMEPAD_BUTTON_Y, 3},
      {GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, 4}, {GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER, 5},
      {GLFW_GAMEPAD_BUTTON_BACK, 6},        {GLFW_GAMEPAD_BUTTON_START, 7},
      {GLFW_GAMEPAD_BUTTON_DPAD_LEFT, 8},   {GLFW_GAMEPAD_BUTTON_DPAD_UP, 9},
      {GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, 10}, {GLFW_GAMEPAD_BUTTON_DPAD_DOWN, 11},
      {GLFW_GAMEPAD_BUTTON_LEFT_THUMB, 12}, {GLFW_GAMEPAD_BUTTON_RIGHT_THUMB, 13},
      {GLFW_GAMEPAD_BUTTON_GUIDE, 14},
  };
  for (const Case& c : cases) {
    devices.gamepad = {};
    devices.gamepad.buttons[c.gamepadButton] = GLFW_PRESS;
    EXPECT_EQ(HeldCodes(), std::vector<int>{c.button}) << "GLFW gamepad button " << c.gamepadButton;
  }

  devices.gamepad = {};
  const float axes[] = {0.5f, -0.75f, 0.25f, 0.125f, -1.0f, 1.0f};
  std::copy(std::begin(axes), std::end(axes), devices.gamepad.axes);
  input->PollJoysticks();
  EXPECT_EQ(input->StickX(0, 0), 0.5f) << "left stick";
  EXPECT_EQ(input->StickY(0, 0), -0.75f);
  EXPECT_EQ(input->StickX(1, 0), 0.25f) << "right stick";
  EXPECT_EQ(input->StickY(1, 0), 0.125f);
  EXPECT_EQ(input->joysticks[0]->stickZ[0], -1.0f) << "left trigger, released";
  EXPECT_EQ(input->joysticks[0]->stickZ[1], 1.0f) << "right trigger, pressed";
}

TEST_F(Gamepad, ADeviceWithoutAMappingKeepsItsOwnNumbers) {
  devices.mapped = false;
  // A common pad's own order: the d-pad after the other buttons, here its up at 13.
  devices.buttons.assign(17, GLFW_RELEASE);
  devices.buttons[13] = GLFW_PRESS;
  devices.axes = {0.5f, -0.25f, -1.0f, 0.75f, 0.125f, 1.0f};
  EXPECT_EQ(HeldCodes(), std::vector<int>{13});
  EXPECT_EQ(input->StickX(0, 0), 0.5f);
  EXPECT_EQ(input->StickY(0, 0), -0.25f);
  EXPECT_EQ(input->StickX(1, 0), 0.75f);
  EXPECT_EQ(input->StickY(1, 0), 0.125f);
}

}  // namespace
