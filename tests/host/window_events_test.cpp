// The window's reports as host events: the key-code table, the character events of the
// special keys, mouse buttons and motion, the close request, the joystick arrangement.
#include "host/window_events.h"

#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "host/event_log_delegate.h"
#include "host/key_codes.h"
#include "support/fake_platform.h"

namespace {

// Fixture around a real QorGlfwGame on a FakePlatform, with an EventLogDelegate that records each
// call it receives as a string. The platform member is declared before the host because members
// are built in declaration order and the host is built from it.
class WindowEvents : public testing::Test {
 protected:
  // The delegate is attached before DispatchStart so that it receives start. The log is then
  // cleared, so each test sees only the events it causes itself.
  void SetUp() override {
    host.AttachDelegate(delegate.Get());
    host.DispatchStart();
    delegate->log.clear();
  }

  // Clears the log, feeds one key report (a press unless told otherwise) and returns a copy of
  // what it logged. In the expectations below, "key 1" is a press, "key 2" a release and "key 3" a
  // typed character.
  std::vector<std::string> KeyPress(int glfwKey, int action = GLFW_PRESS) {
    delegate->log.clear();
    OnWindowKey(host, glfwKey, action);
    return delegate->log;
  }

  FakePlatform platform;
  QorGlfwGame host{platform};
  Ref<EventLogDelegate> delegate = New<EventLogDelegate>();
};

using Log = std::vector<std::string>;

}  // namespace

// Letters and digits take their ASCII value, with A as 65 and 0 as 48. Left and right Shift share
// 16, and so do left and right Control at 17. Every key outside the table gives 0, which the host
// treats as no key at all.
TEST(KeyCodes, MapGlfwKeysOntoTheTable) {
  struct Case {
    int glfwKey;
    int code;
  };
  const Case cases[] = {
      {GLFW_KEY_0, 48},
      {GLFW_KEY_9, 57},
      {GLFW_KEY_A, 65},
      {GLFW_KEY_Z, 90},
      {GLFW_KEY_SPACE, 32},
      {GLFW_KEY_APOSTROPHE, 222},
      {GLFW_KEY_COMMA, 188},
      {GLFW_KEY_MINUS, 189},
      {GLFW_KEY_PERIOD, 190},
      {GLFW_KEY_SLASH, 191},
      {GLFW_KEY_SEMICOLON, 186},
      {GLFW_KEY_EQUAL, 187},
      {GLFW_KEY_LEFT_BRACKET, 219},
      {GLFW_KEY_BACKSLASH, 220},
      {GLFW_KEY_RIGHT_BRACKET, 221},
      {GLFW_KEY_GRAVE_ACCENT, 192},
      {GLFW_KEY_ESCAPE, 27},
      {GLFW_KEY_F1, 112},
      {GLFW_KEY_F12, 123},
      {GLFW_KEY_UP, 38},
      {GLFW_KEY_DOWN, 40},
      {GLFW_KEY_LEFT, 37},
      {GLFW_KEY_RIGHT, 39},
      {GLFW_KEY_LEFT_SHIFT, 16},
      {GLFW_KEY_RIGHT_SHIFT, 16},
      {GLFW_KEY_LEFT_CONTROL, 17},
      {GLFW_KEY_RIGHT_CONTROL, 17},
      {GLFW_KEY_TAB, 9},
      {GLFW_KEY_ENTER, 13},
      {GLFW_KEY_BACKSPACE, 8},
      {GLFW_KEY_INSERT, 45},
      {GLFW_KEY_DELETE, 46},
      {GLFW_KEY_PAGE_UP, 33},
      {GLFW_KEY_PAGE_DOWN, 34},
      {GLFW_KEY_HOME, 36},
      {GLFW_KEY_END, 35},
      // Keys the game never sees.
      {GLFW_KEY_F13, 0},
      {GLFW_KEY_F25, 0},
      {GLFW_KEY_LEFT_ALT, 0},
      {GLFW_KEY_RIGHT_ALT, 0},
      {GLFW_KEY_KP_0, 0},
      {GLFW_KEY_KP_ENTER, 0},
      {GLFW_KEY_KP_ADD, 0},
      {GLFW_KEY_CAPS_LOCK, 0},
      {GLFW_KEY_NUM_LOCK, 0},
      {GLFW_KEY_PAUSE, 0},
      {GLFW_KEY_LEFT_SUPER, 0},
      {GLFW_KEY_MENU, 0},
      {GLFW_KEY_WORLD_1, 0},
      {GLFW_KEY_UNKNOWN, 0},
      {GLFW_KEY_PRINT_SCREEN, 0},
  };
  // On failure the GLFW key number is streamed into the message, so the failing row can be found.
  for (const Case& c : cases) EXPECT_EQ(HostKeyCode(c.glfwKey), c.code) << "GLFW key " << c.glfwKey;
}

