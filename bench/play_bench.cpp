// One play update of the real game (the play field, enemies, sparks and the display), in a
// typical game and in one where every shot, enemy and spark record is in use. Each iteration
// starts from the same field, restored outside the timed part.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "framework/random_numbers.h"
#include "support/game_driver.h"

namespace {

// The field's state that one update changes, by the game's own names.
struct Field {
  decltype(c_MyApp::shots) shots;
  decltype(c_MyApp::enemies) enemies;
  decltype(c_MyApp::sparks) sparks;
  decltype(c_MyApp::trail) trail;
  float shipX, shipY, shipTargetX, shipTargetY, damageFlash, backdropScroll, trailHue;
  int score, shownScore, energy, spawnTimer, spawnsUntilGrowth, maxEnemies, fireCooldown;
  int shipDestroyed;
};

// Copies the field from the game into a Field or back.
template <class From, class To>
void CopyField(const From& from, To& to) {
  std::copy(std::begin(from.shots), std::end(from.shots), to.shots);
  std::copy(std::begin(from.enemies), std::end(from.enemies), to.enemies);
  std::copy(std::begin(from.sparks), std::end(from.sparks), to.sparks);
  std::copy(std::begin(from.trail), std::end(from.trail), to.trail);
  to.shipX = from.shipX;
  to.shipY = from.shipY;
  to.shipTargetX = from.shipTargetX;
  to.shipTargetY = from.shipTargetY;
  to.damageFlash = from.damageFlash;
  to.backdropScroll = from.backdropScroll;
  to.trailHue = from.trailHue;
  to.score = from.score;
  to.shownScore = from.shownScore;
  to.energy = from.energy;
  to.spawnTimer = from.spawnTimer;
  to.spawnsUntilGrowth = from.spawnsUntilGrowth;
  to.maxEnemies = from.maxEnemies;
  to.fireCooldown = from.fireCooldown;
  to.shipDestroyed = from.shipDestroyed;
}

// Shots in the lower half, enemies hovering in the upper half (every fifth one falling),
// sparks all over: the i-th object of each pool.
void PlaceShot(float* shot, float i) {
  shot[kShotLive] = 1;
  shot[kShotX] = 5 + 3 * i;
  shot[kShotY] = 250 + i;
  shot[kShotVX] = 0;
  shot[kShotVY] = -6;
  shot[kShotHue] = 3.5f * i;
}

void PlaceEnemy(float* enemy, float i, bool falling) {
  const float x = 10 + std::fmod(37 * i, 300.0f);
  const float y = 20 + std::fmod(53 * i, 200.0f);
  enemy[kEnemyKind] = 1 + i;
  enemy[kEnemyX] = x;
  enemy[kEnemyY] = y;
  enemy[kEnemyTargetX] = x + 5;
  enemy[kEnemyTargetY] = falling ? 1 : y - 5;  // the fall speed while falling
  enemy[kEnemySpareTimer] = 200;
  enemy[kEnemyMoveTimer] = 300;
  enemy[kEnemyWobbleAngle] = 7 * i;
  enemy[kEnemyWobbleSpeed] = 0.5f + 0.05f * i;
  enemy[kEnemyHit] = falling ? 1 : 0;
}

void PlaceSpark(float* spark, float i) {
  spark[kSparkLive] = 1;
  spark[kSparkX] = 3 * i;
  spark[kSparkY] = 4 * i;
  spark[kSparkVX] = 2;
  spark[kSparkVY] = -3;
  spark[kSparkRed] = 150;
  spark[kSparkGreen] = 200;
  spark[kSparkBlue] = 250;
  spark[kSparkAlpha] = 1 - 0.005f * i;
}

// A started game whose pools hold the given numbers of objects spread over the column.
void SetUpField(GameDriver& game, int shots, int enemies, int sparks) {
  game.StartGame();
  game.RunUpdates(29);  // the first enemy arrives, the trail streams out
  c_MyApp& app = game.app();
  app.energy = 1000000;
  app.fireCooldown = 1000000;  // the pool stays as placed
  for (int i = 0; i < kPoolRecords; ++i) {
    const auto f = static_cast<float>(i);
    PoolRecord(app.shots, i)[kShotLive] = 0;
    PoolRecord(app.enemies, i)[kEnemyKind] = 0;
    PoolRecord(app.sparks, i)[kSparkLive] = 0;
    if (i < shots) PlaceShot(PoolRecord(app.shots, i), f);
    if (i < enemies) PlaceEnemy(PoolRecord(app.enemies, i), f, i % 5 == 4);
    if (i < sparks) PlaceSpark(PoolRecord(app.sparks, i), f);
  }
  app.maxEnemies = enemies;  // no arrivals beyond what was placed
}

void PlayUpdate(benchmark::State& state, int shots, int enemies, int sparks) {
  GameDriver game;
  SetUpField(game, shots, enemies, sparks);
  c_MyApp& app = game.app();
  Field field{};
  CopyField(app, field);
  const std::uint32_t seed = g_randomSeed;
  for (auto _ : state) {
    CopyField(field, app);
    g_randomSeed = seed;
    const auto start = std::chrono::steady_clock::now();
    app.PlayUpdate();
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(app.drawListLength);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["commands"] = static_cast<double>(app.drawListLength / kCommandSize);
}

void TypicalGame(benchmark::State& state) {
  PlayUpdate(state, 3, 10, 50);
}

void CrowdedGame(benchmark::State& state) {
  PlayUpdate(state, kPoolRecords, kPoolRecords, kPoolRecords);
}

}  // namespace

// Targets on this machine: under 5 microseconds typical, under 50 crowded.
BENCHMARK(TypicalGame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdedGame)->UseManualTime()->Unit(benchmark::kMicrosecond);
