// The pixel font: one 5 × 9 bitmap per character code 32 to 126 (capitals and digits 7 rows high,
// two rows below the baseline for descenders), drawn with a dark drop shadow.
#include "font.h"

#include <array>
#include <string_view>

#include "paint.h"

namespace {

// Eight glyphs per block, side by side and separated by a space, nine rows per block.
constexpr const char* kGlyphRows[] = {
    // sp    !     "     #     $     %     &     '
    "..... ..#.. .#.#. .#.#. ..#.. ##..# .##.. ..#..",
    "..... ..#.. .#.#. .#.#. .#### ##..# #..#. ..#..",
    "..... ..#.. ..... ##### #.#.. ...#. #.#.. .....",
    "..... ..#.. ..... .#.#. .###. ..#.. .#... .....",
    "..... ..#.. ..... ##### ..#.# .#... #.#.# .....",
    "..... ..... ..... .#.#. ####. #..## #..#. .....",
    "..... ..#.. ..... .#.#. ..#.. #..## .##.# .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // (     )     *     +     ,     -     .     /
    "...#. .#... ..... ..... ..... ..... ..... ....#",
    "..#.. ..#.. ..#.. ..#.. ..... ..... ..... ....#",
    ".#... ...#. #.#.# ..#.. ..... ..... ..... ...#.",
    ".#... ...#. .###. ##### ..... ##### ..... ..#..",
    ".#... ...#. #.#.# ..#.. ..... ..... ..... .#...",
    "..#.. ..#.. ..#.. ..#.. ..#.. ..... ..... #....",
    "...#. .#... ..... ..... ..#.. ..... ..#.. #....",
    "..... ..... ..... ..... .#... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // 0     1     2     3     4     5     6     7
    ".###. ..#.. .###. ##### ...#. ##### ..##. #####",
    "#...# .##.. #...# ...#. ..##. #.... .#... ....#",
    "#..## ..#.. ....# ..#.. .#.#. ####. #.... ...#.",
    "#.#.# ..#.. ...#. ...#. #..#. ....# ####. ..#..",
    "##..# ..#.. ..#.. ....# ##### ....# #...# .#...",
    "#...# ..#.. .#... #...# ...#. #...# #...# .#...",
    ".###. .###. ##### .###. ...#. .###. .###. .#...",
    "..... ..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // 8     9     :     ;     <     =     >     ?
    ".###. .###. ..... ..... ...#. ..... .#... .###.",
    "#...# #...# ..... ..... ..#.. ..... ..#.. #...#",
    "#...# #...# ..#.. ..#.. .#... ##### ...#. ....#",
    ".###. .#### ..... ..... #.... ..... ....# ...#.",
    "#...# ....# ..... ..... .#... ##### ...#. ..#..",
    "#...# ...#. ..#.. ..#.. ..#.. ..... ..#.. .....",
    ".###. .##.. ..... ..#.. ...#. ..... .#... ..#..",
    "..... ..... ..... .#... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // @     A     B     C     D     E     F     G
    ".###. .###. ####. .###. ####. ##### ##### .###.",
    "#...# #...# #...# #...# #...# #.... #.... #...#",
    "#.### #...# #...# #.... #...# #.... #.... #....",
    "#.#.# ##### ####. #.... #...# ####. ####. #.###",
    "#.### #...# #...# #.... #...# #.... #.... #...#",
    "#.... #...# #...# #...# #...# #.... #.... #...#",
    ".#### #...# ####. .###. ####. ##### #.... .####",
    "..... ..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // H     I     J     K     L     M     N     O
    "#...# .###. ..### #...# #.... #...# #...# .###.",
    "#...# ..#.. ...#. #..#. #.... ##.## #...# #...#",
    "#...# ..#.. ...#. #.#.. #.... #.#.# ##..# #...#",
    "##### ..#.. ...#. ##... #.... #.#.# #.#.# #...#",
    "#...# ..#.. ...#. #.#.. #.... #...# #..## #...#",
    "#...# ..#.. #..#. #..#. #.... #...# #...# #...#",
    "#...# .###. .##.. #...# ##### #...# #...# .###.",
    "..... ..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // P     Q     R     S     T     U     V     W
    "####. .###. ####. .#### ##### #...# #...# #...#",
    "#...# #...# #...# #.... ..#.. #...# #...# #...#",
    "#...# #...# #...# #.... ..#.. #...# #...# #...#",
    "####. #...# ####. .###. ..#.. #...# #...# #.#.#",
    "#.... #.#.# #.#.. ....# ..#.. #...# #...# #.#.#",
    "#.... #..#. #..#. ....# ..#.. #...# .#.#. #.#.#",
    "#.... .##.# #...# ####. ..#.. .###. ..#.. .#.#.",
    "..... ..... ..... ..... ..... ..... ..... .....",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // X     Y     Z     [     \     ]     ^     _
    "#...# #...# ##### .###. #.... .###. ..#.. .....",
    "#...# #...# ....# .#... #.... ...#. .#.#. .....",
    ".#.#. .#.#. ...#. .#... .#... ...#. #...# .....",
    "..#.. ..#.. ..#.. .#... ..#.. ...#. ..... .....",
    ".#.#. ..#.. .#... .#... ...#. ...#. ..... .....",
    "#...# ..#.. #.... .#... ....# ...#. ..... .....",
    "#...# ..#.. ##### .###. ....# .###. ..... .....",
    "..... ..... ..... ..... ..... ..... ..... #####",
    "..... ..... ..... ..... ..... ..... ..... .....",
    // `     a     b     c     d     e     f     g
    ".#... ..... #.... ..... ....# ..... ..##. .....",
    "..#.. ..... #.... ..... ....# ..... .#... .....",
    "..... .###. ####. .###. .#### .###. ####. .####",
    "..... ....# #...# #.... #...# #...# .#... #...#",
    "..... .#### #...# #.... #...# ##### .#... #...#",
    "..... #...# #...# #.... #...# #.... .#... #...#",
    "..... .#### ####. .###. .#### .###. .#... .####",
    "..... ..... ..... ..... ..... ..... ..... ....#",
    "..... ..... ..... ..... ..... ..... ..... .###.",
    // h     i     j     k     l     m     n     o
    "#.... ..#.. ...#. #.... .##.. ..... ..... .....",
    "#.... ..... ..... #.... ..#.. ..... ..... .....",
    "####. .##.. ..##. #..#. ..#.. ##.#. ####. .###.",
    "#...# ..#.. ...#. #.#.. ..#.. #.#.# #...# #...#",
    "#...# ..#.. ...#. ##... ..#.. #.#.# #...# #...#",
    "#...# ..#.. ...#. #.#.. ..#.. #.#.# #...# #...#",
    "#...# .###. ...#. #..#. .###. #...# #...# .###.",
    "..... ..... #..#. ..... ..... ..... ..... .....",
    "..... ..... .##.. ..... ..... ..... ..... .....",
    // p     q     r     s     t     u     v     w
    "..... ..... ..... ..... .#... ..... ..... .....",
    "..... ..... ..... ..... .#... ..... ..... .....",
    "####. .#### #.##. .#### ####. #...# #...# #...#",
    "#...# #...# ##..# #.... .#... #...# #...# #...#",
    "#...# #...# #.... .###. .#... #...# #...# #.#.#",
    "#...# #...# #.... ....# .#..# #..## .#.#. #.#.#",
    "####. .#### #.... ####. ..##. .##.# ..#.. .#.#.",
    "#.... ....# ..... ..... ..... ..... ..... .....",
    "#.... ....# ..... ..... ..... ..... ..... .....",
    // x     y     z     {     |     }     ~
    "..... ..... ..... ...## ..#.. ##... .....", "..... ..... ..... ..#.. ..#.. ..#.. .....",
    "#...# #...# ##### ..#.. ..#.. ..#.. .#...", ".#.#. #...# ...#. .#... ..#.. ...#. #.#.#",
    "..#.. #...# ..#.. ..#.. ..#.. ..#.. ...#.", ".#.#. #...# .#... ..#.. ..#.. ..#.. .....",
    "#...# .#### ##### ...## ..#.. ##... .....", "..... ....# ..... ..... ..#.. ..... .....",
    "..... .###. ..... ..... ..... ..... ....."};

// A glyph's index divided by this picks its block of rows in kGlyphRows, and the remainder picks
// its column. Each column takes kGlyphWidth + 1 = 6 characters of a row string, the separating
// space included.
constexpr int kGlyphsPerBlock = 8;

// Glyph pixels as rows of 5 bits, the leftmost pixel in bit 4; codes without a glyph stay blank.
using Bitmap = std::array<unsigned char, kGlyphHeight>;

// The result is indexed directly by character code. Codes below 32 and code 127 have no rows in
// the table and stay all zero, which makes them blank. Example: '!' is code 33, index 1, block 0,
// column 1, so it is read from characters 6 to 10 of strings 0 to 8.
std::array<Bitmap, 128> ParseGlyphs() {
  std::array<Bitmap, 128> glyphs{};
  // There are 95 codes, 32 to 126. Twelve blocks of eight give 96 slots, so the last slot of the
  // last block is never read. Index 94 ('~') is column 6 of block 11, and that block's strings end
  // after seven glyphs.
  constexpr int kCodes = 127 - 32;
  for (int index = 0; index < kCodes; ++index) {
    const int block = index / kGlyphsPerBlock;
    const int column = index % kGlyphsPerBlock;
    for (int row = 0; row < kGlyphHeight; ++row) {
      // A block is kGlyphHeight strings, so row 0 of block 2 is string 18.
      const std::string_view line = kGlyphRows[block * kGlyphHeight + row];
      unsigned char bits = 0;
      for (int x = 0; x < kGlyphWidth; ++x) {
        // The shift comes before the test, so after five steps the leftmost character sits in bit
        // 4. Example: ".#.#." becomes 01010, which is 10.
        bits = static_cast<unsigned char>(bits << 1);
        if (line[ToSize(column * (kGlyphWidth + 1) + x)] == '#') bits |= 1;
      }
      // Index 0 is the space, stored at code 32.
      glyphs[ToSize(32 + index)][ToSize(row)] = bits;
    }
  }
  return glyphs;
}

// The table is parsed on first use and kept for the rest of the run. C++ initialises a
// function-local static only once, even when several threads call this at the same time.
const std::array<Bitmap, 128>& Glyphs() {
  static const std::array<Bitmap, 128> glyphs = ParseGlyphs();
  return glyphs;
}

// The glyph's pixels as squares of `pixel` units with the top-left corner at (x, y).
Path GlyphPath(int code, float x, float y, float pixel) {
  // Each set pixel adds its own square contour, and neighbouring pixels are not merged. A code
  // outside the font gives an empty path, because GlyphPixel returns false for it.
  Path path;
  for (int row = 0; row < kGlyphHeight; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      if (GlyphPixel(code, column, row)) {
        path.Add(shapes::Rect(x + pixel * static_cast<float>(column),
                              y + pixel * static_cast<float>(row), pixel, pixel));
      }
    }
  }
  return path;
}

}  // namespace

