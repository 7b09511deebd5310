// Helpers for tests of the play field: a game started the way a player starts it, and shots,
// enemies and sparks placed directly in their pools where a test needs them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_ids.h"
#include "support/file_contents.h"
#include "support/game_driver.h"

// Starts a game with the fire key on the title screen. The game is then in state 10 and its
// first play update has not run yet.
inline void StartPlaying(GameDriver& game) {
  game.StartGame();
  ASSERT_EQ(game.app().gameState, kPlayingState);
}

// A started game in which no enemy arrives unless the test places it.
inline void StartQuietGame(GameDriver& game) {
  StartPlaying(game);
  game.app().maxEnemies = 0;
}

// A key held over one update, then released over the next.
inline void HoldKey(GameDriver& game, int code) {
  game.KeyDown(code);
  game.RunUpdates(1);
  game.KeyUp(code);
  game.RunUpdates(1);
}

inline int LiveRecords(const float* pool) {
  int live = 0;
  for (int i = 0; i < kPoolRecords; ++i) live += PoolRecord(pool, i)[kRecordInUse] != 0 ? 1 : 0;
  return live;
}

// Record `slot` of a pool, cleared for a test to fill in.
inline float* ClearedRecord(float* pool, int slot) {
  float* record = PoolRecord(pool, slot);
  std::fill(record, record + kRecordSize, 0.0f);
  return record;
}

// A hovering enemy that stays on its spot, or one that has been shot and falls.
inline float* PlaceEnemy(c_MyApp& app, int slot, float x, float y, bool falling = false,
                         float fallSpeed = 0) {
  float* enemy = ClearedRecord(app.enemies, slot);
  enemy[kEnemyKind] = 1;
  enemy[kEnemyX] = x;
  enemy[kEnemyY] = y;
  enemy[kEnemyTargetX] = x;
  enemy[kEnemyTargetY] = falling ? fallSpeed : y;
  enemy[kEnemySpareTimer] = 300;
  enemy[kEnemyMoveTimer] = 10000;
  enemy[kEnemyWobbleSpeed] = 1;
  enemy[kEnemyHit] = falling ? 1.0f : 0.0f;
  return enemy;
}

// A shot flying straight up that reaches (x, y) with its next move.
inline float* PlaceShot(c_MyApp& app, int slot, float x, float y) {
  float* shot = ClearedRecord(app.shots, slot);
  shot[kShotLive] = 1;
  shot[kShotX] = x;
  shot[kShotY] = y + 6;
  shot[kShotVY] = -6;
  shot[kShotHue] = 90;
  return shot;
}

// A white spark at full alpha with the given velocity.
inline float* PlaceSpark(c_MyApp& app, int slot, float x, float y, float vx, float vy) {
  float* spark = ClearedRecord(app.sparks, slot);
  spark[kSparkLive] = 1;
  spark[kSparkX] = x;
  spark[kSparkY] = y;
  spark[kSparkVX] = vx;
  spark[kSparkVY] = vy;
  spark[kSparkRed] = spark[kSparkGreen] = spark[kSparkBlue] = 250;
  spark[kSparkAlpha] = 1;
  return spark;
}

inline std::vector<DrawCommand> ImagesOf(const GameDriver& game, int id) {
  std::vector<DrawCommand> images;
  for (const DrawCommand& command : game.DrawCommands()) {
    if (command.IsImage(id)) images.push_back(command);
  }
  return images;
}