// With a label, a main-block key takes the code of the key that carries the same single character
// on the US layout. Upper case counts like lower case ("B" gives 66). A label with two characters,
// an empty label or a null label falls back to the key's place. So does a label with no US key of
// its own: "&" on key 1 gives 49. Keys outside the main block ignore the label.
TEST(KeyCodes, PrintableKeysFollowTheirLabelOnThePlayersLayout) {
  struct Case {
    const char* layout;
    int glfwKey;  // the key's place on a US keyboard
    const char* label;
    int code;
  };
  // For example, the German key in the US Y place is labelled "z", so it gives 90. A game bound to
  // Z then reacts to the key marked Z.
  const Case cases[] = {
      {"de", GLFW_KEY_Y, "z", 90},
      {"de", GLFW_KEY_Z, "y", 89},
      {"de", GLFW_KEY_SLASH, "-", 189},
      {"de", GLFW_KEY_MINUS, "\xC3\x9F", 189},  // ß: no US key has it, so its place counts
      {"de", GLFW_KEY_SEMICOLON, "\xC3\xB6", 186},
      {"de", GLFW_KEY_WORLD_1, "<", 0},  // the ISO key: no code, by label or place
      {"fr", GLFW_KEY_Q, "a", 65},
      {"fr", GLFW_KEY_A, "q", 81},
      {"fr", GLFW_KEY_W, "z", 90},
      {"fr", GLFW_KEY_Z, "w", 87},
      {"fr", GLFW_KEY_SEMICOLON, "m", 77},
      {"fr", GLFW_KEY_M, ",", 188},
      {"fr", GLFW_KEY_COMMA, ";", 186},
      {"fr", GLFW_KEY_1, "&", 49},
      {"us", GLFW_KEY_APOSTROPHE, "'", 222},
      {"us", GLFW_KEY_GRAVE_ACCENT, "`", 192},
      {"us", GLFW_KEY_LEFT_BRACKET, "[", 219},
      {"us", GLFW_KEY_BACKSLASH, "\\", 220},
      {"us", GLFW_KEY_EQUAL, "=", 187},
      {"us", GLFW_KEY_PERIOD, ".", 190},
      {"us", GLFW_KEY_0, "0", 48},
      {"upper-case label", GLFW_KEY_B, "B", 66},
      {"two characters", GLFW_KEY_B, "ab", 66},
      {"empty label", GLFW_KEY_B, "", 66},
      {"no label", GLFW_KEY_B, nullptr, 66},
      {"a key GLFW has no name for", GLFW_KEY_UNKNOWN, "x", 88},
      {"a key GLFW has no name for", GLFW_KEY_UNKNOWN, "\xC3\xA9", 0},
      // Labels count on the main block only.
      {"keypad", GLFW_KEY_KP_1, "1", 0},
      {"keypad", GLFW_KEY_KP_ADD, "+", 0},
      {"escape", GLFW_KEY_ESCAPE, "x", 27},
  };
  // A null label is printed as "null" because streaming a null char pointer into the message is
  // not allowed.
  for (const Case& c : cases) {
    EXPECT_EQ(HostKeyCode(c.glfwKey, c.label), c.code)
        << c.layout << ": GLFW key " << c.glfwKey << " labelled " << (c.label ? c.label : "null");
  }
}

