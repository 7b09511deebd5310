// Enemies through real updates: the hit test of the shots, the fall of a shot enemy and its
// three ends (the trail, the bottom edge, the ship), the spawn pacing and its growth, the
// random order of a new enemy, the bounded search for a free spot and the pause that freezes
// them.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <cmath>
#include <cstdint>

#include "framework/app_globals.h"
#include "framework/random_numbers.h"
#include "game/game_ids.h"
#include "support/game_driver.h"
#include "support/play_session.h"
#include "support/reference_random.h"

// The test is per axis: (-15.9, 15.9) lies about 22.5 units away and still hits, while an offset
// of exactly 16 on one axis misses.
TEST(Enemies, AShotHitsOnlyStrictlyWithinSixteenUnits) {
  struct Case {
    float dx, dy;
    bool hit;
  };
  for (const Case& c :
       {Case{16, 0, false}, Case{15.9f, 0, true}, Case{0, -16, false}, Case{-15.9f, 15.9f, true}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    GameDriver game;
    StartQuietGame(game);
    c_MyApp& app = game.app();
    float* enemy = PlaceEnemy(app, 0, 100, 100);
    const float* shot = PlaceShot(app, 0, 100 + c.dx, 100 + c.dy);
    game.RunUpdates(1);
    EXPECT_EQ(enemy[kEnemyHit], c.hit ? 1 : 0);
    // A hit is worth 5 points, uses up the shot and frees 7 sparks.
    EXPECT_EQ(app.score, c.hit ? 5 : 0);
    EXPECT_EQ(shot[kShotLive], c.hit ? 0 : 1);
    EXPECT_EQ(LiveRecords(app.sparks), c.hit ? 7 : 0);
    // A hit enemy starts falling in the same update.
    EXPECT_EQ(enemy[kEnemyY], c.hit ? 100.05f : 100);
  }
}

TEST(Enemies, TwoShotsInOneUpdateCountTwice) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  PlaceEnemy(app, 0, 100, 100);
  PlaceShot(app, 0, 100, 100);
  PlaceShot(app, 1, 110, 95);
  const int cursor = app.sfxChannelCursor;
  game.RunUpdates(1);
  EXPECT_EQ(app.score, 10);
  EXPECT_EQ(LiveRecords(app.sparks), 14);
  // Each hit plays its own sound, so the cursor moves on twice, and both pitches fall in [0.8,
  // 1.2).
  EXPECT_EQ(app.sfxChannelCursor, cursor + 2);
  for (int channel : {cursor + 1, cursor + 2}) {
    float pitch = 0;
    alGetSourcef(g_audioDevice->channelRecords[channel].source, AL_PITCH, &pitch);
    EXPECT_GE(pitch, 0.8f);
    EXPECT_LT(pitch, 1.2f);
  }
}

TEST(Enemies, AFallingEnemySpeedsUpByATwentiethToThree) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  const float* enemy = PlaceEnemy(app, 0, 20, 0, true);
  float y = 0;
  for (int update = 1; update <= 80; ++update) {
    game.RunUpdates(1);
    // kEnemyTargetY holds the fall speed of a falling enemy: 0.05 per update up to 3, reached at
    // update 60. Update 10, for example, expects 0.5, and y grows by that speed.
    const double speed = std::min(0.05 * update, 3.0);
    ASSERT_NEAR(enemy[kEnemyTargetY], speed, 1e-4) << update;
    ASSERT_NEAR(enemy[kEnemyY] - y, enemy[kEnemyTargetY], 1e-4) << update;
    y = enemy[kEnemyY];
  }
  // Drawn at half size with the explosion over it.
  ASSERT_EQ(ImagesOf(game, kEnemyImage).size(), 1u);
  // A width of 0.5 is the half-size scale of a falling enemy.
  EXPECT_EQ(ImagesOf(game, kEnemyImage)[0].width, 0.5f);
  EXPECT_EQ(ImagesOf(game, kExplosionImage).size(), 1u);
}

