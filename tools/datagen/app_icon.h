// The application icon for desktops: the game's emblem at the sizes of the hicolor icon theme.
#pragma once

#include <array>
#include <string>

#include "canvas.h"

// Square sizes in pixels, small to large.
inline constexpr std::array kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon at one size.
Canvas PaintAppIcon(int size);

// Where the icon of one size goes under an icon folder: "hicolor/NxN/apps/parvolt.png".
inline std::string AppIconPath(int size) {
  const std::string side = std::to_string(size);
  return "hicolor/" + side + "x" + side + "/apps/parvolt.png";
}
