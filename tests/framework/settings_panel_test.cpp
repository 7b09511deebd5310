// The settings panel over a real game: its slide in and out, the Move Speed boxes, the blur
// switch, the keyboard selection of the three icon buttons with the sound button's click, the
// back control, and a stored blur value the panel does not offer.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/play_session.h"

namespace {

// The panel counts as fully open only once menuOffset reaches 248, where its slide stops, so
// callers never act on a panel that is still moving.
void OpenPanelFully(GameDriver& game) {
  HoldKey(game, kKeyCodeEscape);
  game.RunUpdates(12);
  ASSERT_EQ(game.app().menuOffset, 248);
}

// Picks out the Move Speed boxes as the 28-wide rectangles drawn at y 416, kept in draw order so
// that index i is box i + 1 from the left.
std::vector<DrawCommand> SpeedBoxes(const GameDriver& game) {
  std::vector<DrawCommand> boxes;
  for (const DrawCommand& c : game.DrawCommands()) {
    if (c.IsRect() && c.y == 416 && c.width == 28) boxes.push_back(c);
  }
  return boxes;
}

}  // namespace

// Opening starts from -64 and adds 24 per update, stopping at 248, which it reaches on update 13
// (-64 + 24 * 13). Closing takes 24 off per update and ends on the twelfth, at 248 - 288 = -40.
TEST(SettingsPanel, OpensInThirteenUpdatesAndClosesInTwelveAt640By480) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  // The key goes down before the first update and up right after it, so only that first update
  // sees the press.
  game.KeyDown(kKeyCodeEscape);
  for (int update = 1; update <= 14; ++update) {
    game.RunUpdates(1);
    game.KeyUp(kKeyCodeEscape);
    // For example, update 5 expects -64 + 120 = 56, and update 14 is held at 248.
    EXPECT_EQ(app.menuOffset, std::min(-64 + 24 * update, 248)) << update;
  }
  HoldKey(game, kKeyCodeEscape);  // the back control turns the panel round where it stands
  // The update of the press already counts as the first closing step, so the offset reads 224 and
  // the loop goes on from step 2.
  EXPECT_EQ(app.menuSlide, -1);
  EXPECT_EQ(app.menuOffset, 224);
  for (int update = 2; update <= 12; ++update) {
    game.RunUpdates(1);
    EXPECT_EQ(app.menuOffset, 248 - 24 * update) << update;
    // menuOpen stays 1 through the whole slide and drops to 0 only on the update that brings the
    // offset to -40.
    EXPECT_EQ(app.menuOpen, update < 12 ? 1 : 0) << update;
  }
  EXPECT_EQ(app.menuOffset, -40);
}

TEST(SettingsPanel, TheBackControlReversesASlideAtOnce) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  HoldKey(game, kKeyCodeEscape);  // -40, then -16
  game.RunUpdates(2);
  // The panel is still opening here: two more updates after -16 give 8 and then 32.
  EXPECT_EQ(app.menuOffset, 32);
  game.KeyDown(kKeyCodeBackspace);  // another back key
  game.RunUpdates(1);
  game.KeyUp(kKeyCodeBackspace);
  EXPECT_EQ(app.menuSlide, -1);
  // The update that sees the back key already reports menuSlide -1, yet the offset still rises
  // once more, from 32 to 56; after that it falls by 24 per update.
  EXPECT_EQ(app.menuOffset, 56);
  game.RunUpdates(1);
  EXPECT_EQ(app.menuOffset, 32);
  game.RunUpdates(3);
  // The three updates give 8, -16 and -40, and the panel closes at -40.
  EXPECT_EQ(app.menuOffset, -40);
  EXPECT_EQ(app.menuOpen, 0);
}

TEST(SettingsPanel, TheSpeedBoxesSetMoveSpeedAndFollowAHeldFinger) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  OpenPanelFully(game);
  // The boxes are 32 units apart on the row: x 254 is box 2, 350 is box 5 and 414 is box 7.
  game.Tap(350, 430);  // box 5
  EXPECT_EQ(app.settings[moveSpeed], 5);
  game.RunUpdates(1);
  const std::vector<DrawCommand> boxes = SpeedBoxes(game);
  ASSERT_EQ(boxes.size(), 8u);
  // Boxes up to the current speed are drawn with green 255 and the rest with green 80, so at speed
  // 5 that is indices 0 to 4.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(boxes[i].green, i < 5 ? 255 : 80) << i;
  // Glyphs() joins the drawn characters with no spaces, so the label reads MoveSpeed5.
  EXPECT_NE(game.Glyphs().find("MoveSpeed5"), std::string::npos);
  game.MouseDown(254, 430);  // box 2, then along the row to box 7
  game.RunUpdates(1);
  EXPECT_EQ(app.settings[moveSpeed], 2);
  // The finger never lifts: moving it along the row sets the speed again on each update, so the
  // boxes follow a drag.
  game.MouseMove(414, 430);
  game.RunUpdates(1);
  EXPECT_EQ(app.settings[moveSpeed], 7);
}

TEST(SettingsPanel, OneTouchFlipsTheBlurSwitchOnce) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  OpenPanelFully(game);
  ASSERT_EQ(app.settings[backgroundBlur], 3);
  game.MouseDown(320, 120);
  // Holding the touch for five updates flips the switch just once, from 3 to 8, where it reads
  // OFF; it does not toggle on every update.
  game.RunUpdates(5);
  EXPECT_EQ(app.settings[backgroundBlur], 8);
  EXPECT_NE(game.Glyphs().find("OFF"), std::string::npos);
  // The touch has to be released before a fresh tap can flip the switch again.
  game.MouseUp();
  game.RunUpdates(1);
  game.Tap(320, 120);
  EXPECT_EQ(app.settings[backgroundBlur], 3);
}

