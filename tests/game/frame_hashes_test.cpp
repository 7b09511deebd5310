// Every frame of a scripted session, pixel for pixel: the real game on a real OpenGL context (a
// hidden window on the test's X server) goes through loading, the title screen with its
// slide-in, the credits, a game steered by drags with explosions, the settings panel with the
// blur switched off and on again, the game over and the title once more. After each frame the
// picture is read back and hashed, and so is the draw-command list the frame replayed; both
// series must equal the ones kept in tests/game/frame_hashes/.
//
// The kept hashes hold the renderer and the game to what they drew when the hashes were
// recorded: a change that is meant to leave the picture alone (a faster way to draw the same
// pixels, a reorganised update that builds the same list) must pass unchanged. Re-record them
// only for a change that is meant to alter what is drawn (new art, a layout or game-rule
// change), and look at the changed frames before committing the new files:
//   cd build && PARVOLT_RECORD_FRAME_HASHES=1 ALSOFT_DRIVERS=null
//     xvfb-run -a -s "-screen 0 1920x1080x24" tests/game/frame_hash_tests
// (one command line).
// The pixel hashes are those of one OpenGL driver (named in the files); on another the test is
// skipped, since rasterisation rules leave drivers some freedom.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "framework/app_globals.h"
#include "game/game_ids.h"
#include "graphics/graphics_context.h"
#include "host/key_code_numbers.h"
#include "host/numeric.h"
#include "support/game_driver.h"
#include "support/hidden_window.h"
#include "support/play_session.h"

namespace {

constexpr int kFireKey = kKeyCodeSpace;
constexpr int kBackKey = kKeyCodeEscape;

// FNV-1a over 32-bit words: cheap enough for a full picture per frame and fixed here, since the
// kept files depend on it.
class Hash {
 public:
  void Add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
      const std::uint32_t word =
          p[i] | p[i + 1] << 8 | p[i + 2] << 16 | static_cast<std::uint32_t>(p[i + 3]) << 24;
      value = (value ^ word) * 0x100000001B3ull;
    }
  }
  std::uint64_t value = 0xCBF29CE484222325ull;
};

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// A picture read back from OpenGL (0xAARRGGBB, top row first) as an opaque PNG.
void WritePng(const std::string& path, const std::vector<int>& pixels, int width, int height) {
  std::vector<unsigned char> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const int value : pixels) {
    const auto pixel = static_cast<std::uint32_t>(value);
    rgb.push_back(static_cast<unsigned char>(pixel >> 16));
    rgb.push_back(static_cast<unsigned char>(pixel >> 8));
    rgb.push_back(static_cast<unsigned char>(pixel));
  }
  stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3);
}

// The game, hashing each frame it renders and the list that frame replayed. A frame's picture
// is read once the frame is over: as the buffer swap left it in the back buffer (this driver
// keeps it), at the start of the next frame before anything is drawn, and after the last
// frame by HashLastPicture. Reading it through the renderer inside the frame would make the
// renderer draw it then, which is not what it does in the game. The first picture that
// differs from the kept series is written out, to look at.
class HashingGame : public c_MyApp {
 public:
  int HandleRender() override {
    if (framesRendered > 0) HashPicture();
    c_MyApp::HandleRender();
    ++framesRendered;
    // The backdrop the list starts with, its length and its commands.
    Hash list;
    const float backdrop[4] = {clearRed, clearGreen, clearBlue, clearAlpha};
    list.Add(backdrop, sizeof backdrop);
    list.Add(&drawListLength, sizeof drawListLength);
    list.Add(drawList, sizeof(float) * static_cast<std::size_t>(drawListLength));
    listHashes.push_back(Hex(list.value));
    return 0;
  }

  void HashLastPicture() {
    if (framesRendered > static_cast<int>(pictureHashes.size())) HashPicture();
  }

  std::vector<int> pixels;
  std::vector<std::string> pictureHashes;
  std::vector<std::string> listHashes;
  std::vector<std::string> expectedPictures;
  std::string differencePrefix;
  bool wroteDifference = false;

 private:
  // The back buffer as 0xAARRGGBB values, top row first.
  void HashPicture() {
    const int width = g_graphicsDevice->BackbufferWidth();
    const int height = g_graphicsDevice->BackbufferHeight();
    const std::size_t rowLength = ToSize(width);
    rows.resize(rowLength * ToSize(height));
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    pixels.resize(rows.size());
    for (int y = 0; y < height; ++y) {
      std::copy_n(&rows[ToSize(height - 1 - y) * rowLength], width, &pixels[ToSize(y) * rowLength]);
    }
    Hash picture;
    picture.Add(pixels.data(), pixels.size() * sizeof(int));
    const std::size_t frame = pictureHashes.size();
    pictureHashes.push_back(Hex(picture.value));
    if (!wroteDifference && frame < expectedPictures.size() &&
        expectedPictures[frame] != pictureHashes.back()) {
      WritePng(differencePrefix + std::to_string(frame) + ".png", pixels, width, height);
      wroteDifference = true;
    }
  }

