// The saved-state string of the game's persistent data. Loading checks every block on its own,
// clears a block whose checksum fails and repairs settings that are out of range.
#include "framework/game_data.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "host/diagnostics.h"
#include "host/numeric.h"

namespace {

// Checksums are sums with 32-bit wrap-around.
class Checksum {
 public:
  void Add(int weight, int value) {
    sum += static_cast<std::uint32_t>(weight) * static_cast<std::uint32_t>(value);
  }
  int Value() const { return static_cast<int>(sum); }

 private:
  std::uint32_t sum = 0;
};

unsigned char LowByte(char16_t unit) {
  return static_cast<unsigned char>(unit & 0xFF);
}

bool IsCSpace(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A field read like C atoi after cutting each code unit to its low 8 bits: leading white
// space, an optional sign, then digits up to the first non-digit; no digits read as 0. A
// value beyond the 32-bit range reads as the nearest 32-bit value (2147483647 or
// -2147483648), the way strtol saturates.
int ReadNumber(const char16_t* field, int length) {
  int i = 0;
  while (i < length && IsCSpace(LowByte(field[i]))) ++i;
  bool negative = false;
  if (i < length) {
    const unsigned char sign = LowByte(field[i]);
    if (sign == '+' || sign == '-') {
      negative = sign == '-';
      ++i;
    }
  }
  // Magnitude kept within 2^31 so that the saturation point is exact in both directions.
  std::int64_t magnitude = 0;
  for (; i < length; ++i) {
    const unsigned char c = LowByte(field[i]);
    if (c < '0' || c > '9') break;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > 2147483648LL) magnitude = 2147483648LL;
  }
  if (negative) return static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

// The saved-state string cut at every "|": n separators give n + 1 fields.
class FieldList {
 public:
  explicit FieldList(const String& saved) : text(saved) {
    int start = 0;
    for (int i = 0; i < text.Length(); ++i) {
      if (text[i] == u'|') {
        bounds.push_back({start, i});
        start = i + 1;
      }
    }
    bounds.push_back({start, text.Length()});
  }

  int Count() const { return static_cast<int>(bounds.size()); }
  int Number(int index) const {
    const Bounds& field = bounds[ToSize(index)];
    return ReadNumber(text.Data() + field.begin, field.end - field.begin);
  }

 private:
  struct Bounds {
    int begin;
    int end;
  };
  const String& text;
  std::vector<Bounds> bounds;
};

int& Setting(const GameDataArrays& data, int index) {
  return data.settings[ToSize(index)];
}

bool& Badge(const GameDataArrays& data, int word, int bit) {
  return data.badges[ToSize(word * kBadgeBits + bit)];
}

int& TopScore(const GameDataArrays& data, int table, int rank) {
  return data.highscores[ToSize(table * kScoreTableRows + rank)];
}

int& RecentScore(const GameDataArrays& data, int table, int rank) {
  return data.highscores[ToSize(kRecentScoresBase + table * kScoreTableRows + rank)];
}

void ClearSettings(const GameDataArrays& data) {
  for (int& value : data.settings) value = 0;
  data.settings[soundOn] = 1;
}

void RepairSettings(const GameDataArrays& data) {
  const std::span<int, kSettingCount> settings = data.settings;
  if (settings[moveSpeed] < 1 || settings[moveSpeed] > 9) settings[moveSpeed] = 4;
  if (settings[backgroundBlur] < 1 || settings[backgroundBlur] > 9) settings[backgroundBlur] = 3;
  if (settings[dpadX] < 64) settings[dpadX] = 64;
  if (settings[dpadBottom] < 64) settings[dpadBottom] = 64;
  if (settings[dpadSize] < 8) settings[dpadSize] = 10;
}

int BadgeWord(const GameDataArrays& data, int word) {
  std::uint32_t bits = 0;
  for (int b = 0; b < kBadgeBits; ++b) {
    if (Badge(data, word, b)) bits |= 1u << b;
  }
  return static_cast<int>(bits);
}

// The checksum of each block, from the values in the arrays; saving writes it after the block
// and loading compares it with the stored one once the block's values are in the arrays.

// settings: the sum over i = 0..24 of i × settings[i] (index 0 has weight 0, so it is not
// protected).
int SettingsChecksum(const GameDataArrays& data) {
  Checksum sum;
  for (int i = 0; i < kSettingCount; ++i) sum.Add(i, Setting(data, i));
  return sum.Value();
}

// badges: W0 + W1 + ... + W7, the badge words.
int BadgesChecksum(const GameDataArrays& data) {
  Checksum sum;
  for (int k = 0; k < kBadgeWords; ++k) sum.Add(1, BadgeWord(data, k));
  return sum.Value();
}

// table t: the sum over r = 0..9 of (r + 4) × top[t][r] + (r + t + 3) × recent[t][r].
int TableChecksum(const GameDataArrays& data, int table) {
  Checksum sum;
  for (int r = 0; r < kScoreTableRows; ++r) {
    sum.Add(r + 4, TopScore(data, table, r));
    sum.Add(r + table + 3, RecentScore(data, table, r));
  }
  return sum.Value();
}

// Reads the stored checksum at the cursor, moves past it and compares it with `checksum`.
bool StoredChecksumMatches(const FieldList& fields, int& cursor, int checksum) {
  const int stored = fields.Number(cursor);
  cursor += 1;
  return stored == checksum;
}

void LoadSettings(const GameDataArrays& data, const FieldList& fields, int& cursor) {
  for (int i = 0; i < kSettingCount; ++i) Setting(data, i) = fields.Number(i);
  cursor = kSettingCount;
  if (StoredChecksumMatches(fields, cursor, SettingsChecksum(data))) {
    PrintLine("Settings Loaded");
  } else {
    PrintLine("Settings Checksum Invalid");
    ClearSettings(data);
  }
}

void LoadBadges(const GameDataArrays& data, const FieldList& fields, int& cursor) {
  for (int k = 0; k < kBadgeWords; ++k) {
    const auto word = static_cast<std::uint32_t>(fields.Number(cursor + k));
    for (int b = 0; b < kBadgeBits; ++b) {
      Badge(data, k, b) = ((word >> b) & 1u) != 0;
    }
  }
  cursor += kBadgeWords;
  if (StoredChecksumMatches(fields, cursor, BadgesChecksum(data))) {
    PrintLine("Badges Loaded");
  } else {
    PrintLine("Badge Checksum Invalid");
    for (bool& badge : data.badges) badge = false;
  }
}

void LoadTable(const GameDataArrays& data, const FieldList& fields, int& cursor, int table) {
  for (int r = 0; r < kScoreTableRows; ++r) {
    TopScore(data, table, r) = fields.Number(cursor + 2 * r);
    RecentScore(data, table, r) = fields.Number(cursor + 2 * r + 1);
  }
  cursor += 2 * kScoreTableRows;
  const String name = String("Highscore ") + table;
  if (StoredChecksumMatches(fields, cursor, TableChecksum(data, table))) {
    PrintLine(name + String(" Loaded"));
  } else {
    PrintLine(name + String(" Checksum Invalid"));
    for (int r = 0; r < kScoreTableRows; ++r) {
      TopScore(data, table, r) = 0;
      RecentScore(data, table, r) = 0;
    }
  }
}

// One field of the saved-state string: the number and its "|".
void AppendField(StringBuilder& text, int value) {
  text.Append(value);
  text.Append(u'|');
}

}  // namespace

String FormatGameData(const GameDataArrays& data) {
  StringBuilder text;
  for (int i = 0; i < kSettingCount; ++i) AppendField(text, Setting(data, i));
  AppendField(text, SettingsChecksum(data));
  for (int k = 0; k < kBadgeWords; ++k) AppendField(text, BadgeWord(data, k));
  AppendField(text, BadgesChecksum(data));
  for (int t = 0; t < kScoreTableCount; ++t) {
    for (int r = 0; r < kScoreTableRows; ++r) {
      AppendField(text, TopScore(data, t, r));
      AppendField(text, RecentScore(data, t, r));
    }
    AppendField(text, TableChecksum(data, t));
  }
  return text.ToString();
}

void ParseGameData(const String& saved, const GameDataArrays& data) {
  const FieldList fields(saved);
  int cursor = 0;
  // Each block is taken only when its checksum field lies inside the list; a skipped block
  // leaves the cursor where it was.
  if (fields.Count() >= kSettingCount + 1) LoadSettings(data, fields, cursor);
  RepairSettings(data);
  if (cursor + kBadgeWords < fields.Count()) LoadBadges(data, fields, cursor);
  for (int t = 0; t < kScoreTableCount; ++t) {
    if (cursor + 2 * kScoreTableRows < fields.Count()) LoadTable(data, fields, cursor, t);
  }
}
