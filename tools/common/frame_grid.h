// Frames as the game's grid loader cuts them from a picture: frames of the same size from the
// top-left corner, left to right, where a frame that would pass the right edge starts the next
// row at column 0. Where each frame lies, whether all lie inside, and whether they use the whole
// picture.
#pragma once

#include <algorithm>
#include <utility>

struct FrameGrid {
  int frameWidth = 0;  // pixels
  int frameHeight = 0;
  int frameCount = 0;

  // How many frames one row of a picture this wide holds.
  int PerRow(int pictureWidth) const { return pictureWidth / frameWidth; }

  // The top-left pixel of frame k, in a picture that holds a frame per row at least.
  std::pair<int, int> Origin(int pictureWidth, int k) const {
    const int perRow = PerRow(pictureWidth);
    return {k % perRow * frameWidth, k / perRow * frameHeight};
  }

  // The first frame that leaves the picture; frameCount when every frame lies inside.
  int FirstOutside(int pictureWidth, int pictureHeight) const {
    return std::min(PerRow(pictureWidth) * (pictureHeight / frameHeight), frameCount);
  }

  // The columns and rows of frames in use, once every frame lies inside.
  int UsedColumns(int pictureWidth) const { return std::min(PerRow(pictureWidth), frameCount); }
  int UsedRows(int pictureWidth) const {
    const int perRow = PerRow(pictureWidth);
    return (frameCount + perRow - 1) / perRow;
  }

  // Whether the frames leave no whole column or row of the picture unused: a picture that does
  // was made for another detail level or frame size, and the game would show only a corner of it.
  bool FillsPicture(int pictureWidth, int pictureHeight) const {
    return pictureWidth < (UsedColumns(pictureWidth) + 1) * frameWidth &&
           pictureHeight < (UsedRows(pictureWidth) + 1) * frameHeight;
  }
};
