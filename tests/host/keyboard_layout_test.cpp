// Keys on a German and a French keyboard layout, pressed on a fresh virtual X server with the
// X server's own layout switched: the key codes follow the labels, the ISO key's characters
// arrive, and the real game starts and steers its menus with the keys as they are labelled.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "support/file_contents.h"
#include "support/game_on_display.h"

namespace {

// A display whose keyboard has `layout`, set before any program starts on it.
std::unique_ptr<VirtualDisplay> DisplayWithLayout(const std::string& layout) {
  auto display = std::make_unique<VirtualDisplay>();
  if (!display->Ready()) return display;
  int status = -1;
  display->Run("setxkbmap " + layout, &status);
  EXPECT_EQ(status, 0) << "setxkbmap " << layout;
  return display;
}

// The key events the event-log application received for xdotool's `keys` (key names as X
// knows them, typed where the layout has them), ending with Delete as a marker.
std::vector<std::string> KeyEventsFor(const VirtualDisplay& display,
                                      const std::vector<std::string>& keys) {
  char pattern[] = "/tmp/parvolt-events-XXXXXX";
  close(mkstemp(pattern));
  const std::string log = pattern;
  std::vector<std::string> events;
  {
    ChildProgram app({HOST_EVENT_APP}, {display.Environment(), "PARVOLT_EVENT_LOG=" + log});
    const std::string window = display.WaitForWindow(app.Pid());
    EXPECT_FALSE(window.empty()) << app.Err();
    for (const std::string& key : keys) display.Run("xdotool key --window " + window + " " + key);
    display.Run("xdotool key --window " + window + " Delete");
    WaitUntil([&] { return ReadFileBytes(log).find("key 2 46\n") != std::string::npos; }, 10.0);
  }
  std::istringstream lines(ReadFileBytes(log));
  for (std::string line; std::getline(lines, line);) {
    const bool marker = line == "key 1 46" || line == "key 3 127" || line == "key 2 46";
    if (line.rfind("key ", 0) == 0 && !marker) events.push_back(line);
  }
  unlink(log.c_str());
  return events;
}

TEST(KeyboardLayout, GermanKeysGiveTheCodesOfTheirLabelsAndTheIsoKeyTypes) {
  const auto display = DisplayWithLayout("de");
  ASSERT_TRUE(display->Ready());
  EXPECT_EQ(KeyEventsFor(*display, {"z", "y", "less", "greater", "bar"}),
            (std::vector<std::string>{
                "key 1 90", "key 3 122", "key 2 90",  // labelled Z, where a US Y is
                "key 1 89", "key 3 121", "key 2 89",  // labelled Y
                "key 3 60",                           // the ISO key: no code, its character
                "key 1 16", "key 3 62", "key 2 16",   // with shift
                "key 3 124",                          // with AltGr (which has no code either)
            }));
}

TEST(KeyboardLayout, FrenchKeysGiveTheCodesOfTheirLabels) {
  const auto display = DisplayWithLayout("fr");
  ASSERT_TRUE(display->Ready());
  EXPECT_EQ(
      KeyEventsFor(*display, {"a", "q", "w", "z", "m"}),
      (std::vector<std::string>{"key 1 65", "key 3 97", "key 2 65", "key 1 81", "key 3 113",
                                "key 2 81", "key 1 87", "key 3 119", "key 2 87", "key 1 90",
                                "key 3 122", "key 2 90", "key 1 77", "key 3 109", "key 2 77"}));
}

// The real game in a fresh working directory with the generated data.
class LabelledGame : public GameOnDisplay {
 public:
  using GameOnDisplay::GameOnDisplay;

  // The right-hand part of the window, where the title screen shows its tables, once two
  // pictures in a row agree.
  std::string SettledTablePixels() const {
    std::string previous, current = TablePixels();
    WaitUntil(
        [&] {
          previous = current;
          current = TablePixels();
          return !current.empty() && current == previous;
        },
        10.0);
    return current;
  }
  // The yellow band of the game-over overlay, which grows from the left.
  bool ShowsGameOver() const {
    const std::string pixel =
        Display().Run("import -window " + Window() + " -crop 1x1+60+216 -depth 8 rgb:-");
    if (pixel.size() != 3) return false;
    const auto red = static_cast<unsigned char>(pixel[0]);
    const auto green = static_cast<unsigned char>(pixel[1]);
    const auto blue = static_cast<unsigned char>(pixel[2]);
    return red > 90 && green > 90 && blue < 60;
  }

 private:
  std::string TablePixels() const {
    return Display().Run("import -window " + Window() + " -crop 140x360+500+40 -depth 8 rgb:-");
  }
};

TEST(KeyboardLayout, OnAGermanKeyboardTheKeyLabelledZStartsAGameAndYDoesNot) {
  const auto display = DisplayWithLayout("de");
  ASSERT_TRUE(display->Ready());
  GameFolder folder;
  LabelledGame game(*display, folder.Path());
  ASSERT_TRUE(game.HasWindow());
  const std::string title = game.SettledTablePixels();
  game.HoldKey("y");
  Pause(0.5);
  EXPECT_TRUE(game.SettledTablePixels() == title) << "the key labelled Y started a game";
  game.HoldKey("z");
  Pause(0.5);
  EXPECT_FALSE(game.SettledTablePixels() == title) << "the key labelled Z started no game";
}

TEST(KeyboardLayout, OnAFrenchKeyboardTheKeyLabelledAMovesLeftInTheSettingsPanel) {
  const auto display = DisplayWithLayout("fr");
  ASSERT_TRUE(display->Ready());
  GameFolder folder;
  LabelledGame game(*display, folder.Path());
  ASSERT_TRUE(game.HasWindow());
  game.SettledTablePixels();
  game.HoldKey("space");
  // The panel opens on its resume button. The key labelled Q (where a US A is) does not move
  // left to the end-game button, so the fire key resumes the game.
  game.HoldKey("Escape");
  Pause(0.6);
  game.HoldKey("q");
  game.HoldKey("space");
  Pause(0.5);
  EXPECT_FALSE(game.ShowsGameOver()) << "the key labelled Q moved left";
  // The key labelled A moves left to the end-game button, and fire ends the game.
  game.HoldKey("Escape");
  Pause(0.6);
  game.HoldKey("a");
  game.HoldKey("space");
  Pause(0.3);
  EXPECT_TRUE(game.ShowsGameOver()) << "the key labelled A did not move left";
}

}  // namespace
