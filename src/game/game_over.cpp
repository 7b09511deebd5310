// The game-over overlay: it runs once the ship is destroyed, ends the game 90 updates later
// and fades out over the title screen.
#include <algorithm>

#include "framework/app_globals.h"
#include "game/game_ids.h"
#include "game/my_app.h"
#include "host/numeric.h"

namespace {

// The overlay's length in updates, and where its fade over the title screen starts.
constexpr int kGameOverLength = 90;
constexpr int kFadeStart = 75;
constexpr int kFadeStep = 2;

void DrawOverlay(c_MyApp& app, int t) {
  const float width = g_screenWidth;
  const float height = g_screenHeight;
  app.SetDrawColor(0, 0, 0, std::min(static_cast<float>(t) / 40, 0.7f));
  app.DrawCommandRect(-1, -1, width + 2, height + 2);
  const int bar = std::min(t * 12, TruncToInt(height * 0.45f));
  const auto barF = static_cast<float>(bar);
  app.ResetDrawState();
  app.SetDrawColor(255, 255, 0, 0.5f);
  app.DrawCommandRect(-1, height * 0.45f - 8, barF * 2, 16);
  app.SetDrawColor(255, 128, 0, 0.5f);
  app.DrawCommandRect(width - barF * 2, height * 0.55f - 8, barF * 2 + 1, 16);
  app.ResetDrawState();
  app.SetDrawScale(4);
  app.SetDrawColor(255, 180, 180, 1);
  app.DrawBitmapText(width * 0.35f, barF, "GAME", 1, 1);
  app.DrawBitmapText(width * 0.65f, height - barF, "OVER", 1, 1);
  const String rank = app.RankLabel();
  if (rank.IsEmpty()) return;
  app.SetDrawScale(1);
  app.SetDrawColor(0, 125, 255, 0.5f);
  app.DrawCommandRect(width * 0.35f, height - barF / 1.5f - 16, width * 0.3f, 32);
  app.SetDrawScale(2);
  app.SetDrawColor(100, 255, 100, 1);
  // The backslash-n pair is the font's line break; the spaces indent the second line.
  app.DrawBitmapText(width * 0.5f, height - barF / 1.5f,
                     String("New Highscore\\n           ") + rank, 0.5f, 2);
}

}  // namespace

void c_MyApp::GameOverUpdate() {
  if (gameOverTimer > 0) DrawOverlay(*this, gameOverTimer);
  if (gameState == kPlayingState) {
    gameOverTimer += 1;
    if (gameOverTimer >= kGameOverLength) {
      gameState = kGameFinishedState;
      gameOverTimer = kFadeStart;
    }
  }
  // Also in the update that has just ended the game.
  if (gameState < kPlayingState) gameOverTimer = std::max(gameOverTimer - kFadeStep, 0);
}
