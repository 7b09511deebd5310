// The pixel font shared by the bitmap font sheet, the default font picture and the labels that
// other pictures carry.
#pragma once

#include <string_view>

#include "canvas.h"
#include "framework/asset_table.h"

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 9;

// The cells of the default font picture: the glyph with its shadow column and a border column
// at each side, and the glyph with its shadow row.
inline constexpr int kDefaultFontCellWidth = 1 + kGlyphWidth + 1 + 1;
inline constexpr int kDefaultFontHeight = kGlyphHeight + 1;

// Whether pixel (column, row) of the glyph of `code` is set; false outside the glyph or font.
bool GlyphPixel(int code, int column, int row);
// The glyph of `code` with its top-left pixel at (x, y) units, each glyph pixel `pixel` units
// square, and the shadow one glyph pixel down-right.
void DrawGlyph(Canvas& canvas, int code, float x, float y, const Colour& colour,
               const Colour& shadow, float pixel = 1.0f);
// A line of glyphs centred on centreX, advancing by the glyph width plus one pixel.
void DrawPixelText(Canvas& canvas, std::string_view text, float centreX, float top,
                   const Colour& colour, const Colour& shadow, float pixel = 1.0f);

// Frame `index` of the bitmap font sheet: the glyph of code index + assets::kFontFirstCode
// centred in its cell.
void PaintFontCell(Canvas& cell, int index);
// The default font picture: one row of cells for the codes from kDefaultFontFirstChar on, each
// with a transparent border.
Canvas PaintDefaultFont();