TEST(Enemies, AFallingEnemyEndsOnTheTrailTheBottomOrTheShip) {
  struct Case {
    const char* name;
    float dx, y;  // from the ship's x; y in the column, or 0 for just beside the ship
    int energyBefore;
    int energy, score;
    float flash;
    int sparks, sounds;
  };
  // The trail catch gives 10 points and 10 sparks with no energy lost. The bottom edge costs 1
  // energy and a 0.3 flash. The ship costs 10 energy and a 0.8 flash with 17 sparks. At energies
  // of 15 and 20 a second sound plays.
  const Case cases[] = {
      {"caught by the trail", 0, 372, 100, 100, 10, 0, 10, 1},
      {"out at the bottom", -140, 512, 100, 99, 0, 0.3f, 0, 1},
      {"out at the bottom, low energy", -140, 512, 15, 14, 0, 0.3f, 0, 2},
      {"on the ship", 15, 360, 100, 90, 0, 0.8f, 17, 1},
      {"on the ship, low energy", -15, 360, 20, 10, 0, 0.8f, 17, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDriver game;
    StartQuietGame(game);
    c_MyApp& app = game.app();
    // After 200 updates the trail has settled under the ship; clearing every shot then keeps the
    // placed enemy from being shot instead.
    game.RunUpdates(200);  // the trail settles under the ship
    for (int i = 0; i < kPoolRecords; ++i) PoolRecord(app.shots, i)[kShotLive] = 0;
    app.energy = c.energyBefore;
    const float* enemy = PlaceEnemy(app, 0, app.shipX + c.dx, c.y, true);
    const int cursor = app.sfxChannelCursor;
    game.RunUpdates(1);
    // Kind 0 marks a record that has been removed.
    EXPECT_EQ(enemy[kEnemyKind], 0);
    EXPECT_EQ(app.energy, c.energy);
    EXPECT_EQ(app.score, c.score);
    EXPECT_EQ(app.damageFlash, c.flash);
    EXPECT_EQ(LiveRecords(app.sparks), c.sparks);
    EXPECT_EQ(app.sfxChannelCursor, cursor + c.sounds);
  }
}

TEST(Enemies, OnceTheShipIsDestroyedFallingEnemiesPassThroughButStillCostEnergy) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  game.RunUpdates(200);
  app.shipDestroyed = 1;
  const float* onShip = PlaceEnemy(app, 0, app.shipX, app.shipY, true, 2);
  const float* onTrail = PlaceEnemy(app, 1, app.shipX, app.shipY + 12, true, 2);
  game.RunUpdates(1);
  EXPECT_NE(onShip[kEnemyKind], 0);
  EXPECT_NE(onTrail[kEnemyKind], 0);
  // With the ship destroyed neither enemy is caught: both are still there after one update, and no
  // energy or score has changed.
  EXPECT_EQ(app.energy, 100);
  EXPECT_EQ(app.score, 0);
  game.RunUpdates(80);
  EXPECT_EQ(onShip[kEnemyKind], 0);
  EXPECT_EQ(onTrail[kEnemyKind], 0);
  // Both leave at the bottom and take 1 energy each, so 100 goes to 98.
  EXPECT_EQ(app.energy, 98);
}

TEST(Enemies, NoneArrivesWhileAsManyAsAllowedArePresentFallingOnesIncluded) {
  GameDriver game;
  StartPlaying(game);  // four allowed, the first due at once
  c_MyApp& app = game.app();
  PlaceEnemy(app, 0, 20, 50);
  PlaceEnemy(app, 1, 60, 50);
  PlaceEnemy(app, 2, 260, 50);
  const float* falling = PlaceEnemy(app, 3, 20, 400, true);
  int updates = 0;
  while (falling[kEnemyKind] != 0) {
    game.RunUpdates(1);
    ASSERT_EQ(LiveRecords(app.enemies), falling[kEnemyKind] != 0 ? 4 : 3);
    ASSERT_LT(++updates, 100);
  }
  // spawnTimer stays at 0 while four enemies are present; the falling one counts until it leaves
  // at the bottom and costs 1 energy.
  EXPECT_EQ(app.spawnTimer, 0);
  EXPECT_EQ(app.energy, 99);
  game.RunUpdates(1);
  EXPECT_EQ(LiveRecords(app.enemies), 4);
  // A newcomer goes into the last pool record, starts 64 to 128 units above the top and sets
  // spawnTimer to 30.
  const float* arrived = PoolRecord(app.enemies, kPoolRecords - 1);
  EXPECT_GT(arrived[kEnemyKind], 0);
  EXPECT_LE(arrived[kEnemyY], -64);
  EXPECT_GE(arrived[kEnemyY], -128);
  EXPECT_EQ(app.spawnTimer, 30);
}

TEST(Enemies, OneMoreIsAllowedAfterTheEleventhArrivalAndThenEverySixth) {
  GameDriver game;
  StartPlaying(game);
  c_MyApp& app = game.app();
  int arrivals = 0;
  int lastArrival = 0;
  for (int update = 1; arrivals < 24; ++update) {
    // Whatever arrived is taken away again, so that the next one may come.
    for (int i = 0; i < kPoolRecords; ++i) PoolRecord(app.enemies, i)[kEnemyKind] = 0;
    game.RunUpdates(1);
    if (LiveRecords(app.enemies) == 0) continue;
    ++arrivals;
    SCOPED_TRACE(arrivals);
    // Arrivals are 31 updates apart: the timer's 30 plus the update of the arrival itself.
    EXPECT_EQ(update - lastArrival, arrivals == 1 ? 1 : 31);
    lastArrival = update;
    // For example, at arrival 17 two growths have happened, so maxEnemies is 6.
    const int growths = (arrivals >= 11) + (arrivals >= 17) + (arrivals >= 23);
    EXPECT_EQ(app.maxEnemies, 4 + growths);
  }
}

