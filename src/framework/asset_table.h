// The game's data files: every image and sound the loading sequence brings in, one row each in
// the order of the loading steps, with the rules that name their files. The game loads by this
// table; the data generator writes, and the data checker and the contact sheet read, exactly
// these files.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/game_ids.h"
#include "graphics/image_constants.h"

namespace assets {

enum class Kind { kImage, kFont, kSound };

// One asset and the loading step that brings it in. A picture is cut into frameCount frames of
// frameWidth × frameHeight game units, which are pixels at detail level 1 and `level` times as
// many at level 2 and 4, and loaded with `flags`. A sound has an id only.
struct Asset {
  int step = 0;
  Kind kind = Kind::kSound;
  int id = 0;
  const char* stem = nullptr;
  int frameWidth = 0;
  int frameHeight = 0;
  int frameCount = 0;
  int flags = 0;
};

// The bitmap font: 128 square cells; cell k holds the glyph of character code k + 32. Text
// advances by kFontAdvance and lines by kFontLineHeight game units at every detail level.
inline constexpr int kFontCell = 16;
inline constexpr int kFontGlyphs = 128;
inline constexpr int kFontFirstCode = 32;
inline constexpr int kFontAdvance = 7;
inline constexpr int kFontLineHeight = 10;

// Every picture, the font too, is loaded with its handle at the frame's centre, so that image
// commands give the centre of the frame.
inline constexpr int kPictureFlags = CenterHandleFlag;

constexpr Asset Image(int step, int id, const char* stem, int width, int height, int frames) {
  return {step, Kind::kImage, id, stem, width, height, frames, kPictureFlags};
}
constexpr Asset Font(int step, int id, const char* stem) {
  return {step, Kind::kFont, id, stem, kFontCell, kFontCell, kFontGlyphs, kPictureFlags};
}
constexpr Asset Sound(int step, int id) {
  return {.step = step, .kind = Kind::kSound, .id = id};
}

// One step per update; a step not in the table ends the loading.
inline constexpr std::array kLoadTable = {
    Image(1, kIconImage, "common/icons", 32, 32, 16),
    Image(2, kButtonsImage, "common/Buttons", 64, 64, 16),
    Image(3, kDpadImage, "common/dpad", 32, 32, 16),
    Image(4, kArcadeStickImage, "common/icade", 64, 64, 2),
    Image(5, kStudioLogoImage, "common/TOVKLogo", 256, 256, 1),
    Image(5, kTestCardCircleImage, "common/Testcard_Circle", 256, 256, 1),
    Font(6, kFontImage, "fonts/editundo"),
    Sound(7, kJingleSound),
    Sound(8, kFanfareSound),
    Sound(9, kClickSound),
    Sound(10, kWhooshSound),
    Image(11, kBackdropImage, "bg", 256, 256, 1),
    Image(12, kLogoImage, "logo", 256, 128, 1),
    Image(13, kPartsImage, "parts", 8, 8, 16),
    Image(14, kBadgeImage, "BadgesA", 64, 64, 64),
    Image(15, kEnemyImage, "baddies", 16, 16, 64),
    Image(16, kExplosionImage, "bang", 16, 16, 1),
    Sound(17, kTrailCatchSound),
    Sound(18, kEscapeSound),
    Sound(19, kFirstHitSound),
    Sound(20, kLastHitSound),
    Sound(21, kShipHitSound),
    Image(22, kHeartImage, "heart", 32, 32, 1),
    Image(23, kShipImage, "ship", 16, 16, 1),
    Sound(24, kLowEnergySound),
};

constexpr bool IsPicture(const Asset& asset) {
  return asset.kind != Kind::kSound;
}
constexpr bool IsSound(const Asset& asset) {
  return asset.kind == Kind::kSound;
}

// The rows of the table that `keep` accepts, in table order.
template <bool (*keep)(const Asset&)>
constexpr auto Rows() {
  constexpr auto count =
      static_cast<std::size_t>(std::count_if(kLoadTable.begin(), kLoadTable.end(), keep));
  std::array<Asset, count> rows{};
  std::copy_if(kLoadTable.begin(), kLoadTable.end(), rows.begin(), keep);
  return rows;
}

// Every picture (the images and the font) and every sound, each once.
inline constexpr auto kPictures = Rows<IsPicture>();
inline constexpr auto kSounds = Rows<IsSound>();

// The picture of an id or a stem; null when the table has none.
constexpr const Asset* FindPicture(int id) {
  for (const Asset& asset : kPictures) {
    if (asset.id == id) return &asset;
  }
  return nullptr;
}
constexpr const Asset* FindPicture(std::string_view stem) {
  for (const Asset& asset : kPictures) {
    if (asset.stem == stem) return &asset;
  }
  return nullptr;
}

// Image detail levels: pictures at 1, 2 and 4 pixels per game unit.
inline constexpr std::array kDetailLevels = {1, 2, 4};

// What a picture's file name carries after its stem at a detail level: nothing, "-hd" or
// "-hd2".
constexpr const char* DetailSuffix(int level) {
  if (level == 2) return "-hd";
  if (level == 4) return "-hd2";
  return "";
}

// The file of a picture at a detail level, relative to the data folder: the stem, the level's
// suffix and ".png". For the game's own text type and for std::string alike.
template <class Text>
Text ImageFileName(const Text& stem, int level) {
  return stem + Text(DetailSuffix(level)) + Text(".png");
}
inline std::string ImageFileName(const char* stem, int level) {
  return ImageFileName(std::string(stem), level);
}

// The file of a sound effect: "sfx/", the id with zeros in front to three digits, ".wav".
inline std::string SoundFileName(int id) {
  std::string digits = std::to_string(id);
  if (id < 10) {
    digits = "00" + digits;
  } else if (id <= 99) {
    digits = "0" + digits;
  }
  return "sfx/" + digits + ".wav";
}

}  // namespace assets
