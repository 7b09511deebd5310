// The real binaries under a fresh virtual X server, as a player would start them: the window's
// title, size, place and resizability; no display; the close button; keys through GLFW; an
// iconify under a window manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "support/file_contents.h"
#include "support/process.h"
#include "support/x_display.h"

namespace {

// The event-log application on its own display, logging into a temporary file.
class EventLogRun : public testing::Test {
 protected:
  // Starts the event-log application on a new display and waits for its window and its first
  // "update" line, so each test begins with the loop already running.
  void Start(VirtualDisplay::Manager manager) {
    display = std::make_unique<VirtualDisplay>(manager);
    ASSERT_TRUE(display->Ready());
    char pattern[] = "/tmp/parvolt-events-XXXXXX";
    // mkstemp creates the file under the pattern's new name; only that name is kept, for the
    // application to write its log into.
    close(mkstemp(pattern));
    logPath = pattern;
    app = std::make_unique<ChildProgram>(
        std::vector<std::string>{HOST_EVENT_APP},
        std::vector<std::string>{display->Environment(), "PARVOLT_EVENT_LOG=" + logPath});
    window = display->WaitForWindow(app->Pid());
    ASSERT_FALSE(window.empty()) << app->Err();
    ASSERT_TRUE(WaitForEntry("update"));
  }
  // The program is released before its display, and the log is removed only if Start got far
  // enough to name it.
  void TearDown() override {
    app.reset();
    display.reset();
    if (!logPath.empty()) unlink(logPath.c_str());
  }

  // The log without the per-update and per-frame lines.
  std::vector<std::string> Events() const {
    // Update and render lines are dropped so comparisons see only input and lifecycle entries.
    std::vector<std::string> events;
    std::istringstream lines(ReadFileBytes(logPath));
    for (std::string line; std::getline(lines, line);) {
      if (line != "update" && line != "render") events.push_back(line);
    }
    return events;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> all;
    std::istringstream lines(ReadFileBytes(logPath));
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    return all;
  }
  // Re-reads the whole log on each try until `entry` appears at least `count` times, with 10.0 as
  // WaitUntil's limit.
  bool WaitForEntry(const std::string& entry, int count = 1) const {
    return WaitUntil(
        [&] {
          const std::vector<std::string> lines = Lines();
          return std::count(lines.begin(), lines.end(), entry) >= count;
        },
        10.0);
  }

  std::unique_ptr<VirtualDisplay> display;
  std::unique_ptr<ChildProgram> app;
  std::string window;
  std::string logPath;
};

}  // namespace

TEST(GameWindow, OpensResizable640x480TitledParvoltAndCentred) {
  VirtualDisplay display;
  ASSERT_TRUE(display.Ready());
  // The game is given arguments it must not react to; it still opens its window and prints
  // nothing.
  ChildProgram game({PARVOLT_GAME, "--ignored", "-x"}, {display.Environment()});
  const std::string window = display.WaitForWindow(game.Pid());
  ASSERT_FALSE(window.empty()) << game.Out() << game.Err();
  const std::string info = display.Run("xwininfo -id " + window);
  EXPECT_NE(info.find("Absolute upper-left X:  640\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Absolute upper-left Y:  300\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Width: 640\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 480\n"), std::string::npos) << info;
  const std::string properties = display.Run("xprop -id " + window + " WM_NAME WM_NORMAL_HINTS");
  EXPECT_NE(properties.find("WM_NAME(STRING) = \"Parvolt\""), std::string::npos) << properties;
  // A fixed-size window announces equal minimum and maximum sizes.
  EXPECT_EQ(properties.find("maximum size"), std::string::npos) << properties;
  // Still running with nothing on standard output: opening the window wrote no diagnostic lines.
  EXPECT_TRUE(game.Running());
  EXPECT_EQ(game.Out(), "");
}

// The number after `label` in `text`, or -1.
int NumberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  // atoi skips the spaces after the label, so "Absolute upper-left X:  640" gives 640; a missing
  // label gives -1.
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

// Under a window manager xwininfo reports the client area; subtracting the left and top frame
// extents gives the frame's outer corner, which must be at 640, 300. With a 20-pixel title bar the
// client's Y is 320.
TEST(GameWindow, UnderAWindowManagerTheOuterFrameIsCentred) {
  VirtualDisplay display(VirtualDisplay::kWithWindowManager);
  ASSERT_TRUE(display.Ready());
  ChildProgram game({PARVOLT_GAME}, {display.Environment()});
  const std::string window = display.WaitForWindow(game.Pid());
  ASSERT_FALSE(window.empty()) << game.Out() << game.Err();
  const std::string info = display.Run("xwininfo -id " + window);
  // Left, right, top, bottom.
  const std::string extents = display.Run("xprop -id " + window + " _NET_FRAME_EXTENTS");
  ASSERT_NE(extents.find(" = "), std::string::npos) << extents;
  int left = -1, top = -1;
  // %*d skips the right extent, so exactly two numbers, left and top, are stored.
  ASSERT_EQ(std::sscanf(extents.c_str() + extents.find(" = ") + 3, "%d, %*d, %d", &left, &top), 2);
  EXPECT_GT(top, 0) << "the window manager gives the window a title bar";
  EXPECT_EQ(NumberAfter(info, "Absolute upper-left X:") - left, 640) << info << extents;
  EXPECT_EQ(NumberAfter(info, "Absolute upper-left Y:") - top, 300) << info << extents;
  EXPECT_NE(info.find("Width: 640\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Height: 480\n"), std::string::npos) << info;
}