// The range checks keep the array index and the shift valid. Column 0 is bit 4, hence the shift by
// kGlyphWidth - 1 - column. Example: column 1 of row value 10 (".#.#.") shifts by 3, leaving 1.
bool GlyphPixel(int code, int column, int row) {
  if (code < 0 || code >= 128 || column < 0 || column >= kGlyphWidth || row < 0 ||
      row >= kGlyphHeight) {
    return false;
  }
  return (Glyphs()[ToSize(code)][ToSize(row)] >> (kGlyphWidth - 1 - column)) & 1;
}

void DrawGlyph(Canvas& canvas, int code, float x, float y, const Colour& colour,
               const Colour& shadow, float pixel) {
  const Path glyph = GlyphPath(code, x, y, pixel);
  // Blank glyphs such as the space draw nothing, not even a shadow.
  if (glyph.contours.empty()) return;
  // The shadow is painted first, one glyph pixel right and down, and the glyph is painted over it.
  // The shadow therefore shows only beyond the glyph's right and lower edges.
  FillPath(canvas, shapes::Translated(glyph, pixel, pixel), shadow);
  FillPath(canvas, glyph, colour);
}

void DrawPixelText(Canvas& canvas, std::string_view text, float centreX, float top,
                   const Colour& colour, const Colour& shadow, float pixel) {
  // A line of n glyphs is n × 6 − 1 glyph pixels wide, with no gap after the last glyph. Example:
  // "AB" at pixel 2.4 is 11 × 2.4 = 26.4 units wide, so it starts 13.2 units left of centreX.
  const float width = (static_cast<float>(text.size()) * (kGlyphWidth + 1) - 1) * pixel;
  float x = centreX - width * 0.5f;
  for (char c : text) {
    // The cast keeps bytes above 127 from turning into negative codes. GlyphPixel then rejects
    // those codes, so they come out blank but still take up their advance.
    DrawGlyph(canvas, static_cast<unsigned char>(c), x, top, colour, shadow, pixel);
    x += (kGlyphWidth + 1) * pixel;
  }
}

