// Fuzz target: the game's parse of its saved-state string, from the bytes of a state file.
// Whatever the string, the settings come out repaired; and the arrays, formatted again, parse
// back to themselves.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/game_data.h"
#include "host/text_codec.h"

namespace {

struct GameData {
  int settings[kSettingCount] = {};
  bool badges[kBadgeCount] = {};
  int highscores[kHighscoreCount] = {};

  GameDataArrays Arrays() { return {settings, badges, highscores}; }
  bool operator==(const GameData& other) const {
    return std::equal(settings, settings + kSettingCount, other.settings) &&
           std::equal(badges, badges + kBadgeCount, other.badges) &&
           std::equal(highscores, highscores + kHighscoreCount, other.highscores);
  }
};

bool IsRepaired(const int* settings) {
  return settings[moveSpeed] >= 1 && settings[moveSpeed] <= 9 && settings[backgroundBlur] >= 1 &&
         settings[backgroundBlur] <= 9 && settings[dpadX] >= 64 && settings[dpadBottom] >= 64 &&
         settings[dpadSize] >= 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GameData loaded;
  // The values the game starts from before its saved data is loaded.
  loaded.settings[soundOn] = 1;
  ParseGameData(DecodeTextBytes(data, size).text, loaded.Arrays());
  if (!IsRepaired(loaded.settings)) std::abort();
  GameData again;
  ParseGameData(FormatGameData(loaded.Arrays()), again.Arrays());
  if (!(again == loaded)) std::abort();
  return 0;
}
