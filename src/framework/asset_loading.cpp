// Start-up and asset loading: the image and sound banks, the detail level that picks normal
// or high-detail image files for the device size, the boot assets, and the loading table that
// brings in one asset per update while the loading screen turns.
#include <algorithm>

#include "audio/sound.h"
#include "framework/app_globals.h"
#include "framework/asset_table.h"
#include "game/game_ids.h"
#include "game/my_app.h"
#include "graphics/graphics_context.h"
#include "host/numeric.h"

namespace {

using assets::kLoadTable;

static_assert(std::all_of(kLoadTable.begin(), kLoadTable.end(),
                          [](const assets::Asset& asset) { return asset.id < kBankSize; }),
              "every id of the loading table has a place in the banks");

// "-hd" files once the device is wider or higher than 630 pixels, "-hd2" above 1230.
void ChooseDetailLevel(c_MyApp& app) {
  const int width = GraphicsWidth();
  const int height = GraphicsHeight();
  app.hdLevel = 1;
  app.imageScale = 1;
  if (width > 630 || height > 630) {
    app.hdLevel = 2;
    app.imageScale = 0.5f;
  }
  if (width > 1230 || height > 1230) {
    app.hdLevel = 4;
    app.imageScale = 0.25f;
  }
}

String ImageFileName(const c_MyApp& app, const String& stem) {
  return assets::ImageFileName(stem, app.hdLevel);
}

void Load(c_MyApp& app, const assets::Asset& asset) {
  switch (asset.kind) {
    case assets::Kind::kImage:
      app.LoadImageSet(asset.id, asset.stem, asset.frameWidth, asset.frameHeight, asset.frameCount,
                       asset.flags);
      break;
    case assets::Kind::kFont:
      app.LoadFontImage(asset.id, asset.stem, assets::kFontAdvance, assets::kFontLineHeight);
      break;
    case assets::Kind::kSound:
      app.LoadSoundEffect(asset.id);
      break;
  }
}

// Loads every asset of the step; false when the table has no such step.
bool RunLoadStep(c_MyApp& app, int step) {
  bool found = false;
  for (const assets::Asset& asset : kLoadTable) {
    if (asset.step != step) continue;
    Load(app, asset);
    found = true;
  }
  return found;
}

}  // namespace

void c_MyApp::LoadImageSet(int id, const String& stem, int frameWidth, int frameHeight,
                           int frameCount, int flags) {
  const String file = ImageFileName(*this, stem);
  // The old entry goes first, so that two pictures of one id are never held at once.
  images[id] = nullptr;
  images[id] = LoadImageGrid(file, frameWidth * hdLevel, frameHeight * hdLevel, frameCount, flags);
  ImageFrameWidth(*this, id) = frameWidth * hdLevel;
  ImageFrameHeight(*this, id) = frameHeight * hdLevel;
  ImageFrameCount(*this, id) = frameCount;
}

void c_MyApp::LoadFontImage(int id, const String& stem, int advance, int lineHeight) {
  const String file = ImageFileName(*this, stem);
  const int cell = assets::kFontCell * hdLevel;
  images[id] = LoadImageGrid(file, cell, cell, assets::kFontGlyphs, assets::kPictureFlags);
  // Advance and line height stay in game units at every detail level.
  ImageFrameWidth(*this, id) = advance;
  ImageFrameHeight(*this, id) = lineHeight;
  ImageFrameCount(*this, id) = assets::kFontGlyphs;
  fontImageId = id;
}

void c_MyApp::LoadSoundEffect(int id) {
  sounds[id] = LoadSoundFile(String(assets::SoundFileName(id).c_str()));
}

void c_MyApp::LoadBootAssets() {
  ChooseDetailLevel(*this);
  clearRed = 0;
  clearGreen = 0;
  clearBlue = 0;
  clearAlpha = 1;
  // The loading screen's logo and the font, loaded again by their own steps.
  Load(*this, *assets::FindPicture(kStudioLogoImage));
  Load(*this, *assets::FindPicture(kFontImage));
  loadStep = 1;
}

void c_MyApp::LoadNextAsset() {
  ChooseDetailLevel(*this);
  if (!RunLoadStep(*this, loadStep)) loadStep = 0;
  if (loadStep > 0) loadStep += 1;
  DrawLoadingScreen();
}

void c_MyApp::DrawLoadingScreen() {
  const float width = g_screenWidth;
  const float height = g_screenHeight;
  BeginDrawList(40, 40, 80, 1);
  const int size = TruncToInt(std::min(width, height));
  // Only the side is cut to whole units; its quarter keeps its fraction.
  const float radius = static_cast<float>(size) / 4;
  // Kept within whole turns of every dot, so the count never runs out of range.
  spinnerAngle = (spinnerAngle + 16) % (16 * 360);
  for (int i = 0; i <= 10; ++i) {
    SetDrawColor(250, 250, 250, static_cast<float>(i) / 10);
    const auto theta = static_cast<float>(spinnerAngle + 16 * i + 180);
    DrawCommandOval(width / 2 + radius * SinDegrees(theta), height / 2 - radius * CosDegrees(theta),
                    8, 8);
  }
  SetDrawColor(255, 255, 0, 0.8f);
  DrawCommandOval(width / 2, height / 2, 0.3f * static_cast<float>(size),
                  0.3f * static_cast<float>(size));
  SetDrawColor(250, 160, 60, 0.7f);
  DrawCommandRect(0, 0.4f * height, width, 0.2f * height);
  ResetDrawState();
  DrawCommandImage(kStudioLogoImage, width / 2, 0.48f * height, 0);
  for (int i = 0; i <= 10; ++i) {
    SetDrawColor(50, 50, 50, static_cast<float>(i) / 10);
    const auto theta = static_cast<float>(spinnerAngle + 16 * i);
    DrawCommandOval(width / 2 + radius * SinDegrees(theta), height / 2 - radius * CosDegrees(theta),
                    8, 8);
  }
}