// The cell's glyph is code index + assets::kFontFirstCode. With the default pixel size of 1 unit,
// its top-left pixel sits at unit (5, 4), and with its shadow it covers units 5 to 11 across and 4
// to 14 down.
void PaintFontCell(Canvas& cell, int index) {
  // The glyph box with its shadow is 6 × 10 units; caps sit around the cell's centre.
  constexpr float kLeft = 5;
  constexpr float kTop = 4;
  // The shadow is black at 80% alpha, so a little of what lies beneath it shows through.
  DrawGlyph(cell, index + assets::kFontFirstCode, kLeft, kTop, palette::kWhite,
            palette::kBlack.WithAlpha(0.8f));
}

Canvas PaintDefaultFont() {
  // At scale 1, units are pixels. The picture is one row 10 pixels high, and each cell is 8 pixels
  // wide.
  Canvas canvas(kDefaultFontCells * kDefaultFontCellWidth, kDefaultFontHeight, 1.0f);
  // Cell c's glyph starts at x = 8c + 1. Its five columns fill 8c + 1 to 8c + 5, the shadow fills
  // 8c + 6, and the shadow's row reaches y = 9. Example: cell 2 spans pixels 16 to 23, with the
  // glyph at 17 to 21, the shadow at 22, and 16 and 23 left clear.
  for (int cell = 0; cell < kDefaultFontCells; ++cell) {
    // Column 0 and the last column of every cell are the transparent border.
    DrawGlyph(canvas, kDefaultFontFirstChar + cell,
              static_cast<float>(cell * kDefaultFontCellWidth + 1), 0, palette::kWhite,
              palette::kBlack.WithAlpha(0.8f));
  }
  return canvas;
}
