// The desktop icons the build paints: every size of the icon theme, each a round emblem on a
// transparent ground with the yellow bolt filling its middle, down to 16 pixels.
#include <gtest/gtest.h>

#include <utility>

#include "app_icon.h"
#include "data_test_support.h"

namespace {

const std::filesystem::path kIcons = PARVOLT_ICON_DIR;

bool IsBoltYellow(const unsigned char* p) {
  return p[3] > 200 && p[0] > 150 && p[1] > 120 && p[2] < 110;
}

}  // namespace

TEST(GeneratedIcons, EverySizeIsARoundEmblemWithTheBoltInItsMiddle) {
  for (int size : kAppIconSizes) {
    SCOPED_TRACE(size);
    const Rgba icon = LoadRgba(kIcons / AppIconPath(size));
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    const int last = size - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
      EXPECT_LT(icon.At(x, y)[3], 16) << "corner " << x << "," << y;
    }
    // The middle half of the icon is opaque, and the bolt takes a good part of it.
    int opaque = 0;
    int yellow = 0;
    for (int y = size / 4; y < size * 3 / 4; ++y) {
      for (int x = size / 4; x < size * 3 / 4; ++x) {
        opaque += icon.At(x, y)[3] > 200;
        yellow += IsBoltYellow(icon.At(x, y));
      }
    }
    const int middle = (size / 2) * (size / 2);
    EXPECT_EQ(opaque, middle);
    EXPECT_GT(yellow, middle / 10);
  }
}
