// The update driver: a fresh working directory, the host over the scripted platform, the real
// application and devices, and helpers that feed input and read the draw-command list.
#include "support/game_driver.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "audio/audio_engine.h"
#include "framework/app_globals.h"
#include "framework/asset_table.h"
#include "framework/draw_list.h"
#include "graphics/graphics_context.h"
#include "support/file_contents.h"
#include "support/hidden_window.h"

namespace {

// The clock step for one update: Update adds it to the platform clock before each dispatch, so 60
// updates move the clock by exactly one second.
constexpr double kUpdatePeriod = 1.0 / 60;
// Updates allowed for one loading sequence before FinishLoading gives up.
constexpr int kLoadingLimit = 100;
// The button index sent with mouse down and up events; move events send -1 instead.
constexpr int kMouseLeft = 0;
// The saved-state file name, relative to the working directory; the file helpers join it to
// workDir so they address the same file the game writes.
constexpr const char* kStateFile = ".vindlestate";

// mkdtemp fills in the six X's in place and creates the directory, so the filled pattern is the
// new path; on failure it throws before the constructor changes directory.
std::string MakeWorkDir() {
  char pattern[] = "/tmp/parvolt-game-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("cannot create a temporary directory");
  return pattern;
}

}  // namespace

// Font frames count up from kFontFirstCode, so frame 0 is that code and frame 5 is the character
// five codes above it.
char DrawCommand::Character() const {
  return static_cast<char>(frame + assets::kFontFirstCode);
}

// The order matters: the working directory changes before the globals and the application exist,
// so any relative file the game opens lands in the temporary directory, and the framebuffer size
// is set before the first frame reads it.
GameDriver::GameDriver(GameDriverOptions driverOptions)
    : options(std::move(driverOptions)), workDir(MakeWorkDir()) {
  previousDir = std::filesystem::current_path().string();
  std::filesystem::current_path(workDir);
  if (options.withData) {
    std::filesystem::create_directory_symlink(std::string(PARVOLT_BINARY_DIR) + "/data",
                                              workDir + "/data");
  }
  UseFramebuffer();
  InitAppGlobals();
  application = options.createApp ? options.createApp() : new c_MyApp();
}

// The options' size is set first; with a window, DrawIntoWindow then overwrites it with the
// window's real framebuffer size and routes buffer swaps to that window.
void GameDriver::UseFramebuffer() {
  fakePlatform.framebufferSize = {options.width, options.height};
  if (options.window) DrawIntoWindow(fakePlatform, options.window);
}

// The previous directory is restored before the removal so the process does not stay in a deleted
// directory; the error_code overload keeps a failed removal from throwing out of the destructor.
GameDriver::~GameDriver() {
  // The next driver of the process opens a device of its own.
  if (g_audioDevice) g_audioDevice->CloseDevice();
  std::filesystem::current_path(previousDir);
  std::error_code ignored;
  std::filesystem::remove_all(workDir, ignored);
}

void GameDriver::Start() {
  gameHost.DispatchStart();
  gameHost.DispatchRender();
}

// The clock moves before the dispatch, so the update sees one period elapsed since the last one.
void GameDriver::Update() {
  fakePlatform.now += kUpdatePeriod;
  gameHost.DispatchUpdate();
}

void GameDriver::Render() {
  // The loop draws nothing while the window is iconified.
  if (!fakePlatform.iconified) gameHost.DispatchRender();
}

void GameDriver::RunUpdates(int count) {
  for (int i = 0; i < count; ++i) {
    Update();
    Render();
  }
}

// If loadStep is already 0 this returns 0 without running anything; a sequence that never ends
// stops at kLoadingLimit and returns 100, which a test can check for.
int GameDriver::FinishLoading() {
  int updates = 0;
  while (app().loadStep > 0 && updates < kLoadingLimit) {
    RunUpdates(1);
    ++updates;
  }
  return updates;
}

void GameDriver::ReachTitleScreen() {
  Start();
  FinishLoading();
  RunUpdates(32);
}