TEST(GameWindow, WithoutADisplayStartUpFails) {
  ChildProgram game({PARVOLT_GAME}, {"-DISPLAY", "-WAYLAND_DISPLAY"});
  // A failed start exits with 255 and writes its reason to standard output, not standard error.
  EXPECT_EQ(game.WaitExit(20.0), 255);
  EXPECT_EQ(game.Out(), "glfwInit failed\n");
  EXPECT_EQ(game.Err(), "");
}

TEST(GameWindow, WithoutOpenGLTheWindowCannotOpen) {
  // The X server runs without the GLX extension, so startup passes glfwInit and fails when the
  // window opens, with its own line.
  VirtualDisplay display(VirtualDisplay::kNoWindowManager, {"-extension", "GLX"});
  ASSERT_TRUE(display.Ready());
  ChildProgram game({PARVOLT_GAME}, {display.Environment()});
  EXPECT_EQ(game.WaitExit(20.0), 255);
  EXPECT_EQ(game.Out(), "glfwOpenWindow failed\n");
  EXPECT_EQ(game.Err(), "");
}

TEST_F(EventLogRun, TheCloseButtonIsOnlyAKeyPairAndTheApplicationDecidesToQuit) {
  Start(VirtualDisplay::kNoWindowManager);
  // Taking the events before the close request lets the final comparison catch any entry beyond
  // the pair.
  std::vector<std::string> expected = Events();
  display->RequestClose(window);
  ASSERT_TRUE(WaitForEntry("key 2 432"));
  // The window stays open and the loop goes on.
  const size_t linesAfterClose = Lines().size();
  // More than ten new lines after the pair show the loop kept running after the request.
  ASSERT_TRUE(WaitUntil([&] { return Lines().size() > linesAfterClose + 10; }, 10.0));
  EXPECT_TRUE(app->Running());
  int status = -1;
  display->Run("xwininfo -id " + window, &status);
  EXPECT_EQ(status, 0) << "the window still exists";
  expected.insert(expected.end(), {"key 1 432", "key 2 432"});
  EXPECT_EQ(Events(), expected) << "the pair and nothing else";

  // The application quits on the second request, through the empty error: silently, status 0.
  display->RequestClose(window);
  EXPECT_EQ(app->WaitExit(10.0), 0);
  EXPECT_EQ(app->Out(), "");
  EXPECT_EQ(app->Err(), "");
}

TEST_F(EventLogRun, KeysArriveMappedWithTheirCharacters) {
  Start(VirtualDisplay::kNoWindowManager);
  // Keypad plus (which types "+") and Alt give nothing; the last key marks the end.
  for (const char* key : {"Prior", "KP_Add", "Alt_L", "a", "Delete"}) {
    display->Run(std::string("xdotool key --window ") + window + " " + key);
  }
  ASSERT_TRUE(WaitForEntry("key 2 46"));
  std::vector<std::string> keys;
  for (const std::string& event : Events()) {
    if (event.rfind("key ", 0) == 0) keys.push_back(event);
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"key 1 33", "key 3 65569", "key 2 33", "key 1 65", "key 3 97",
                                      "key 2 65", "key 1 46", "key 3 127", "key 2 46"}));
}

TEST_F(EventLogRun, IconifySuspendsOnceAndTheRestoreResumesWithAnUpdate) {
  Start(VirtualDisplay::kWithWindowManager);
  // Minimizing needs the window manager, which is why this run starts with one.
  display->Run("xdotool windowminimize --sync " + window);
  ASSERT_TRUE(WaitForEntry("suspend"));
  // Half a second iconified gives a loop that kept running time to log updates or frames before
  // the restore.
  usleep(500 * 1000);
  display->Run("xdotool windowactivate --sync " + window);
  ASSERT_TRUE(WaitForEntry("resume"));
  ASSERT_TRUE(WaitForEntry("update", 5));

  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "suspend"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "resume"), 1);
  const auto suspend = std::find(lines.begin(), lines.end(), "suspend");
  const auto resume = std::find(lines.begin(), lines.end(), "resume");
  // Everything logged from the suspend up to the resume must be free of updates and frames.
  for (auto line = suspend; line != resume; ++line) {
    EXPECT_NE(*line, "update");
    EXPECT_NE(*line, "render") << "no frame while iconified";
  }
  // The resume must not be the last line, so the line after it can be checked.
  ASSERT_NE(resume + 1, lines.end());
  EXPECT_EQ(*(resume + 1), "update") << "the first pass after the resume updates at once";
}
