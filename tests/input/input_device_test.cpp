// The input device driven as the game sees it: host events dispatched through a real host,
// then updates that poll the joysticks, read the state and clear the per-update counters.
#include "input/input_device.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "host/qor_game.h"

namespace {

// sticks[0] supplies the x values, sticks[1] the y values and sticks[2] the z values. Each is
// indexed by stick, and each listed button index is reported as down.
struct Pad {
  float sticks[3][2] = {};  // x, y, z pairs as the host arranges them
  std::vector<int> buttonsDown;
};

// A host whose joystick ports are scripted; it records which ports were read.
class ScriptedHost : public QorGame {
 public:
  // The port is recorded before the absence check, so a port that was asked about and found empty
  // still appears in `polled`. An absent pad writes nothing and returns false. A present pad
  // clears every button before setting its listed ones.
  bool ReadJoystick(int port, float* xs, float* ys, float* zs, bool* buttons) override {
    polled.push_back(port);
    if (!pads[port]) return false;
    for (int i = 0; i < 2; ++i) {
      xs[i] = pads[port]->sticks[0][i];
      ys[i] = pads[port]->sticks[1][i];
      zs[i] = pads[port]->sticks[2][i];
    }
    for (int b = 0; b < kJoystickButtons; ++b) buttons[b] = false;
    for (int b : pads[port]->buttonsDown) buttons[b] = true;
    return true;
  }

  // An empty optional means no joystick is attached at that port.
  std::optional<Pad> pads[kJoystickPorts];
  std::vector<int> polled;
};

// Forwards host events to the device and brackets each update as the application sees it.
class InputDelegate : public QorGameDelegate {
 public:
  // The order of polling, then checking, then clearing means that `during` sees the counters of
  // one update only. The second Update in each test shows those counters back at zero.
  void OnHostUpdate() override {
    g_inputDevice->PollJoysticks();
    if (during) during(*g_inputDevice);
    g_inputDevice->ClearFrameInput();
  }
  // The forwarders rely on g_inputDevice, which the fixture sets before any event is dispatched.
  void OnHostKey(int event, int data) override { g_inputDevice->OnKeyEvent(event, data); }
  void OnHostMouse(int event, int data, float x, float y) override {
    g_inputDevice->OnMouseEvent(event, data, x, y);
  }
  void OnHostTouch(int event, int data, float x, float y) override {
    g_inputDevice->OnTouchEvent(event, data, x, y);
  }
  void OnHostMotion(int event, int data, float x, float y, float z) override {
    g_inputDevice->OnMotionEvent(event, data, x, y, z);
  }

  // Set only for the length of one Update, and null otherwise.
  std::function<void(c_InputDevice&)> during;
};

class InputDeviceTest : public ::testing::Test {
 protected:
  // Both globals and the delegate are in place before DispatchStart, so the forwarding delegate
  // finds a device from the first event on.
  InputDeviceTest() {
    g_hostGame = host.Get();
    host->AttachDelegate(delegate.Get());
    device = New<c_InputDevice>();
    g_inputDevice = device.Get();
    host->DispatchStart();
  }
  // The globals are cleared in the destructor body, which runs before the Ref members release the
  // host and the device. Later tests therefore never see a pointer to freed objects.
  ~InputDeviceTest() override {
    g_inputDevice = nullptr;
    g_hostGame = nullptr;
  }

  // Runs one update; `check` sees the device as the application's update handler does.
  void Update(std::function<void(c_InputDevice&)> check = [](c_InputDevice&) {}) {
    // `ran` proves that DispatchUpdate actually reached the delegate. Without it, a check that
    // never ran would pass silently.
    bool ran = false;
    delegate->during = [&](c_InputDevice& input) {
      ran = true;
      check(input);
    };
    host->DispatchUpdate();
    // `during` captures `ran` and `check` by reference, so it is dropped before they go out of
    // scope.
    delegate->during = nullptr;
    EXPECT_TRUE(ran) << "the update reached the application";
  }