// A press and an auto-repeat both log event 1 with the key's code, and a release logs event 2. A
// key whose code is 0 logs nothing for any of the three actions.
TEST_F(WindowEvents, PressesRepeatsAndReleasesBecomeKeyEvents) {
  EXPECT_EQ(KeyPress(GLFW_KEY_A), (Log{"key 1 65"}));
  EXPECT_EQ(KeyPress(GLFW_KEY_A, GLFW_REPEAT), (Log{"key 1 65"})) << "auto-repeat is a press";
  EXPECT_EQ(KeyPress(GLFW_KEY_A, GLFW_RELEASE), (Log{"key 2 65"}));
  EXPECT_EQ(KeyPress(GLFW_KEY_RIGHT_SHIFT, GLFW_RELEASE), (Log{"key 2 16"}));
  EXPECT_EQ(KeyPress(GLFW_KEY_LEFT_CONTROL), (Log{"key 1 17"}));
  // Left Alt, a keypad key and F13 all map to 0 in the table above.
  for (int unmapped : {GLFW_KEY_LEFT_ALT, GLFW_KEY_KP_5, GLFW_KEY_F13}) {
    for (int action : {GLFW_PRESS, GLFW_REPEAT, GLFW_RELEASE}) {
      EXPECT_EQ(KeyPress(unmapped, action), Log{}) << "GLFW key " << unmapped;
    }
  }
}

// Keys that GLFW reports no character for type one from the host, right after their key event.
// Backspace, Tab, Enter and Escape type their own code, and Delete types 127. The navigation keys
// type 65536 + code, which puts them above every UTF-16 unit: Page Up, code 33, types 65569. A
// release logs only the key event.
TEST_F(WindowEvents, SpecialKeysAlsoTypeACharacter) {
  struct Case {
    int glfwKey;
    int code;
    int character;
  };
  const Case cases[] = {
      {GLFW_KEY_BACKSPACE, 8, 8},         {GLFW_KEY_TAB, 9, 9},
      {GLFW_KEY_ENTER, 13, 13},           {GLFW_KEY_ESCAPE, 27, 27},
      {GLFW_KEY_PAGE_UP, 33, 65536 + 33}, {GLFW_KEY_PAGE_DOWN, 34, 65536 + 34},
      {GLFW_KEY_END, 35, 65536 + 35},     {GLFW_KEY_HOME, 36, 65536 + 36},
      {GLFW_KEY_LEFT, 37, 65536 + 37},    {GLFW_KEY_UP, 38, 65536 + 38},
      {GLFW_KEY_RIGHT, 39, 65536 + 39},   {GLFW_KEY_DOWN, 40, 65536 + 40},
      {GLFW_KEY_INSERT, 45, 65536 + 45},  {GLFW_KEY_DELETE, 46, 127},
  };
  for (const Case& c : cases) {
    const Log expected = {"key 1 " + std::to_string(c.code),
                          "key 3 " + std::to_string(c.character)};
    EXPECT_EQ(KeyPress(c.glfwKey), expected);
    EXPECT_EQ(KeyPress(c.glfwKey, GLFW_REPEAT), expected) << "held keys repeat their character";
    EXPECT_EQ(KeyPress(c.glfwKey, GLFW_RELEASE), Log{"key 2 " + std::to_string(c.code)});
  }
  // Space logs no character of its own. Its character arrives later through OnWindowCharacter,
  // like that of any printable key.
  EXPECT_EQ(KeyPress(GLFW_KEY_SPACE), Log{"key 1 32"}) << "printable keys type through GLFW";
  // 0x141 is 321 in decimal, and the character passes through unchanged.
  OnWindowCharacter(host, 0x141);
  EXPECT_EQ(delegate->log.back(), "key 3 321");
}

// Characters above 0xFFFF are split into a surrogate pair. Taking 0x10021 as an example,
// subtracting 0x10000 leaves 0x21. The high unit is 0xD800 plus the top ten bits, which is 55296.
// The low unit is 0xDC00 plus the bottom ten bits: 56320 + 33 = 56353.
TEST_F(WindowEvents, TypedCharactersArriveAsUtf16CodeUnits) {
  struct Case {
    unsigned int character;
    Log events;
  };
  const Case cases[] = {
      {'a', {"key 3 97"}},
      {0xFFFD, {"key 3 65533"}},
      // Beyond the first 65536 a surrogate pair, never a value that reads as a special key's
      // character (U+10021 is not Page Up's 65536 + 33).
      {0x10021, {"key 3 55296", "key 3 56353"}},
      {0x1F600, {"key 3 55357", "key 3 56832"}},
      {0x10FFFF, {"key 3 56319", "key 3 57343"}},
      // No Unicode character: nothing.
      {0x110000, {}},
      {0xFFFFFFFF, {}},
  };
  // A printable key is made the latest press first. After a keypad press, characters are dropped,
  // as the keypad test below shows.
  OnWindowKey(host, GLFW_KEY_A, GLFW_PRESS);
  for (const Case& c : cases) {
    delegate->log.clear();
    // Each character is checked against a freshly cleared log, so only the units it produced are
    // compared.
    OnWindowCharacter(host, c.character);
    EXPECT_EQ(delegate->log, c.events) << std::hex << c.character;
  }
}

