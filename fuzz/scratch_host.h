// The host as the game uses it, on a fake platform, working in a fresh scratch folder: for the
// fuzz targets that feed it real files. Made once, in the target's initialisation.
#pragma once

#include "scratch_folder.h"
#include "support/fake_platform.h"

inline QorVindleGame& ScratchHost() {
  EnterScratchFolder();
  static FakePlatform platform;
  static QorVindleGame game(platform);
  return game;
}