TEST(Enemies, ANewEnemyDrawsItsRandomNumbersInOrder) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  g_randomSeed = 777;
  // The reference generator replays the same seed. Each field must equal the next reference draw,
  // and the final seed check shows that no extra draws were made.
  ReferenceGenerator reference{777};
  app.SpawnEnemy();
  const float* enemy = PoolRecord(app.enemies, kPoolRecords - 1);
  EXPECT_EQ(enemy[kEnemyX], reference.Int(32, 288));
  EXPECT_EQ(enemy[kEnemyY], -reference.Int(64, 128));
  EXPECT_EQ(enemy[kEnemyTargetX], reference.Int(8, 312));  // a free spot at the first try
  EXPECT_EQ(enemy[kEnemyTargetY], reference.Int(16, 208));
  const int row = reference.Int(0, 3);
  // The kind is row * 16 plus 1 to 8; row 2 with 5, for instance, gives 37.
  EXPECT_EQ(enemy[kEnemyKind], row * 16 + reference.Int(1, 8));
  EXPECT_EQ(enemy[kEnemySpareTimer], reference.Int(180, 360));
  EXPECT_EQ(enemy[kEnemyMoveTimer], reference.Int(190, 360));
  EXPECT_EQ(enemy[kEnemyWobbleAngle], reference.Int(0, 360));
  EXPECT_EQ(enemy[kEnemyWobbleSpeed], reference.Unit() * 5.5f + 0.5f);
  EXPECT_EQ(enemy[kEnemyHit], 0);
  EXPECT_EQ(g_randomSeed, reference.seed);
}

TEST(Enemies, FindFreeSpotTakesTheFiftyFirstSpotWhenTheAreaIsFull) {
  struct Case {
    const char* name;
    bool crowded;
    int draws;
  };
  // An empty area needs 2 draws (one x, one y). A crowded one needs 102, that is 51 tries of two
  // draws each, ending with the 51st spot.
  for (const Case& c : {Case{"empty", false, 2}, Case{"crowded", true, 102}}) {
    SCOPED_TRACE(c.name);
    GameDriver game;
    StartQuietGame(game);
    c_MyApp& app = game.app();
    // Targets 40 apart cover every spot of the hovering area within 24 units.
    int slot = 0;
    // 8 columns (x 20 to 300) by 5 rows (y 30 to 190) fill 40 records.
    for (int x = 20; x <= 300 && c.crowded; x += 40) {
      for (int y = 30; y <= 190; y += 40) {
        PlaceEnemy(app, slot++, static_cast<float>(x), static_cast<float>(y));
      }
    }
    app.spotOwner = kPoolRecords - 1;
    const std::uint32_t before = g_randomSeed;
    app.FindFreeSpot();
    EXPECT_EQ(GeneratorSteps(before, g_randomSeed), c.draws);
    // The spot stays in the same range the spawn draws from, x 8 to 312 and y 16 to 208.
    EXPECT_GE(app.spotX, 8);
    EXPECT_LE(app.spotX, 312);
    EXPECT_GE(app.spotY, 16);
    EXPECT_LE(app.spotY, 208);
  }
}

TEST(Enemies, EnemiesStandStillWhileThePanelIsOpenButAreDrawnAndStillArrive) {
  GameDriver game;
  StartQuietGame(game);
  c_MyApp& app = game.app();
  float* hovering = PlaceEnemy(app, 0, 100, 100);
  hovering[kEnemyTargetX] = 150;  // heading for another spot
  hovering[kEnemyMoveTimer] = 3;  // about to pick a new one
  const float* falling = PlaceEnemy(app, 1, 20, 100, true);
  game.KeyDown(kKeyCodeEscape);
  game.RunUpdates(1);
  game.KeyUp(kKeyCodeEscape);
  ASSERT_EQ(app.menuOpen, 1);
  app.maxEnemies = 3;
  // Copies the floats from the start of the pool up to record 2, that is records 0 and 1.
  const std::vector<float> before(app.enemies, PoolRecord(app.enemies, 2));
  PlaceShot(app, 0, hovering[kEnemyX], hovering[kEnemyY]);
  game.RunUpdates(10);
  EXPECT_EQ(std::vector<float>(app.enemies, PoolRecord(app.enemies, 2)), before);
  EXPECT_EQ(falling[kEnemyHit], 1);
  EXPECT_EQ(app.score, 0);
  // Three images are drawn: the two placed enemies and the newcomer allowed by maxEnemies 3.
  EXPECT_EQ(ImagesOf(game, kEnemyImage).size(), 3u);
  // The newcomer waits above the column until the panel closes.
  const float* newcomer = PoolRecord(app.enemies, kPoolRecords - 1);
  ASSERT_GT(newcomer[kEnemyKind], 0);
  const float waiting = newcomer[kEnemyY];
  game.RunUpdates(5);
  EXPECT_EQ(newcomer[kEnemyY], waiting);
  // The newcomer's y stays the same while the panel is open and is still below 0.
  EXPECT_LT(waiting, 0);
}
