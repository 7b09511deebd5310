// The data generator: writes every picture (at every detail level) and every sound effect the
// game loads into the folder given on the command line. The output depends on nothing but this
// program, so the same build always writes the same bytes.
#include <cstdio>

#include "data_folder.h"
#include "framework/asset_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
    return 2;
  }
  return WriteDataFolder(argv[1], assets::kDetailLevels) ? 0 : 1;
}
