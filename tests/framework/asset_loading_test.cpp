// Start-up and asset loading: 25 updates of loading screens, the file names and frame sizes
// of each detail level, the sound file names, the reload after a size change, and a title
// screen reached without any data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "framework/app_globals.h"
#include "game/game_ids.h"
#include "support/data_files.h"
#include "support/game_driver.h"

namespace {

int Count(const std::vector<DrawCommand>& list, bool (DrawCommand::*kind)() const) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [&](const DrawCommand& c) { return (c.*kind)(); }));
}

}  // namespace

TEST(AssetLoading, TakesTwentyFiveUpdatesEachShowingTheLoadingScreen) {
  GameDriver game;
  game.Start();
  EXPECT_EQ(game.app().loadStep, 1);
  for (int update = 1; update <= 25; ++update) {
    SCOPED_TRACE(update);
    game.RunUpdates(1);
    EXPECT_EQ(game.app().loadStep, update < 25 ? update + 1 : 0);
    EXPECT_EQ(game.app().spinnerAngle, 16 * update);
    const std::vector<DrawCommand> list = game.DrawCommands();
    EXPECT_EQ(list.size(), 25u);
    EXPECT_EQ(Count(list, &DrawCommand::IsOval), 23);
    EXPECT_EQ(Count(list, &DrawCommand::IsRect), 1);
    EXPECT_TRUE(list[13].IsImage(93));  // the logo between the two rings of dots
    EXPECT_EQ(game.app().clearBlue, 80);
  }
  game.RunUpdates(1);
  EXPECT_EQ(game.app().gameState, kTitleState);
  EXPECT_TRUE(game.DrawCommands().front().IsImage(99));  // the title screen's backdrop
}

TEST(AssetLoading, TheLoadingScreenTurnsTwoRingsOfDotsAroundTheLogo) {
  struct Case {
    float width, height;
    float radius;  // a quarter of the smaller side, that side cut to whole units first
  };
  // Sides that are no multiple of 4 put the dots at a fractional radius.
  const Case cases[] = {{640, 480, 120},
                        {640, 481, 120.25f},
                        {640, 482.7f, 120.5f},
                        {643, 999, 160.75f},
                        {1203.5f, 480, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    GameDriver game;
    game.Start();
    c_MyApp& app = game.app();
    app.spinnerAngle = 96;
    g_screenWidth = c.width;
    g_screenHeight = c.height;
    app.DrawLoadingScreen();
    EXPECT_EQ(app.spinnerAngle, 112);
    EXPECT_EQ(app.clearRed, 40);
    EXPECT_EQ(app.clearBlue, 80);
    EXPECT_EQ(app.clearAlpha, 1);
    const std::vector<DrawCommand> list = game.DrawCommands();
    ASSERT_EQ(list.size(), 25u);
    const float centreX = c.width / 2;
    const float centreY = c.height / 2;
    // Light dots from list[0], dark dots from list[14]; alpha grows with i, so the brightest dot
    // leads the turn, and the light ring runs half a turn ahead of the dark one.
    for (int ring = 0; ring < 2; ++ring) {
      for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(testing::Message() << "ring " << ring << " dot " << i);
        const DrawCommand& dot = list[static_cast<size_t>(ring == 0 ? i : 14 + i)];
        const double theta = (112 + 16 * i + (ring == 0 ? 180 : 0)) * std::numbers::pi / 180;
        ASSERT_TRUE(dot.IsOval());
        EXPECT_NEAR(dot.x, centreX + c.radius * std::sin(theta), 1e-3);
        EXPECT_NEAR(dot.y, centreY - c.radius * std::cos(theta), 1e-3);
        EXPECT_EQ(dot.width, 8);
        EXPECT_EQ(dot.height, 8);
        EXPECT_EQ(dot.red, ring == 0 ? 250 : 50);
        EXPECT_EQ(dot.blue, ring == 0 ? 250 : 50);
        EXPECT_FLOAT_EQ(dot.alpha, static_cast<float>(i) / 10);
      }
    }
    const float size = std::trunc(std::min(c.width, c.height));
    const DrawCommand& disc = list[11];
    EXPECT_TRUE(disc.IsOval());
    EXPECT_FLOAT_EQ(disc.x, centreX);
    EXPECT_FLOAT_EQ(disc.width, 0.3f * size);
    EXPECT_EQ(disc.green, 255);
    EXPECT_EQ(disc.blue, 0);
    EXPECT_FLOAT_EQ(disc.alpha, 0.8f);
    const DrawCommand& band = list[12];
    EXPECT_TRUE(band.IsRect());
    EXPECT_EQ(band.x, 0);
    EXPECT_FLOAT_EQ(band.y, 0.4f * c.height);
    EXPECT_FLOAT_EQ(band.width, c.width);
    EXPECT_FLOAT_EQ(band.height, 0.2f * c.height);
    EXPECT_EQ(band.green, 160);
    EXPECT_FLOAT_EQ(band.alpha, 0.7f);
    const DrawCommand& logo = list[13];
    EXPECT_TRUE(logo.IsImage(93));
    EXPECT_FLOAT_EQ(logo.y, 0.48f * c.height);
    EXPECT_EQ(logo.width, 1);  // the draw state is reset: scale 1, white, opaque
    EXPECT_EQ(logo.red, 255);
    EXPECT_EQ(logo.alpha, 1);
  }
}

