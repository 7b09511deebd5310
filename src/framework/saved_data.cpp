// The game's persistent data: 25 settings, 256 badge flags and three highscore tables, kept
// in the saved-state string as 98 decimal fields, each followed by "|", with one checksum per
// block. Loading checks every block on its own, clears a block whose checksum fails and
// repairs settings that are out of range.
#include <climits>
#include <cstdint>
#include <vector>

#include "framework/app_globals.h"
#include "game/my_app.h"
#include "host/diagnostics.h"
#include "host/saved_state.h"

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

bool IsCSpace(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A field read like C atoi after cutting each code unit to its low 8 bits: leading white
// space, an optional sign, then digits up to the first non-digit; no digits read as 0. A
// value beyond the 32-bit range reads as the nearest 32-bit value (2147483647 or
// -2147483648), the way strtol saturates.
int ReadNumber(const char16_t* field, int length) {
  int i = 0;
  while (i < length && IsCSpace(static_cast<unsigned char>(field[i] & 0xFF))) ++i;
  bool negative = false;
  if (i < length) {
    const unsigned char sign = field[i] & 0xFF;
    if (sign == '+' || sign == '-') {
      negative = sign == '-';
      ++i;
    }
  }
  // Magnitude kept within 2^31 so that the saturation point is exact in both directions.
  std::int64_t magnitude = 0;
  for (; i < length; ++i) {
    const unsigned char c = field[i] & 0xFF;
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
  explicit FieldList(const String& text) : text(text) {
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
    const Bounds& field = bounds[static_cast<size_t>(index)];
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

// The top score of a rank and the score of a rank among the latest, in a game's arrays for
// reading (const) or writing.
template <class App>
auto& TopScore(App& app, int table, int rank) {
  return app.highscores[table * kScoreTableRows + rank];
}

template <class App>
auto& RecentScore(App& app, int table, int rank) {
  return app.highscores[kRecentScoresBase + table * kScoreTableRows + rank];
}

void ClearSettings(c_MyApp& app) {
  for (int& value : app.settings) value = 0;
  app.settings[soundOn] = 1;
}

void RepairSettings(c_MyApp& app) {
  int* settings = app.settings;
  if (settings[moveSpeed] < 1 || settings[moveSpeed] > 9) settings[moveSpeed] = 4;
  if (settings[backgroundBlur] < 1 || settings[backgroundBlur] > 9) settings[backgroundBlur] = 3;
  if (settings[dpadX] < 64) settings[dpadX] = 64;
  if (settings[dpadBottom] < 64) settings[dpadBottom] = 64;
  if (settings[dpadSize] < 8) settings[dpadSize] = 10;
}

int BadgeWord(const c_MyApp& app, int word) {
  std::uint32_t bits = 0;
  for (int b = 0; b < kBadgeBits; ++b) {
    if (app.badges[word * kBadgeBits + b]) bits |= 1u << b;
  }
  return static_cast<int>(bits);
}

// The checksum of each block, from the values in the arrays; saving writes it after the block
// and loading compares it with the stored one once the block's values are in the arrays.

// settings: the sum over i = 0..24 of i × settings[i] (index 0 has weight 0, so it is not
// protected).
int SettingsChecksum(const c_MyApp& app) {
  Checksum sum;
  for (int i = 0; i < kSettingCount; ++i) sum.Add(i, app.settings[i]);
  return sum.Value();
}

// badges: W0 + W1 + ... + W7, the badge words.
int BadgesChecksum(const c_MyApp& app) {
  Checksum sum;
  for (int k = 0; k < kBadgeWords; ++k) sum.Add(1, BadgeWord(app, k));
  return sum.Value();
}

// table t: the sum over r = 0..9 of (r + 4) × top[t][r] + (r + t + 3) × recent[t][r].
int TableChecksum(const c_MyApp& app, int table) {
  Checksum sum;
  for (int r = 0; r < kScoreTableRows; ++r) {
    sum.Add(r + 4, TopScore(app, table, r));
    sum.Add(r + table + 3, RecentScore(app, table, r));
  }
  return sum.Value();
}

// Reads the stored checksum at the cursor, moves past it and compares it with `checksum`.
bool StoredChecksumMatches(const FieldList& fields, int& cursor, int checksum) {
  const int stored = fields.Number(cursor);
  cursor += 1;
  return stored == checksum;
}

void LoadSettings(c_MyApp& app, const FieldList& fields, int& cursor) {
  for (int i = 0; i < kSettingCount; ++i) app.settings[i] = fields.Number(i);
  cursor = kSettingCount;
  if (StoredChecksumMatches(fields, cursor, SettingsChecksum(app))) {
    PrintLine("Settings Loaded");
  } else {
    PrintLine("Settings Checksum Invalid");
    ClearSettings(app);
  }
}

void LoadBadges(c_MyApp& app, const FieldList& fields, int& cursor) {
  for (int k = 0; k < kBadgeWords; ++k) {
    const auto word = static_cast<std::uint32_t>(fields.Number(cursor + k));
    for (int b = 0; b < kBadgeBits; ++b) app.badges[k * kBadgeBits + b] = ((word >> b) & 1u) != 0;
  }
  cursor += kBadgeWords;
  if (StoredChecksumMatches(fields, cursor, BadgesChecksum(app))) {
    PrintLine("Badges Loaded");
  } else {
    PrintLine("Badge Checksum Invalid");
    for (bool& badge : app.badges) badge = false;
  }
}

void LoadTable(c_MyApp& app, const FieldList& fields, int& cursor, int table) {
  for (int r = 0; r < kScoreTableRows; ++r) {
    TopScore(app, table, r) = fields.Number(cursor + 2 * r);
    RecentScore(app, table, r) = fields.Number(cursor + 2 * r + 1);
  }
  cursor += 2 * kScoreTableRows;
  const String name = String("Highscore ") + table;
  if (StoredChecksumMatches(fields, cursor, TableChecksum(app, table))) {
    PrintLine(name + String(" Loaded"));
  } else {
    PrintLine(name + String(" Checksum Invalid"));
    for (int r = 0; r < kScoreTableRows; ++r) {
      TopScore(app, table, r) = 0;
      RecentScore(app, table, r) = 0;
    }
  }
}

// One field of the saved-state string: the number and its "|".
void AppendField(StringBuilder& text, int value) {
  text.Append(value);
  text.Append(u'|');
}

}  // namespace

void c_MyApp::SaveGameData() {
  StringBuilder text;
  for (int i = 0; i < kSettingCount; ++i) AppendField(text, settings[i]);
  AppendField(text, SettingsChecksum(*this));
  for (int k = 0; k < kBadgeWords; ++k) AppendField(text, BadgeWord(*this, k));
  AppendField(text, BadgesChecksum(*this));
  for (int t = 0; t < kScoreTableCount; ++t) {
    for (int r = 0; r < kScoreTableRows; ++r) {
      AppendField(text, TopScore(*this, t, r));
      AppendField(text, RecentScore(*this, t, r));
    }
    AppendField(text, TableChecksum(*this, t));
  }
  const String saved = text.ToString();
  if (g_debugState == 1) PrintLine(saved);
  SaveAppState(saved);
}

void c_MyApp::LoadGameData() {
  const String saved = LoadAppState();
  const FieldList fields(saved);
  if (g_debugState == 1) PrintLine(saved);
  int cursor = 0;
  // Each block is taken only when its checksum field lies inside the list; a skipped block
  // leaves the cursor where it was.
  if (fields.Count() >= kSettingCount + 1) LoadSettings(*this, fields, cursor);
  RepairSettings(*this);
  if (cursor + kBadgeWords < fields.Count()) LoadBadges(*this, fields, cursor);
  for (int t = 0; t < kScoreTableCount; ++t) {
    if (cursor + 2 * kScoreTableRows < fields.Count()) LoadTable(*this, fields, cursor, t);
  }
}
