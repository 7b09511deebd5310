// The data generator: writes every picture (at every detail level) and every sound effect the
// game loads into the folder given on the command line; with --icons it writes the desktop
// icons into an icon folder instead. The output depends on nothing but this program, so the
// same build always writes the same bytes.
#include <cstdio>
#include <cstring>

#include "data_folder.h"
#include "framework/asset_table.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) return WriteIconFolder(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n       %s --icons ICON_FOLDER\n", argv[0],
                 argv[0]);
    return 2;
  }
  return WriteDataFolder(argv[1], assets::kDetailLevels) ? 0 : 1;
}