// The label's code (90) is reported at the press and again at the release. This holds because the
// release also carries the label; with a place-based code, the press would be 89 instead.
TEST_F(WindowEvents, KeysFollowTheirLabelFromPressToRelease) {
  OnWindowKey(host, GLFW_KEY_Y, GLFW_PRESS, "z");
  OnWindowCharacter(host, 'z');
  OnWindowKey(host, GLFW_KEY_Y, GLFW_RELEASE, "z");
  EXPECT_EQ(delegate->log, (Log{"key 1 90", "key 3 122", "key 2 90"}));
}

TEST_F(WindowEvents, KeysWithoutACodeOutsideTheKeypadStillTypeTheirCharacters) {
  // The ISO key of a German keyboard: <, with shift >, with AltGr |.
  OnWindowKey(host, GLFW_KEY_WORLD_1, GLFW_PRESS, "<");
  // World 1 has no code, so no key event is logged. Its character still passes, because it is not
  // a keypad key.
  OnWindowCharacter(host, '<');
  // Shift has a code, so it logs "key 1 16". The following character '>' still passes, because the
  // latest press is once more the ISO key.
  OnWindowKey(host, GLFW_KEY_LEFT_SHIFT, GLFW_PRESS);
  OnWindowKey(host, GLFW_KEY_WORLD_1, GLFW_PRESS, "<");
  OnWindowCharacter(host, '>');
  // Right Alt has code 0 and logs nothing. The repeat of the ISO key then makes '|' pass.
  OnWindowKey(host, GLFW_KEY_RIGHT_ALT, GLFW_PRESS);
  OnWindowKey(host, GLFW_KEY_WORLD_1, GLFW_REPEAT, "<");
  OnWindowCharacter(host, '|');
  EXPECT_EQ(delegate->log, (Log{"key 3 60", "key 1 16", "key 3 62", "key 3 124"}));
}

// Keypad keys have no code, so their presses, repeats and releases log nothing. The characters
// typed while a keypad key is the latest press are dropped as well.
TEST_F(WindowEvents, KeypadKeysTypeNothingEither) {
  OnWindowKey(host, GLFW_KEY_KP_ADD, GLFW_PRESS);
  OnWindowCharacter(host, '+');
  OnWindowKey(host, GLFW_KEY_KP_1, GLFW_REPEAT);
  OnWindowCharacter(host, '1');
  OnWindowKey(host, GLFW_KEY_KP_1, GLFW_RELEASE);
  EXPECT_EQ(delegate->log, Log{});
  // A key released in between does not change what the latest pressed key types.
  OnWindowKey(host, GLFW_KEY_EQUAL, GLFW_PRESS);
  OnWindowKey(host, GLFW_KEY_RIGHT_ALT, GLFW_RELEASE);
  OnWindowCharacter(host, '=');
  EXPECT_EQ(delegate->log, (Log{"key 1 187", "key 3 61"}));
}

// Mouse events are logged as "mouse event button x y". A left press is event 4 with button 0, and
// a middle release is event 5 with GLFW's button 2. Button 4 is logged by nothing. A cursor move
// is event 6 with button -1. A close request becomes a press followed by a release of code 432.
TEST_F(WindowEvents, MouseButtonsMotionAndTheCloseRequest) {
  OnWindowMouseButton(host, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 10.5, 20);
  OnWindowMouseButton(host, GLFW_MOUSE_BUTTON_MIDDLE, GLFW_RELEASE, 1, 2);
  OnWindowMouseButton(host, GLFW_MOUSE_BUTTON_4, GLFW_PRESS, 1, 2);
  OnWindowCursorMove(host, 300.25, -4);
  EXPECT_EQ(delegate->log, (Log{"mouse 4 0 10.5 20", "mouse 5 2 1 2", "mouse 6 -1 300.25 -4"}));

  delegate->log.clear();
  OnWindowCloseRequest(host);
  EXPECT_EQ(delegate->log, (Log{"key 1 432", "key 2 432"}));
}