void GameDriver::StartGame() {
  Start();
  FinishLoading();
  RunUpdates(1);
  KeyDown(kKeyCodeSpace);
  RunUpdates(1);
  KeyUp(kKeyCodeSpace);
  RunUpdates(1);
}

void GameDriver::KeyDown(int code) {
  gameHost.DispatchKey(kEventKeyDown, code);
}

void GameDriver::KeyUp(int code) {
  gameHost.DispatchKey(kEventKeyUp, code);
}

void GameDriver::PressKey(int code) {
  KeyDown(code);
  KeyUp(code);
}

// The position is kept so MouseUp can release the button where the pointer last was.
void GameDriver::MouseMove(float x, float y) {
  pointerX = x;
  pointerY = y;
  gameHost.DispatchMouse(kEventMouseMove, -1, x, y);
}

void GameDriver::MouseDown(float x, float y) {
  MouseMove(x, y);
  gameHost.DispatchMouse(kEventMouseDown, kMouseLeft, x, y);
}

void GameDriver::MouseUp() {
  gameHost.DispatchMouse(kEventMouseUp, kMouseLeft, pointerX, pointerY);
}

void GameDriver::Tap(float x, float y) {
  MouseDown(x, y);
  RunUpdates(1);
  MouseUp();
}

void GameDriver::SetStick(float x, float y) {
  fakePlatform.joystickPresent = true;
  fakePlatform.joystickAxes[0] = x;
  fakePlatform.joystickAxes[1] = y;
}

void GameDriver::SetJoystickButton(int button, bool down) {
  fakePlatform.joystickPresent = true;
  fakePlatform.joystickButtons[button] = down;
}

// At scaleX 1.25, for example, 256 units give 320 pixels.
float GameDriver::ToPixels(float units) const {
  return units * app().scaleX;
}

void GameDriver::Resize(int width, int height) {
  fakePlatform.framebufferSize = {width, height};
}

// The flag is set before the suspend dispatch, so Render skips frames from here until Restore
// clears it.
void GameDriver::Iconify() {
  fakePlatform.iconified = true;
  gameHost.DispatchSuspend();
}

void GameDriver::Restore() {
  fakePlatform.iconified = false;
  gameHost.DispatchResume();
}

void GameDriver::AdvanceClock(double seconds) {
  fakePlatform.now += seconds;
}

c_MyApp& GameDriver::app() const {
  return static_cast<c_MyApp&>(*application);
}

// Only whole records are read: the loop stops when fewer than kCommandSize floats remain, so a
// trailing partial record is dropped.
std::vector<DrawCommand> GameDriver::DrawCommands() const {
  std::vector<DrawCommand> commands;
  const c_MyApp& game = app();
  for (int offset = 0; offset + kCommandSize <= game.drawListLength; offset += kCommandSize) {
    const float* r = game.drawList + offset;
    commands.push_back({r[kCommandKind], r[kCommandX], r[kCommandY], r[kCommandRotation],
                        r[kCommandWidth], r[kCommandHeight], r[kCommandFrame], r[kCommandAlpha],
                        r[kCommandRed], r[kCommandGreen], r[kCommandBlue], r[kCommandBlend]});
  }
  return commands;
}

std::string GameDriver::Glyphs(const std::function<bool(const DrawCommand&)>& where) const {
  std::string glyphs;
  for (const DrawCommand& command : DrawCommands()) {
    // A null filter accepts every glyph; only commands drawing the font image count, so rectangles
    // and other images never add characters.
    if (command.IsImage(app().fontImageId) && (!where || where(command))) {
      glyphs += command.Character();
    }
  }
  return glyphs;
}

// The path is built from workDir rather than the current directory, so it still finds the file if
// a test changes directory.
bool GameDriver::StateFileExists() const {
  return std::filesystem::exists(workDir + "/" + kStateFile);
}

std::string GameDriver::ReadStateFile() const {
  return ReadFileBytes(workDir + "/" + kStateFile);
}

void GameDriver::WriteStateFile(const std::string& bytes) const {
  WriteFileBytes(workDir + "/" + kStateFile, bytes);
}