  int framesRendered = 0;
  std::vector<int> rows;  // the read-back, bottom row first; kept to spare a frame's allocation
};

std::string RendererName() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
}

struct KeptHashes {
  std::string renderer;
  std::vector<std::string> hashes;
};

KeptHashes ReadHashes(const std::string& path) {
  KeptHashes kept;
  std::ifstream in(path);
  std::string line;
  const std::string rendererTag = "# renderer: ";
  while (std::getline(in, line)) {
    if (line.rfind(rendererTag, 0) == 0) kept.renderer = line.substr(rendererTag.size());
    if (!line.empty() && line[0] != '#') kept.hashes.push_back(line);
  }
  return kept;
}

void WriteHashes(const std::string& path, const std::string& what, const std::string& renderer,
                 const std::vector<std::string>& hashes) {
  std::ofstream out(path);
  out << "# " << what << ", one line per frame of the session in frame_hashes_test.cpp\n";
  out << "# renderer: " << renderer << "\n";
  for (const std::string& hash : hashes) out << hash << "\n";
}

// Where the series first differ, and how many frames differ.
std::string Differences(const std::vector<std::string>& kept, const std::vector<std::string>& now) {
  std::ostringstream text;
  if (kept.size() != now.size()) {
    text << kept.size() << " frames kept, " << now.size() << " drawn; ";
  }
  int first = -1, count = 0;
  for (std::size_t i = 0; i < std::min(kept.size(), now.size()); ++i) {
    if (kept[i] == now[i]) continue;
    if (first < 0) first = static_cast<int>(i);
    ++count;
  }
  if (count > 0) text << count << " frames differ, the first is frame " << first;
  return text.str();
}

class FrameHashes : public testing::Test {
 protected:
  void TearDown() override {
    game.reset();
    if (window) glfwDestroyWindow(window);
    // GLFW stays initialised until the process ends (see the replay test).
  }

  // `driverSays` is what the platform reports about the back buffer after a swap, which decides
  // whether the renderer copies the previous frame.
  void StartGame(const std::string& name, int width, int height, BackBufferAfterSwap driverSays) {
    const std::string folder = std::string(PARVOLT_SOURCE_DIR) + "/tests/game/frame_hashes/";
    pixelsFile = folder + name + "-pixels.txt";
    listsFile = folder + name + "-draw-lists.txt";
    window = OpenHiddenWindow(
        {.width = width, .height = height, .title = "frame hashes", .colourOnly = true});
    ASSERT_NE(window, nullptr) << "no display";
    game = std::make_unique<GameDriver>(
        GameDriverOptions{.withData = true, .window = window, .createApp = [this] {
                            return app = new HashingGame();
                          }});
    // The driver's global initialisation has seeded the random numbers with 1234.
    game->platform().backBufferAfterSwap = driverSays;
    app->expectedPictures = ReadHashes(pixelsFile).hashes;
    app->differencePrefix = std::string(PARVOLT_BINARY_DIR) + "/frame-hashes-" + name + "-frame-";
  }

  float Pixels(float units) const { return game->ToPixels(units); }

  // One drag step per update: the pointer sweeps to and fro so the ship crosses the column.
  void PlayWithDrags(int updates) {
    game->MouseDown(Pixels(g_screenWidth / 2), Pixels(g_screenHeight * 0.75f));
    for (int i = 0; i < updates && app->gameState == kPlayingState; ++i) {
      const float step = std::round(6 * std::sin(static_cast<float>(dragStep++) / 25));
      pointerX += step;
      game->MouseMove(Pixels(g_screenWidth / 2) + pointerX, Pixels(g_screenHeight * 0.75f));
      game->RunUpdates(1);
      sparksSeen += LiveRecords(app->sparks);
    }
    game->MouseUp();
  }

  // The panel slides open, the blur switch is touched, and the panel slides shut again.
  void FlipBlurInThePanel() {
    HoldKey(*game, kBackKey);
    game->RunUpdates(14);
    game->Tap(Pixels(g_screenWidth / 2), Pixels(120));
    game->RunUpdates(10);
    HoldKey(*game, kBackKey);
    game->RunUpdates(14);
  }