// Each axis is scaled by framebuffer size over window size. At 1.5 across, x = 10.5 becomes 15.75;
// at 3 down, y = 20 becomes 60. A zero window size leaves the coordinates unscaled instead of
// dividing by zero.
TEST_F(WindowEvents, PointerPositionsArriveInFramebufferPixels) {
  struct Case {
    const char* name;
    PixelSize window, framebuffer;
    const char* button;
    const char* move;
  };
  const Case cases[] = {
      {"same size", {640, 480}, {640, 480}, "mouse 4 0 10.5 20", "mouse 6 -1 300.25 -4"},
      {"HiDPI, twice as many pixels",
       {640, 480},
       {1280, 960},
       "mouse 4 0 21 40",
       "mouse 6 -1 600.5 -8"},
      {"scaled by 1.5 across, 3 down",
       {400, 100},
       {600, 300},
       "mouse 4 0 15.75 60",
       "mouse 6 -1 450.375 -12"},
      {"no window area", {0, 0}, {0, 0}, "mouse 4 0 10.5 20", "mouse 6 -1 300.25 -4"},
  };
  for (const Case& c : cases) {
    // The sizes are changed between events, and each case's results show that the host reads them
    // again for every event.
    platform.windowSize = c.window;
    platform.framebufferSize = c.framebuffer;
    delegate->log.clear();
    OnWindowMouseButton(host, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 10.5, 20);
    OnWindowCursorMove(host, 300.25, -4);
    EXPECT_EQ(delegate->log, (Log{c.button, c.move})) << c.name;
  }
}

// Up to six axes fill x, y and z for two sticks. With four axes, axis 3 becomes stick 1's x and
// axis 2 its y. With five, axis 2 becomes stick 0's z, and axes 4 and 3 become stick 1's x and y.
// With six, axes 3, 4 and 5 become stick 1's x, y and z.
TEST(Joystick, ReadingsAreArrangedForCommonPads) {
  struct Case {
    int axisCount;
    float xs[2], ys[2], zs[2];
  };
  // Axis i reads i + 1.
  const float axes[6] = {1, 2, 3, 4, 5, 6};
  const Case cases[] = {
      {2, {1, 0}, {2, 0}, {0, 0}},
      {4, {1, 4}, {2, 3}, {0, 0}},  // the third axis moves to stick 1's y
      {5, {1, 5}, {2, 4}, {3, 0}},  // fourth and fifth swap
      {6, {1, 4}, {2, 5}, {3, 6}},
      {9, {1, 4}, {2, 5}, {3, 6}},  // at most six axes
  };
  for (const Case& c : cases) {
    // The 9s show that every output without an axis is set to 0 rather than left as it was.
    float xs[2] = {9, 9}, ys[2] = {9, 9}, zs[2] = {9, 9};
    bool buttons[32] = {};
    ArrangeJoystickReadings(axes, c.axisCount, nullptr, 0, xs, ys, zs, buttons);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(xs[i], c.xs[i]) << c.axisCount << " axes, x" << i;
      EXPECT_EQ(ys[i], c.ys[i]) << c.axisCount << " axes, y" << i;
      EXPECT_EQ(zs[i], c.zs[i]) << c.axisCount << " axes, z" << i;
    }
  }

  // A GLFW press sets the button to true and a release sets it to false.
  const unsigned char states[3] = {GLFW_PRESS, GLFW_RELEASE, GLFW_PRESS};
  bool buttons[32];
  std::fill(std::begin(buttons), std::end(buttons), true);
  float unused[2];
  // No axes are given, so the one unused array can serve as all three outputs.
  ArrangeJoystickReadings(axes, 0, states, 3, unused, unused, unused, buttons);
  EXPECT_TRUE(buttons[0]);
  EXPECT_FALSE(buttons[1]);
  EXPECT_TRUE(buttons[2]);
  // All entries start true, so an entry that stays true was never written.
  EXPECT_TRUE(buttons[3]) << "entries beyond the button count are not written";
}
