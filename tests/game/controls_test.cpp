// The abstract controls with every key, joystick button and stick source, and the strict
// edges of the two touch buttons.
#include <gtest/gtest.h>

#include <vector>

#include "game/game_ids.h"
#include "support/game_driver.h"

namespace {

// The nine abstract controls that ExpectOnlyHeld checks one by one.
constexpr int kControls[] = {kUpControl,    kLeftControl,  kRightControl,
                             kDownControl,  kFire1Control, kFire2Control,
                             kFire3Control, kFire4Control, kBackControl};
// Matches none of kControls, so passing it expects every control to be up.
constexpr int kNoControl = -1;

// Each listed control must read down exactly when it is the held one. Ids 1, 14, 15, 16, 17 and 98
// are outside the nine and must read 0 whatever is pressed.
void ExpectOnlyHeld(c_MyApp& app, int held) {
  for (int control : kControls) EXPECT_EQ(app.IsControlDown(control), control == held) << control;
  for (int control : {1, 14, 15, 16, 17, 98}) EXPECT_EQ(app.IsControlDown(control), 0);
}

// Button `button` of the first joystick.
constexpr int Button(int button) {
  return JoystickButtonKeyCode(0, button);
}

}  // namespace

TEST(Controls, EveryKeyAndButtonHoldsItsControl) {
  struct Source {
    int control;
    int code;  // a key, or a button of the first joystick
  };
  const Source sources[] = {
      {kUpControl, kKeyCodeUp},          {kUpControl, KeyCodeOf('W')},
      {kUpControl, Button(9)},           {kLeftControl, kKeyCodeLeft},
      {kLeftControl, KeyCodeOf('A')},    {kLeftControl, Button(8)},
      {kRightControl, kKeyCodeRight},    {kRightControl, KeyCodeOf('D')},
      {kRightControl, Button(10)},       {kDownControl, kKeyCodeDown},
      {kDownControl, KeyCodeOf('S')},    {kDownControl, Button(11)},
      {kFire1Control, KeyCodeOf('Z')},   {kFire1Control, KeyCodeOf('J')},
      {kFire1Control, kKeyCodeSpace},    {kFire1Control, kKeyCodeEnter},
      {kFire1Control, Button(0)},        {kFire2Control, KeyCodeOf('X')},
      {kFire2Control, KeyCodeOf('K')},   {kFire2Control, kKeyCodeControl},
      {kFire2Control, Button(1)},        {kFire3Control, KeyCodeOf('C')},
      {kFire3Control, KeyCodeOf('L')},   {kFire3Control, kKeyCodeShift},
      {kFire3Control, Button(2)},        {kFire4Control, KeyCodeOf('V')},
      {kFire4Control, KeyCodeOf('I')},   {kFire4Control, Button(3)},
      {kBackControl, kKeyCodeEscape},    {kBackControl, kKeyCodeDelete},
      {kBackControl, kKeyCodeBackspace}, {kBackControl, Button(7)},
  };
  GameDriver game;
  game.Start();
  game.FinishLoading();
  // Each source is pressed for one update, checked, released for one update and checked again, so
  // a control that stays stuck makes the following check fail.
  for (const Source& source : sources) {
    SCOPED_TRACE(testing::Message() << "control " << source.control << " code " << source.code);
    // Codes at or above kKeyCodeFirstJoystickButton are joystick buttons; subtracting that base
    // gives the button number that SetJoystickButton takes.
    const bool joystick = source.code >= kKeyCodeFirstJoystickButton;
    const int button = source.code - kKeyCodeFirstJoystickButton;
    if (joystick) {
      game.SetJoystickButton(button, true);
    } else {
      game.KeyDown(source.code);
    }
    game.RunUpdates(1);
    ExpectOnlyHeld(game.app(), source.control);
    if (joystick) {
      game.SetJoystickButton(button, false);
    } else {
      game.KeyUp(source.code);
    }
    game.RunUpdates(1);
    ExpectOnlyHeld(game.app(), kNoControl);
  }
}

