// The real game started in a folder on a virtual display, as a player starts it, for the tests
// that play it through its window:
//
//   GameOnDisplay game(display, folder);   // folder holds `data`, or a link to it
//   if (game.HasWindow()) game.HoldKey("z");
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/x_display.h"

inline void Pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class GameOnDisplay {
 public:
  // Starts the game with `folderOfTheGame` as its working folder and waits for its window, then for
  // its loading and the title's slide-in.
  GameOnDisplay(const VirtualDisplay& screen, const std::filesystem::path& folderOfTheGame)
      : display(screen), workingFolder(folderOfTheGame) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(workingFolder);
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
  const std::filesystem::path& Folder() const { return workingFolder; }

  // A key held across a few updates, as the menus need.
  void HoldKey(const std::string& key) const {
    display.Run("xdotool keydown --window " + window + " " + key);
    Pause(0.15);
    display.Run("xdotool keyup --window " + window + " " + key);
    Pause(0.1);
  }

  // Ends the game (killing it if it still runs) before its folder goes.
  void Stop() { game.reset(); }

 private:
  const VirtualDisplay& display;
  std::filesystem::path workingFolder;
  std::unique_ptr<ChildProgram> game;
  std::string window;
};