  void RunSession() {
    game->Start();
    game->FinishLoading();
    game->RunUpdates(60);  // the title slides in and rests
    // The credits open from the studio logo and close on a touch.
    game->Tap(Pixels(g_screenWidth - 70), Pixels(g_screenHeight - 40));
    ASSERT_EQ(app->creditsOpen, 1);
    game->RunUpdates(120);
    game->Tap(Pixels(100), Pixels(100));
    game->RunUpdates(40);
    ASSERT_EQ(app->creditsOpen, 0);

    HoldKey(*game, kFireKey);
    ASSERT_EQ(app->gameState, kPlayingState);
    PlayWithDrags(300);  // blur on
    FlipBlurInThePanel();
    ASSERT_EQ(app->settings[backgroundBlur], 8);
    PlayWithDrags(200);  // blur off
    FlipBlurInThePanel();
    ASSERT_EQ(app->settings[backgroundBlur], 3);
    // The next loss of energy ends the game.
    app->energy = 0;
    for (int round = 0; round < 40 && app->gameState == kPlayingState; ++round) PlayWithDrags(50);
    ASSERT_NE(app->gameState, kPlayingState) << "the game did not end";
    ASSERT_GT(sparksSeen, 0) << "no explosions";
    game->RunUpdates(120);  // the overlay, the tables and the title again
    ASSERT_EQ(app->gameState, kTitleState);
    app->HashLastPicture();
  }

  void CompareWithKept() {
    const std::string renderer = RendererName();
    if (std::getenv("PARVOLT_RECORD_FRAME_HASHES")) {
      WriteHashes(pixelsFile, "Pixel hashes", renderer, app->pictureHashes);
      WriteHashes(listsFile, "Draw-command list hashes", renderer, app->listHashes);
      GTEST_SKIP() << "recorded " << app->pictureHashes.size() << " frames";
    }
    const KeptHashes lists = ReadHashes(listsFile);
    ASSERT_FALSE(lists.hashes.empty()) << "no hashes in " << listsFile;
    EXPECT_TRUE(app->listHashes == lists.hashes)
        << "draw-command lists: " << Differences(lists.hashes, app->listHashes);
    const KeptHashes pictures = ReadHashes(pixelsFile);
    if (pictures.renderer != renderer) {
      GTEST_SKIP() << "pixel hashes were recorded on " << pictures.renderer << ", not " << renderer;
    }
    EXPECT_TRUE(app->pictureHashes == pictures.hashes)
        << "pictures: " << Differences(pictures.hashes, app->pictureHashes)
        << " (the first differing picture is in " << app->differencePrefix << "N.png)";
  }

  std::string pixelsFile;
  std::string listsFile;
  GLFWwindow* window = nullptr;
  std::unique_ptr<GameDriver> game;
  HashingGame* app = nullptr;
  float pointerX = 0;
  int dragStep = 0;
  int sparksSeen = 0;  // live spark records, summed over the updates of the game
};

}  // namespace

// The driver says the back buffer is lost after a swap: the previous frame is copied and drawn
// back under every play frame.
TEST_F(FrameHashes, SessionAt640By480CopyingThePreviousFrame) {
  StartGame("640x480", 640, 480, BackBufferAfterSwap::kLost);
  RunSession();
  EXPECT_GT(g_graphicsDevice->CopiedPixelCount(), 0);
  EXPECT_EQ(g_graphicsDevice->RepeatedFrameCount(), 0);
  CompareWithKept();
}

// The driver does not say, as on this machine: the renderer finds out that the back buffer is
// kept, copying only until then.
TEST_F(FrameHashes, SessionAt640By480FindingOutWhatTheSwapKeeps) {
  StartGame("640x480", 640, 480, BackBufferAfterSwap::kUnknown);
  RunSession();
  EXPECT_EQ(g_graphicsDevice->BackBufferVerdict(), BackBufferAfterSwap::kKept);
  // The title at rest repeats its frames, which are then not drawn.
  EXPECT_GT(g_graphicsDevice->RepeatedFrameCount(), 20);
  CompareWithKept();
}

// Another scale and the normal-detail pictures, with the logical screen shorter than the
// design; the driver says the back buffer is kept, so nothing is ever copied.
TEST_F(FrameHashes, SessionAt600By400KeepingTheBackBuffer) {
  StartGame("600x400", 600, 400, BackBufferAfterSwap::kKept);
  RunSession();
  EXPECT_EQ(g_graphicsDevice->CopiedPixelCount(), 0);
  EXPECT_GT(g_graphicsDevice->RepeatedFrameCount(), 20);
  CompareWithKept();
}
