// The steps of one play update that live in their own files, and what they share. PlayUpdate
// runs them in this order: the backdrop, ship, trail and shots, then the enemies with the spawn
// pacing, the sparks, and the score and energy display.
#pragma once

#include <cmath>

#include "game/play_layout.h"
#include "host/numeric.h"

class c_MyApp;

// The play column's left edge on the screen.
float PlayLeft(const c_MyApp& app);

// The free record with the highest index (element 0 exactly 0), or -1 when the pool is full.
inline int HighestFreeRecord(const float* pool) {
  int found = -1;
  for (int i = 0; i < kPoolRecords; ++i) {
    if (PoolRecord(pool, i)[kRecordInUse] == 0) found = i;
  }
  return found;
}

// The hue colour of the trail and the shots, for a whole number of degrees.
struct HueColor {
  float red, green, blue;
};
inline HueColor HueToColor(int degrees) {
  const float sine = SinDegrees(static_cast<float>(degrees));
  const float cosine = CosDegrees(static_cast<float>(degrees));
  return {180 + 70 * sine, 180 + 70 * cosine, 180 - 70 * cosine};
}

// Moves, hits, draws and tests every enemy; returns how many records are in use.
int StepEnemies(c_MyApp& app, float playLeft);
// Brings in a new enemy when fewer than maxEnemies are present, and lets maxEnemies grow.
void PaceSpawns(c_MyApp& app, int present);
void StepSparks(c_MyApp& app, float playLeft);
// The score and energy at the top of the screen; destroys the ship once energy is below 0.
void DrawScoreAndEnergy(c_MyApp& app);
