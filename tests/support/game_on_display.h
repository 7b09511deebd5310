// The real game started in a folder on a virtual display, as a player starts it, for the tests
// that play it through its window:
//
//   GameFolder folder;                      // before the game, so that the game ends first
//   GameOnDisplay game(display, folder.Path());
//   if (game.HasWindow()) game.HoldKey("z");
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/temp_folder.h"
#include "support/x_display.h"

inline void Pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A fresh folder with a link to the generated data, removed at the end.
class GameFolder : public TempFolder {
 public:
  GameFolder() {
    std::filesystem::create_directory_symlink(std::string(PARVOLT_BINARY_DIR) + "/data",
                                              path / "data");
  }
};

class GameOnDisplay {
 public:
  // Starts the game with `folderOfTheGame` as its working folder and waits for its window, then for
  // its loading and the title's slide-in.
  GameOnDisplay(const VirtualDisplay& screen, const std::filesystem::path& folderOfTheGame)
      : display(screen) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folderOfTheGame);
    game = std::make_unique<ChildProgram>(
        std::vector<std::string>{PARVOLT_GAME},
        std::vector<std::string>{display.Environment(), "ALSOFT_DRIVERS=null"});
    std::filesystem::current_path(previous);
    window = display.WaitForWindow(game->Pid());
    Pause(1.5);
  }

  bool HasWindow() const { return !window.empty(); }
  ChildProgram& Program() { return *game; }
  const std::string& Window() const { return window; }
  const VirtualDisplay& Display() const { return display; }

  // A key held across a few updates, as the menus need.
  void HoldKey(const std::string& key) const {
    display.Run("xdotool keydown --window " + window + " " + key);
    Pause(0.15);
    display.Run("xdotool keyup --window " + window + " " + key);
    Pause(0.1);
  }

 private:
  const VirtualDisplay& display;
  std::unique_ptr<ChildProgram> game;
  std::string window;
};