  Ref<ScriptedHost> host = New<ScriptedHost>();
  Ref<InputDelegate> delegate = New<InputDelegate>();
  Ref<c_InputDevice> device;
};

struct KeyCase {
  const char* name;
  std::vector<std::pair<int, int>> events;  // (host event, code) before the update
  int key;
  bool held;
  int count;
};

// Every key-down adds one press until the next update, even if the key is released before that
// update. So three auto-repeats count 3, and a lone release counts 0.
TEST_F(InputDeviceTest, PressCountsLastExactlyOneUpdate) {
  const KeyCase cases[] = {
      {"pressed and released",
       {{kEventKeyDown, KeyCodeOf('A')}, {kEventKeyUp, KeyCodeOf('A')}},
       KeyCodeOf('A'),
       false,
       1},
      {"pressed and held", {{kEventKeyDown, kKeyCodeSpace}}, kKeyCodeSpace, true, 1},
      {"auto-repeated",
       {{kEventKeyDown, kKeyCodePageUp},
        {kEventKeyDown, kKeyCodePageUp},
        {kEventKeyDown, kKeyCodePageUp}},
       kKeyCodePageUp,
       true,
       3},
      {"close request",
       {{kEventKeyDown, kKeyCodeCloseRequest}, {kEventKeyUp, kKeyCodeCloseRequest}},
       kKeyCodeCloseRequest,
       false,
       1},
      {"released only", {{kEventKeyUp, kKeyCodeEnter}}, kKeyCodeEnter, false, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [event, code] : c.events) host->DispatchKey(event, code);
    Update([&](c_InputDevice& input) {
      EXPECT_EQ(input.IsKeyHeld(c.key), c.held);
      EXPECT_EQ(input.KeyPressCount(c.key), c.count);
    });
    Update([&](c_InputDevice& input) {
      EXPECT_EQ(input.IsKeyHeld(c.key), c.held) << "held states persist across updates";
      EXPECT_EQ(input.KeyPressCount(c.key), 0);
    });
    // The release makes the next case start with the key up. Without it, the held cases would
    // leave the key down.
    host->DispatchKey(kEventKeyUp, c.key);
  }
}

// Mouse button 0 and finger 0 drive each other's key and position. Only finger 0, or the mouse,
// moves the pointer.
TEST_F(InputDeviceTest, LeftMouseButtonAndFingerZeroMirrorEachOther) {
  host->DispatchMouse(kEventMouseDown, 0, 10, 20);
  Update([](c_InputDevice& input) {
    for (int code : {kKeyCodeMouseLeft, FingerKeyCode(0)}) {
      EXPECT_TRUE(input.IsKeyHeld(code)) << code;
      EXPECT_EQ(input.KeyPressCount(code), 1) << code;
    }
    EXPECT_EQ(input.PointerX(), 10);
    EXPECT_EQ(input.TouchPointY(0), 20);
  });

  // A move with button -1 moves the pointer and finger 0. The release at 50, 60 changes no
  // position.
  host->DispatchMouse(kEventMouseMove, -1, 30, 40);
  host->DispatchMouse(kEventMouseUp, 0, 50, 60);
  Update([](c_InputDevice& input) {
    EXPECT_FALSE(input.IsKeyHeld(kKeyCodeMouseLeft));
    EXPECT_FALSE(input.IsKeyHeld(FingerKeyCode(0)));
    EXPECT_EQ(input.KeyPressCount(kKeyCodeMouseLeft), 0);
    // The release does not move the pointer; the move moved finger 0 as well.
    EXPECT_EQ(input.PointerX(), 30);
    EXPECT_EQ(input.PointerY(), 40);
    EXPECT_EQ(input.TouchPointX(0), 30);
    EXPECT_EQ(input.TouchPointY(0), 40);
  });

  // Finger 0 going down presses mouse left. Finger 3 keeps its own point, 7 across, while the
  // pointer stays on finger 0 at 5. Mouse button 1 is the right button.
  host->DispatchTouch(kEventTouchDown, 0, 5, 6);
  host->DispatchTouch(kEventTouchDown, 3, 7, 8);
  host->DispatchMouse(kEventMouseDown, 1, 5, 6);
  Update([](c_InputDevice& input) {
    EXPECT_TRUE(input.IsKeyHeld(kKeyCodeMouseLeft));
    EXPECT_EQ(input.KeyPressCount(kKeyCodeMouseLeft), 1);
    EXPECT_EQ(input.KeyPressCount(FingerKeyCode(0)), 1);
    EXPECT_TRUE(input.IsKeyHeld(FingerKeyCode(3)));
    EXPECT_EQ(input.TouchPointX(3), 7);
    EXPECT_EQ(input.PointerX(), 5) << "only finger 0 moves the pointer";
    EXPECT_TRUE(input.IsKeyHeld(kKeyCodeMouseRight)) << "the right button has no mirror";
    EXPECT_FALSE(input.IsKeyHeld(FingerKeyCode(1)));
  });
  // Lifting finger 0 releases mouse left. Its 90, 90 position is not taken.
  host->DispatchTouch(kEventTouchUp, 0, 90, 90);
  Update([](c_InputDevice& input) {
    EXPECT_FALSE(input.IsKeyHeld(kKeyCodeMouseLeft));
    EXPECT_EQ(input.TouchPointX(0), 5);
  });
}

// The characters are queued, at most 32 per update, and NextChar returns 0 once the queue is
// empty. The clear at the end of an update empties the queue. Values above 65535, such as a
// special key's 65536 + code, pass through unchanged.
TEST_F(InputDeviceTest, KeepsThirtyTwoCharactersPerUpdate) {
  for (int i = 0; i < 33; ++i) host->DispatchKey(kEventChar, 'a' + i);
  Update([](c_InputDevice& input) {
    for (int i = 0; i < 32; ++i) EXPECT_EQ(input.NextChar(), 'a' + i);
    EXPECT_EQ(input.NextChar(), 0) << "the 33rd character is dropped";
    EXPECT_EQ(input.NextChar(), 0);
  });
  Update([](c_InputDevice& input) { EXPECT_EQ(input.NextChar(), 0); });
  host->DispatchKey(kEventChar, 65536 + kKeyCodeUp);
  Update([](c_InputDevice& input) { EXPECT_EQ(input.NextChar(), 65536 + kKeyCodeUp); });
}

// Port 0 must be present, because polling stops at the first absent port. StickX and StickY take
// the stick first and the port second. A button that stays down is held in every update but counts
// as a press only in the first. Releasing it and pressing it again counts once more.
TEST_F(InputDeviceTest, JoystickButtonCountsOncePerPress) {
  host->pads[0] = Pad{};
  host->pads[1] = Pad{{{0.25f, -0.5f}, {0.75f, 1}, {0, 0}}, {5}};
  const int code = JoystickButtonKeyCode(1, 5);
  const int expectedCounts[] = {1, 0, 0};
  for (int count : expectedCounts) {
    Update([&](c_InputDevice& input) {
      EXPECT_TRUE(input.IsKeyHeld(code));
      EXPECT_EQ(input.KeyPressCount(code), count);
      EXPECT_EQ(input.StickX(0, 1), 0.25f);
      EXPECT_EQ(input.StickX(1, 1), -0.5f);
      EXPECT_EQ(input.StickY(1, 1), 1.0f);
    });
  }
  host->pads[1]->buttonsDown.clear();
  Update([&](c_InputDevice& input) { EXPECT_FALSE(input.IsKeyHeld(code)); });
  host->pads[1]->buttonsDown = {5};
  Update([&](c_InputDevice& input) { EXPECT_EQ(input.KeyPressCount(code), 1); });
}

// Polling stops at the first port with no pad, and that port is itself polled. Only pad 1 present
// therefore polls just port 0, and its button is never seen.
TEST_F(InputDeviceTest, PortsAboveAnAbsentOneAreNotPolled) {
  struct {
    const char* name;
    std::vector<int> present;
    std::vector<int> polled;
  } const cases[] = {
      {"no joystick", {}, {0}},
      {"only port 1", {1}, {0}},
      {"ports 0 and 1", {0, 1}, {0, 1, 2}},
      {"all ports", {0, 1, 2, 3}, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& pad : host->pads) pad.reset();
    for (int port : c.present) host->pads[port] = Pad{{}, {0}};
    host->polled.clear();
    Update([&](c_InputDevice& input) {
      for (int port = 0; port < kJoystickPorts; ++port) {
        // A button reads as held only if its port was both polled and present.
        const bool reached = port < static_cast<int>(c.polled.size()) && host->pads[port];
        EXPECT_EQ(input.IsKeyHeld(JoystickButtonKeyCode(port, 0)), reached) << port;
      }
    });
    EXPECT_EQ(host->polled, c.polled);
  }
}

// Key codes 0, kKeyCodeCount, -1 and 100000 are ignored, and so are finger indexes kTouchFingers
// and -1 and event kind 99. Queries with such indexes return 0 or false. StickX(2, 0) is out of
// range because of the stick, StickY(0, 4) because of the port. The pointer stays at 0, since the
// bad fingers moved nothing.
TEST_F(InputDeviceTest, OutOfRangeEventsAndQueriesAreHarmless) {
  host->DispatchKey(kEventKeyDown, 0);
  host->DispatchKey(kEventKeyDown, kKeyCodeCount);
  host->DispatchKey(kEventKeyDown, -1);
  host->DispatchKey(kEventKeyUp, 100000);
  host->DispatchTouch(kEventTouchDown, kTouchFingers, 1, 1);
  host->DispatchTouch(kEventTouchMove, -1, 1, 1);
  host->DispatchKey(99, KeyCodeOf('A'));
  Update([](c_InputDevice& input) {
    EXPECT_EQ(input.KeyPressCount(0), 0);
    EXPECT_EQ(input.KeyPressCount(kKeyCodeCount), 0);
    EXPECT_EQ(input.KeyPressCount(-1), 0);
    EXPECT_FALSE(input.IsKeyHeld(0));
    EXPECT_FALSE(input.IsKeyHeld(-1));
    EXPECT_FALSE(input.IsKeyHeld(kKeyCodeCount));
    EXPECT_FALSE(input.IsKeyHeld(KeyCodeOf('A'))) << "unknown event kinds are ignored";
    EXPECT_EQ(input.TouchPointX(kTouchFingers), 0);
    EXPECT_EQ(input.TouchPointY(-1), 0);
    EXPECT_EQ(input.StickX(2, 0), 0);
    EXPECT_EQ(input.StickY(0, 4), 0);
    EXPECT_EQ(input.PointerX(), 0);
  });

  // A button far beyond the key codes presses nothing; its position still counts.
  host->DispatchMouse(kEventMouseDown, INT_MAX, 7, 8);
  host->DispatchMouse(kEventMouseUp, INT_MAX, 9, 9);
  Update([](c_InputDevice& input) {
    // Every valid key code is checked, so the button at INT_MAX cannot have landed on any of them.
    for (int key = 1; key < kKeyCodeCount; ++key) {
      EXPECT_EQ(input.KeyPressCount(key), 0) << key;
    }
    EXPECT_EQ(input.PointerX(), 7);
    EXPECT_EQ(input.PointerY(), 8);
  });
}

// Only the motion event kind updates the acceleration, and the touch-move kind sent through
// DispatchMotion is ignored. RequestKeyboard returns 1 both when switching the host's keyboard
// input on and when switching it off.
TEST_F(InputDeviceTest, ReportsAccelerationAndPassesTheKeyboardRequestToTheHost) {
  host->DispatchMotion(kEventMotion, 0, 0.5f, -0.25f, 1);
  host->DispatchMotion(kEventTouchMove, 0, 9, 9, 9);
  EXPECT_EQ(device->AccelerationX(), 0.5f);
  EXPECT_EQ(device->AccelerationY(), -0.25f);
  EXPECT_EQ(device->RequestKeyboard(true), 1);
  EXPECT_TRUE(host->IsKeyboardInputEnabled());
  EXPECT_EQ(device->RequestKeyboard(false), 1);
  EXPECT_FALSE(host->IsKeyboardInputEnabled());
}

}  // namespace