TEST(SettingsPanel, TheKeyboardSelectsAButtonAndTheSoundButtonClicksOnlyWhenTurnedOn) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  OpenPanelFully(game);
  struct Step {
    const char* name;
    int key;
    // row is the expected cursorRow after the key and sound the expected soundOn setting; for rows
    // -1, 0 and 1 the ring is drawn at x 180, 320 and 460.
    int row, sound;
    float click;  // the click's rate, or 0 for no click
  };
  const Step steps[] = {
      {"right to the sound button", kKeyCodeRight, 1, 1, 1.2f},
      {"fire turns the sound off", kKeyCodeSpace, 1, 0, 0},
      {"fire turns it on, with a click", kKeyCodeSpace, 1, 1, 1},
      {"down back to resume", kKeyCodeDown, 0, 1, 0.8f},
      {"up to end the game", kKeyCodeUp, -1, 1, 0.8f},
      {"right back to resume", kKeyCodeRight, 0, 1, 0.8f},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Taking the channel cursor before each step means the check counts only the sound this step
    // plays; every sound moves sfxChannelCursor on by one.
    const int cursor = app.sfxChannelCursor;
    HoldKey(game, step.key);
    EXPECT_EQ(app.cursorRow, step.row);
    EXPECT_EQ(app.settings[soundOn], step.sound);
    EXPECT_EQ(app.sfxChannelCursor, step.click > 0 ? cursor + 1 : cursor);
    if (step.click > 0) {
      float pitch = 0;
      // The click is read back as the pitch of the OpenAL source on the newest channel. An exact
      // comparison is used because the rates are expected to be these very literals.
      alGetSourcef(g_audioDevice->channelRecords[app.sfxChannelCursor].source, AL_PITCH, &pitch);
      EXPECT_EQ(pitch, step.click);
    }
  }
  // The ring marks the selected button; fire on resume closes the panel.
  const float ringX[] = {180, 320, 460};
  for (int row = -1; row <= 1; ++row) {
    // cursorRow is set directly, and one update later exactly one ring frame must sit at ringX[row
    // + 1].
    app.cursorRow = row;
    game.RunUpdates(1);
    int rings = 0;
    for (const DrawCommand& c : ImagesOf(game, kIconImage)) {
      if (c.frame == kRingFrame) {
        ++rings;
        EXPECT_EQ(c.x, ringX[row + 1]);
      }
    }
    EXPECT_EQ(rings, 1);
  }
  app.cursorRow = 0;
  HoldKey(game, kKeyCodeSpace);
  EXPECT_EQ(app.menuSlide, -1);
}

TEST(SettingsPanel, FireOnTheEndGameButtonActsAsItsTouch) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  OpenPanelFully(game);
  HoldKey(game, kKeyCodeUp);  // up to the end-game button
  ASSERT_EQ(app.cursorRow, -1);
  const int cursor = app.sfxChannelCursor;
  game.KeyDown(kKeyCodeSpace);
  game.RunUpdates(1);
  // A single fire update on row -1 ends the game and shuts the panel at once: the offset jumps
  // back to -64, where opening starts, and does not slide down to -40.
  EXPECT_EQ(app.shipDestroyed, 1);
  EXPECT_EQ(app.menuOpen, 0);
  EXPECT_EQ(app.menuOffset, -64);
  EXPECT_EQ(app.menuSlide, -1);
  EXPECT_EQ(app.controlLatch, 1);
  // Like the touch it stands for, it also takes the touch latch.
  EXPECT_EQ(app.touchLatch, 1);
  ASSERT_EQ(app.sfxChannelCursor, cursor + 1);
  float pitch = 0;
  alGetSourcef(g_audioDevice->channelRecords[app.sfxChannelCursor].source, AL_PITCH, &pitch);
  // The end-game click plays at pitch 0.5, lower than the 0.8 and 1.2 of the cursor moves.
  EXPECT_EQ(pitch, 0.5f);
  game.KeyUp(kKeyCodeSpace);
}

TEST(SettingsPanel, AStoredBlurOfFiveShowsAsOnAndIsStoredAsThree) {
  GameDriver game;
  // Settings only: move speed 4, blur 5, sound on, and their checksum.
  std::string settings;
  // Values are written as '|'-terminated fields, with the checksum last: the sum of index times
  // value, here 1 * 4 + 2 * 5 + 5 * 1 = 19.
  const int values[kSettingCount] = {0, 4, 5, 0, 0, 1};
  for (int value : values) settings += std::to_string(value) + "|";
  game.WriteStateFile(settings + std::to_string(1 * 4 + 2 * 5 + 5 * 1) + "|");
  StartQuietGame(game);
  c_MyApp& app = game.app();
  // The loaded 5 is kept as it is until the panel opens; opening changes it to 3, which the panel
  // shows as ON.
  ASSERT_EQ(app.settings[backgroundBlur], 5);
  HoldKey(game, kKeyCodeEscape);
  EXPECT_EQ(app.settings[backgroundBlur], 3);
  const std::string glyphs = game.Glyphs();
  EXPECT_NE(glyphs.find("ON"), std::string::npos);
  EXPECT_EQ(glyphs.find("OFF"), std::string::npos);
  game.Iconify();  // saves
  // Field 2 of the saved state is the blur, so the saved file holds 3, not 5.
  EXPECT_EQ(SplitFields(game.ReadStateFile())[2], "3");
}
