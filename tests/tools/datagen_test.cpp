// The data generator against the asset table: a painter for every picture whose sheet the
// game's grid loader cuts into exactly the frames of the picture's row, a recipe for every
// sound, nothing made that the table does not name, and another run writing the build's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data_folder.h"
#include "font.h"
#include "frame_grid.h"
#include "framework/asset_table.h"
#include "sheets.h"
#include "sounds.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The loader trims a one-pixel border off every frame where the flags say so: it must be clear.
void ExpectClearBorders(const Canvas& sheet, const FrameGrid& grid, int flags) {
  auto clear = [&](int x, int y) {
    unsigned char pixel[4];
    sheet.StraightPixel(x, y, pixel);
    return pixel[3] == 0;
  };
  for (int k = 0; k < grid.frameCount; ++k) {
    const auto [left, top] = grid.Origin(sheet.Width(), k);
    const int right = left + grid.frameWidth - 1, bottom = top + grid.frameHeight - 1;
    for (int y = top; y <= bottom && (flags & PadXFlag); ++y) {
      ASSERT_TRUE(clear(left, y) && clear(right, y)) << "frame " << k << " row " << y - top;
    }
    for (int x = left; x <= right && (flags & PadYFlag); ++x) {
      ASSERT_TRUE(clear(x, top) && clear(x, bottom)) << "frame " << k << " column " << x - left;
    }
  }
}

}  // namespace

TEST(DataGenerator, EveryPictureHasAPainterAndEverySoundARecipe) {
  for (const assets::Asset& picture : assets::kPictures) {
    EXPECT_NE(FindSheetPainter(picture.stem), nullptr) << "no painter for " << picture.stem;
  }
  for (const SheetPainter& painter : SheetPainters()) {
    EXPECT_NE(assets::FindPicture(painter.stem), nullptr) << painter.stem << " is not loaded";
  }
  for (const assets::Asset& sound : assets::kSounds) {
    EXPECT_NE(FindSoundRecipe(sound.id), nullptr) << "no recipe for sound " << sound.id;
  }
  for (const SoundRecipe& recipe : SoundRecipes()) {
    const bool loaded =
        std::any_of(assets::kSounds.begin(), assets::kSounds.end(),
                    [&](const assets::Asset& sound) { return sound.id == recipe.id; });
    EXPECT_TRUE(loaded) << "sound " << recipe.id << " is not loaded";
  }
}

TEST(DataGenerator, EverySheetHoldsTheFramesOfItsRowAndNothingElse) {
  // A sheet's layout grows with the detail level as its frames do: level 1 shows whether the
  // frames fit at every level.
  for (const assets::Asset& picture : assets::kPictures) {
    SCOPED_TRACE(picture.stem);
    const SheetPainter* painter = FindSheetPainter(picture.stem);
    if (painter == nullptr) continue;  // reported by the test above
    const Canvas sheet = PaintSheet(picture, *painter, 1);
    const FrameGrid grid{picture.frameWidth, picture.frameHeight, picture.frameCount};
    EXPECT_EQ(grid.FirstOutside(sheet.Width(), sheet.Height()), picture.frameCount)
        << sheet.Width() << " x " << sheet.Height();
    EXPECT_TRUE(grid.FillsPicture(sheet.Width(), sheet.Height()))
        << sheet.Width() << " x " << sheet.Height();
    ExpectClearBorders(sheet, grid, picture.flags);
  }
  // The default font: one row of equal cells, each with its border columns clear.
  const Canvas font = PaintDefaultFont();
  ASSERT_EQ(font.Width() % kDefaultFontCells, 0);
  ExpectClearBorders(font, {font.Width() / kDefaultFontCells, font.Height(), kDefaultFontCells},
                     kDefaultFontFlags);
}

TEST(DataGenerator, AnotherRunWritesTheBuildsFiles) {
  // The painters and recipes depend on nothing but their code: a run at detail level 1 in this
  // process writes every byte the build's run wrote. (The painters run the same code at every
  // level; the data tests compare a whole second run.)
  TempFolder again;
  ASSERT_FALSE(again.Path().empty());
  const int levels[] = {1};
  ASSERT_TRUE(WriteDataFolder(again.Path().string(), levels));
  const fs::path data = PARVOLT_DATA_DIR;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(again.Path())) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), again.Path());
    EXPECT_EQ(ReadFileBytes(entry.path()), ReadFileBytes(data / relative)) << relative;
    ++files;
  }
  EXPECT_EQ(files, static_cast<int>(assets::kPictures.size() + 1 + assets::kSounds.size()));
}