TEST(Controls, TheStickHoldsADirectionStrictlyBeyondFourTenths) {
  struct Case {
    float x, y;
    int held;
  };
  const Case cases[] = {
      {0.41f, 0, kRightControl}, {0.4f, 0, kNoControl},    {-0.41f, 0, kLeftControl},
      {-0.4f, 0, kNoControl},    {0, 0.41f, kDownControl}, {0, 0.4f, kNoControl},
      {0, -0.41f, kUpControl},   {0, -0.4f, kNoControl},   {0.39f, 0, kNoControl},
  };
  GameDriver game;
  game.Start();
  game.FinishLoading();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // The stick keeps its last value between cases, and each case sets both axes again.
    game.SetStick(c.x, c.y);
    game.RunUpdates(1);
    ExpectOnlyHeld(game.app(), c.held);
  }
}

TEST(Controls, ADeviceBackKeyCountsForTheUpdateOfItsPress) {
  GameDriver game;
  game.Start();
  game.FinishLoading();
  // A device back key counts as the back control only for the update that sees its press, and
  // backKeyPresses records it.
  game.PressKey(kKeyCodeDeviceBack);
  game.RunUpdates(1);
  EXPECT_EQ(game.app().backKeyPresses, 1);
  EXPECT_EQ(game.app().IsControlDown(kBackControl), 1);
  game.RunUpdates(1);
  EXPECT_EQ(game.app().IsControlDown(kBackControl), 0);
}

// The hit area is the frame scaled about its centre, with both edges excluded. At scale 1 it is 84
// < x < 116; at scale 2 the half-width is 32, so it is 68 < v < 132, which is why 131 and 69 hit
// while 132 and 68 miss.
TEST(Controls, AnImageButtonAnswersInsideItsScaledFrameOnly) {
  struct Case {
    float scale;
    int x, y;  // the mouse, in pixels: one unit each at 640 x 480
    bool touched;
  };
  // The icons have 32-unit frames; drawn at scale 1 around (100, 100) they span 84 to 116.
  const Case cases[] = {
      {1, 100, 100, true}, {1, 115, 100, true}, {1, 116, 100, false}, {1, 84, 100, false},
      {1, 100, 84, false}, {1, 85, 115, true},  {2, 131, 100, true},  {2, 132, 100, false},
      {2, 100, 69, true},  {2, 100, 68, false},
  };
  GameDriver game;
  game.Start();
  game.FinishLoading();
  c_MyApp& app = game.app();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << ": " << c.x << ", " << c.y);
    game.MouseDown(static_cast<float>(c.x), static_cast<float>(c.y));
    game.RunUpdates(1);
    // The draw state is reset and the scale set before the call, so the button is both drawn and
    // hit-tested at that scale.
    app.ResetDrawState();
    app.SetDrawScale(c.scale);
    EXPECT_EQ(app.ImageButton(kIconImage, 100, 100, kResumeFrame), c.touched);
    const DrawCommand drawn = game.DrawCommands().back();
    EXPECT_TRUE(drawn.IsImage(kIconImage));
    EXPECT_EQ(drawn.frame, kResumeFrame);
    game.MouseUp();
    game.RunUpdates(1);
    // Once the mouse is released the same button answers 0 even at its centre, so it needs a held
    // touch.
    EXPECT_EQ(app.ImageButton(kIconImage, 100, 100, kResumeFrame), 0);  // nothing held
  }
}

// The rectangle at (100, 100), 20 wide and 10 high, answers only for 100 < x < 120 and 100 < y <
// 110; every edge is excluded.
TEST(Controls, ARectButtonAnswersStrictlyInsideItsRectangle) {
  struct Case {
    int x, y;
    bool touched;
  };
  const Case cases[] = {{101, 105, true},  {100, 105, false}, {119, 109, true},
                        {120, 105, false}, {119, 110, false}, {110, 100, false}};
  GameDriver game;
  game.Start();
  game.FinishLoading();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    game.MouseDown(static_cast<float>(c.x), static_cast<float>(c.y));
    game.RunUpdates(1);
    EXPECT_EQ(game.app().RectButton(100, 100, 20, 10), c.touched);
    // The rectangle button also draws its rectangle, which is the last command of the update.
    EXPECT_TRUE(game.DrawCommands().back().IsRect());
    game.MouseUp();
    game.RunUpdates(1);
  }
}
