// The game's persistent data kept through the saved-state file: saved on suspend and after a
// score entry, loaded once at the start.
#include "framework/app_globals.h"
#include "framework/game_data.h"
#include "game/my_app.h"
#include "host/diagnostics.h"
#include "host/saved_state.h"

namespace {

GameDataArrays GameDataOf(c_MyApp& app) {
  return {app.settings, app.badges, app.highscores};
}

}  // namespace

void c_MyApp::SaveGameData() {
  const String saved = FormatGameData(GameDataOf(*this));
  if (g_debugState == 1) PrintLine(saved);
  SaveAppState(saved);
}

void c_MyApp::LoadGameData() {
  const String saved = LoadAppState();
  if (g_debugState == 1) PrintLine(saved);
  ParseGameData(saved, GameDataOf(*this));
}
