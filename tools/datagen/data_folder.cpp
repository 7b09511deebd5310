// The asset table walked row by row: each picture through its sheet painter, each sound
// through its recipe.
#include "data_folder.h"

#include <cstdio>

#include "app_icon.h"
#include "font.h"
#include "framework/asset_table.h"
#include "sheets.h"
#include "sounds.h"
#include "wav_writer.h"

namespace {

// Every picture's painter is looked up before any of its levels is painted, so a picture with no
// painter stops the run. Each picture is painted again for every level in `levels`; an empty span
// writes no sheets but still writes the font. The first failure returns false, and files already
// written stay on disk.
bool WritePictures(const std::string& folder, std::span<const int> levels) {
  for (const assets::Asset& image : assets::kPictures) {
    const SheetPainter* painter = FindSheetPainter(image.stem);
    if (painter == nullptr) {
      std::fprintf(stderr, "no painter for %s\n", image.stem);
      return false;
    }
    for (int level : levels) {
      const std::string path = folder + "/" + assets::ImageFileName(image.stem, level);
      if (!PaintSheet(image, *painter, level).SavePng(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
      }
    }
  }
  // The default font picture does not depend on a level, so it is written once, after all the
  // sheets.
  const std::string fontPath = folder + "/" + kDefaultFontFile;
  if (!PaintDefaultFont().SavePng(fontPath)) {
    std::fprintf(stderr, "cannot write %s\n", fontPath.c_str());
    return false;
  }
  return true;
}

// Each sound is synthesised from its recipe and written as a WAV file at kSoundRate. The first
// missing recipe or failed write ends the loop with false.
bool WriteSounds(const std::string& folder) {
  for (const assets::Asset& sound : assets::kSounds) {
    const SoundRecipe* recipe = FindSoundRecipe(sound.id);
    if (recipe == nullptr) {
      std::fprintf(stderr, "no recipe for sound %d\n", sound.id);
      return false;
    }
    const std::string path = folder + "/" + assets::SoundFileName(sound.id);
    if (!WriteWavFile(path, SynthesiseSound(*recipe), kSoundRate)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// The && short-circuits, so sounds are written only after every picture and the font succeeded.
bool WriteDataFolder(const std::string& folder, std::span<const int> levels) {
  return WritePictures(folder, levels) && WriteSounds(folder);
}

// One icon is written for each size in kAppIconSizes, at the path AppIconPath gives relative to
// `folder`; SavePng makes any missing subfolders.
bool WriteIconFolder(const std::string& folder) {
  for (int size : kAppIconSizes) {
    const std::string path = folder + "/" + AppIconPath(size);
    if (!PaintAppIcon(size).SavePng(path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}
