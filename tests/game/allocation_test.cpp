// A running game allocates nothing: this executable counts every heap allocation made on the
// game's thread while a busy game runs a thousand updates (the devices' own threads, such as
// the audio mixer, are not counted).
#include <gtest/gtest.h>

#include "support/allocation_counter.h"
#include "support/game_driver.h"
#include "support/play_session.h"

TEST(Allocations, ABusyGameRunsAThousandUpdatesWithoutAllocating) {
  // The counter itself works.
  CountAllocations(true);
  int* volatile probe = new int(1);
  delete probe;
  CountAllocations(false);
  ASSERT_GT(AllocationCount(), 0);

  GameDriver game;
  StartPlaying(game);
  c_MyApp& app = game.app();
  app.energy = 1000000;  // the game must not end in between
  app.maxEnemies = 40;
  game.MouseDown(320, 300);
  game.RunUpdates(300);  // enemies arrive, get shot, fall and burst into sparks
  // Input events count too: they reach the game between its updates.
  const long before = AllocationCount();
  CountAllocations(true);
  for (int round = 0; round < 10; ++round) {  // 100 updates each
    // Drag the ship across the column and back.
    game.MouseMove(round % 2 == 0 ? 200.0f : 440.0f, 300);
    game.RunUpdates(40);
    // Open and close the pause panel, with a touch on its speed row.
    HoldKey(game, kKeyCodeEscape);
    game.RunUpdates(20);
    game.MouseMove(350, 430);
    game.RunUpdates(10);
    HoldKey(game, kKeyCodeEscape);
    game.RunUpdates(26);
    game.MouseMove(320, 300);
  }
  CountAllocations(false);
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(app.score, 0);
  EXPECT_GT(LiveRecords(app.sparks), 0);
}
