// The numbers that image loading shares with the pictures made for it: the image flags and the
// default font's picture.
#pragma once

constexpr int CenterHandleFlag = 1;        // the handle at the frame's centre (cleared once set)
constexpr int PadXFlag = 2;                // a one-pixel border left and right of every frame
constexpr int PadYFlag = 4;                // a one-pixel border above and below every frame
constexpr int WholeSurfaceFlag = 0x10000;  // set by loading: one frame covering the surface

// The default font: one row of 96 cells for the character codes 32 to 127, each with a border
// column left and right.
constexpr const char* kDefaultFontFile = "vorla_font.png";
constexpr int kDefaultFontCells = 96;
constexpr int kDefaultFontFirstChar = 32;
constexpr int kDefaultFontFlags = PadXFlag;
