// The update driver for game tests: the real c_MyApp on a test host without a window.
//
//   GameDriver game({.width = 640, .height = 480, .withData = true});
//   game.Start();                 // start event, first frame: the loading sequence begins
//   game.FinishLoading();         // updates until the title screen runs
//   game.RunUpdates(32);          // the title screen slides in (or: game.ReachTitleScreen())
//   game.Tap(game.ToPixels(256), game.ToPixels(336));  // held over one update: the start button
//   game.RunUpdates(1);                                 // state 11 becomes 10: a game is on
//   EXPECT_EQ(game.app().gameState, kPlayingState);
//
// What is real: the host (a QorVindleGame over FakePlatform, whose clock moves only when the
// driver advances it), the delegate with its device steps, the input device fed through the
// host's dispatch, the audio engine (OpenAL Soft's null backend), the renderer (recording what
// it draws at a size the test sets, or drawing into a hidden window the test opened), the
// saved-state file and the data folder. Each driver
// runs in a fresh temporary working directory, removed again at the end; the generated data
// folder (build/data) is linked in as ./data when asked for.
//
// One update of the driver is one pass of the host loop at 60 updates a second: pending input
// events, the clock advanced by one period, one update, one frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/my_app.h"
#include "support/fake_platform.h"

struct GLFWwindow;

struct GameDriverOptions {
  int width = 640;  // the framebuffer's size, when there is no window
  int height = 480;
  bool withData = false;  // link the generated data folder in as ./data
  // A window whose OpenGL context is current: the game draws into it, at its size.
  GLFWwindow* window = nullptr;
  // Creates the application object; the default creates the game.
  std::function<c_App*()> createApp = nullptr;
};

// One record of the draw-command list, decoded.
struct DrawCommand {
  float kind = 0;  // image id (0 or more), or kRectCommand, kOvalCommand or kLineCommand
  float x = 0, y = 0;
  float rotation = 0;
  float width = 0, height = 0;  // image scale, size, radii or second end point
  float frame = 0;
  float alpha = 0;
  float red = 0, green = 0, blue = 0;
  float blend = 0;

  bool IsImage(int id) const { return kind == static_cast<float>(id); }
  bool IsRect() const { return kind == kRectCommand; }
  bool IsOval() const { return kind == kOvalCommand; }
  bool IsLine() const { return kind == kLineCommand; }
  // The character that a glyph of the bitmap font draws.
  char Character() const;
};

class GameDriver {
 public:
  explicit GameDriver(GameDriverOptions options = {});
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // The host's start event and the first frame, as the loop runs them.
  void Start();
  // Passes of the loop: input events so far, one update, one frame.
  void RunUpdates(int count);
  // Runs updates until the loading sequence has finished; returns how many it took.
  int FinishLoading();
  // Start, loading, and the title screen's 32 updates of slide-in: its buttons in place.
  void ReachTitleScreen();
  // Start, loading, one update of the title screen and a fire key held over the next: a game
  // is on (state 10) and its first play update has not run yet.
  void StartGame();
  // One update without a frame, and one frame without an update.
  void Update();
  void Render();

  // Input through the host's dispatch, positions in device pixels. Like the events of a real
  // event poll they arrive between updates.
  void KeyDown(int code);
  void KeyUp(int code);
  void PressKey(int code);  // down and up before the next update: one press, never held
  void MouseMove(float x, float y);
  void MouseDown(float x, float y);
  void MouseUp();
  // Button held over one update at (x, y), released before the next.
  void Tap(float x, float y);
  // The first joystick: present, with these stick values and buttons.
  void SetStick(float x, float y);
  void SetJoystickButton(int button, bool down);
  // Game units to device pixels at the scale of the last frame.
  float ToPixels(float units) const;

  // The window: a new size (noticed by the next frame), iconify and restore.
  void Resize(int width, int height);
  void Iconify();
  void Restore();
  // Moves the clock without running anything.
  void AdvanceClock(double seconds);

  c_MyApp& app() const;
  c_App& baseApp() const { return *application; }
  QorVindleGame& host() { return gameHost; }
  FakePlatform& platform() { return fakePlatform; }
  std::vector<DrawCommand> DrawCommands() const;
  // The characters of the glyphs of the bitmap font in the list, in order, of every glyph or of
  // those that `where` accepts (spaces and line breaks draw nothing, so they do not appear).
  std::string Glyphs(const std::function<bool(const DrawCommand&)>& where = nullptr) const;

  // The temporary working directory and the saved-state file in it.
  const std::string& WorkDir() const { return workDir; }
  bool StateFileExists() const;
  std::string ReadStateFile() const;
  void WriteStateFile(const std::string& bytes) const;

 private:
  // The framebuffer the renderer draws into: the window's, or one of the options' size.
  void UseFramebuffer();

  GameDriverOptions options;
  std::string workDir;
  std::string previousDir;
  FakePlatform fakePlatform;
  QorVindleGame gameHost{fakePlatform};
  c_App* application = nullptr;
  float pointerX = 0, pointerY = 0;
};
