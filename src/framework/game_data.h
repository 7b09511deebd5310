// The game's persistent data, 25 settings, 256 badge flags and three highscore tables, and the
// saved-state string that keeps it: 98 decimal fields, each followed by "|", with one checksum
// per block.
#pragma once

#include <span>

#include "host/text.h"

constexpr int kSettingCount = 25;
// The badge flags are saved as eight 32-bit words.
constexpr int kBadgeWords = 8;
constexpr int kBadgeBits = 32;
constexpr int kBadgeCount = kBadgeWords * kBadgeBits;
// The highscores hold three top-ten tables, table gameMode - 1 for each game mode, and from
// kRecentScoresBase on three tables of the latest ten scores, newest first. The rest of the
// array is never used.
constexpr int kScoreTableCount = 3;
constexpr int kScoreTableRows = 10;
constexpr int kRecentScoresBase = kScoreTableCount * kScoreTableRows;
constexpr int kHighscoreCount = 150;
static_assert(kRecentScoresBase + kScoreTableCount * kScoreTableRows <= kHighscoreCount);

// Indices into the settings that a feature reads or writes.
enum SettingIndex {
  moveSpeed = 1,       // pointer-movement multiplier of the ship, 1..8
  backgroundBlur = 2,  // 3 on, 8 off
  soundOn = 5,         // 1 sound effects play, 0 silent
  dpadX = 10,
  dpadBottom = 11,
  dpadSize = 12,
};
static_assert(dpadSize < kSettingCount);

// The arrays of the game that the saved-state string holds.
struct GameDataArrays {
  std::span<int, kSettingCount> settings;
  std::span<bool, kBadgeCount> badges;
  std::span<int, kHighscoreCount> highscores;
};

// The saved-state string of the arrays.
String FormatGameData(const GameDataArrays& data);
// Fills the arrays from a saved-state string: each block whose checksum field is in the string
// is read, and cleared when its checksum fails; the settings are repaired in any case. One line
// per block read goes to standard output.
void ParseGameData(const String& saved, const GameDataArrays& data);
