// The score and energy display at the top of the play field, and the check that destroys the
// ship once its energy is used up.
#include <cstdlib>

#include "framework/app_globals.h"
#include "game/game_ids.h"
#include "game/my_app.h"
#include "game/play_steps.h"

namespace {

// The displayed score closes a sixth of the gap per update and snaps once it is close.
void EaseShownScore(c_MyApp& app) {
  app.shownScore = app.shownScore - (app.shownScore - app.score) / 6;
  if (std::abs(app.shownScore - app.score) < 6) app.shownScore = app.score;
}

}  // namespace

void DrawScoreAndEnergy(c_MyApp& app) {
  EaseShownScore(app);
  app.SetDrawColor(100, 255, 100, 0.5f);
  app.SetDrawScale(2);
  app.DrawBitmapText(g_screenWidth * 0.5f, 32, app.PadNumber(app.shownScore, 8, "0"), 1, 1);
  app.SetDrawColor(255, 255, 255, 0.5f);
  app.SetDrawScale(2);
  app.DrawCommandImage(kHeartImage, g_screenWidth - 32, 32, 0);
  app.SetDrawScale(1.5f);
  // Energy 0 still flies; below it the ship is destroyed.
  int shown = app.energy;
  if (app.energy < 0) {
    shown = 0;
    app.shipDestroyed = 1;
  }
  app.DrawBitmapText(g_screenWidth - 32, 32, String(" ") + shown, 1, 1);
}