TEST(AssetLoading, TheDetailLevelPicksTheFilesAndTheirFrameSizes) {
  struct Case {
    int width, height;
    int hdLevel;
    const char* suffix;
    float imageScale;
  };
  const Case cases[] = {
      {600, 480, 1, "", 1},
      {640, 480, 2, "-hd", 0.5f},
      {1280, 1024, 4, "-hd2", 0.25f},
      {480, 1231, 4, "-hd2", 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    GameDriver game({.width = c.width, .height = c.height});
    const int cell = 16 * c.hdLevel;
    // Only the files of this level exist: a file of another level would stay unloaded.
    WritePicture(std::string("ship") + c.suffix + ".png", cell, cell);
    WritePicture(std::string("fonts/editundo") + c.suffix + ".png", cell * 128, cell);
    game.Start();
    EXPECT_EQ(game.FinishLoading(), 25);
    const c_MyApp& app = game.app();
    EXPECT_EQ(app.hdLevel, c.hdLevel);
    EXPECT_EQ(app.imageScale, c.imageScale);
    ASSERT_TRUE(app.images[kShipImage]);
    EXPECT_EQ(app.images[kShipImage]->width, cell);
    EXPECT_EQ(ImageFrameWidth(app, kShipImage), cell);
    EXPECT_EQ(ImageFrameHeight(app, kShipImage), cell);
    EXPECT_EQ(ImageFrameCount(app, kShipImage), 1);
    ASSERT_TRUE(app.images[kFontImage]);
    EXPECT_EQ(app.images[kFontImage]->width, cell);
    EXPECT_EQ(app.images[kFontImage]->frames.size(), 128u);
    // The font's advance and line height stay in game units.
    EXPECT_EQ(ImageFrameWidth(app, kFontImage), 7);
    EXPECT_EQ(ImageFrameHeight(app, kFontImage), 10);
    EXPECT_EQ(ImageFrameCount(app, kFontImage), 128);
    EXPECT_EQ(app.fontImageId, kFontImage);
    EXPECT_FALSE(app.images[kBackdropImage]);
  }
}

TEST(AssetLoading, SoundsAreReadFromThreeDigitFileNames) {
  GameDriver game;
  WriteSound("sfx/007.wav");
  WriteSound("sfx/095.wav");
  WriteSound("sfx/1.wav");
  game.Start();
  game.FinishLoading();
  EXPECT_TRUE(game.app().sounds[7]);
  EXPECT_TRUE(game.app().sounds[95]);
  EXPECT_FALSE(game.app().sounds[1]);
}

TEST(AssetLoading, ASizeChangeReloadsEverythingAtTheNewDetailLevel) {
  GameDriver game({.withData = true});
  game.Start();
  game.FinishLoading();
  ASSERT_TRUE(game.app().images[kBackdropImage]);
  EXPECT_EQ(game.app().images[kBackdropImage]->width, 512);
  game.RunUpdates(10);
  const int slide = game.app().titleSlide;
  EXPECT_EQ(slide, -22);

  game.Resize(1280, 1024);
  game.Render();
  EXPECT_EQ(game.FinishLoading(), 25);
  EXPECT_EQ(game.app().hdLevel, 4);
  EXPECT_EQ(game.app().images[kBackdropImage]->width, 1024);
  EXPECT_EQ(game.app().images[kShipImage]->width, 64);
  // The title screen waited while loading and carries on where it was.
  EXPECT_EQ(game.app().gameState, kTitleState);
  EXPECT_EQ(game.app().titleSlide, slide);
  game.RunUpdates(1);
  EXPECT_TRUE(game.DrawCommands().front().IsImage(kBackdropImage));
}

TEST(AssetLoading, EveryDataFileMissingStillReachesTheTitleScreen) {
  GameDriver game;
  game.Start();
  EXPECT_EQ(game.FinishLoading(), 25);
  game.RunUpdates(10);
  EXPECT_EQ(game.app().gameState, kTitleState);
  for (const Ref<c_Image>& image : game.app().images) EXPECT_FALSE(image);
  for (const Ref<c_Sound>& sound : game.app().sounds) EXPECT_FALSE(sound);
  EXPECT_TRUE(game.DrawCommands().front().IsImage(99));
}
