// The application icon: the studio emblem of the title screen (a bolt on a crystal inside a
// dial ring) as the game's face on a desktop. From 128 pixels up it is the emblem itself;
// below that the fine parts go first (ticks, facets, sparks, then the inner ring and the
// crystal) and the lines that stay are widened to a pixel or more, so that what is left still
// reads as the bolt in its ring at 16 pixels.
#include "app_icon.h"

#include <algorithm>

#include "paint.h"
#include "sheets.h"

using namespace shapes;

namespace {

constexpr float kDesign = 256.0f;  // the emblem's size in drawing units
constexpr Vec2 kCentre = {128.0f, 128.0f};

// The emblem's bolt, grown about the centre by `grow`.
Path Bolt(float grow) {
  const Path bolt = Of(
      Polygon({{140, 62}, {98, 136}, {124, 136}, {112, 196}, {160, 112}, {133, 112}, {152, 62}}));
  return Scaled(bolt, grow, grow, kCentre.x, kCentre.y);
}

void SimplifiedEmblem(Canvas& icon, int size) {
  // One pixel in drawing units: every line below keeps at least that width.
  const float pixel = kDesign / static_cast<float>(size);
  const bool small = size < 32;
  const float ring = std::max(4.0f, 1.6f * pixel);
  const float outer = 124.0f;

  FillPath(icon, Of(Circle(kCentre.x, kCentre.y, outer - ring * 0.5f)),
           palette::kNight.WithAlpha(0.95f));
  const Path dial = Ring(kCentre.x, kCentre.y, outer, outer - ring);
  // A halo would run into the icon's edge at the smallest sizes.
  if (!small) Glow(icon, icon.Shape(dial), palette::kMagenta, std::min(4.0f, pixel), 0.8f);
  FillPath(icon, dial, palette::kMagenta);

  if (size >= 48) {
    NeonShape(icon, Ring(kCentre.x, kCentre.y, 98, 98 - std::max(10.0f, 1.5f * pixel)),
              {.colour = palette::kCyan,
               .rim = std::max(2.5f, 0.6f * pixel),
               .glow = 4.0f,
               .bodyShade = 0.3f});
  }
  if (!small) {
    NeonShape(icon, Of(RegularPolygon(kCentre.x, kCentre.y, 70, 6, 0)),
              {.colour = palette::kViolet,
               .rim = std::max(3.5f, 0.8f * pixel),
               .glow = std::min(6.0f, pixel),
               .bodyShade = 0.55f});
  }
  // At the smallest sizes the bolt fills the ring: it is what the icon is recognised by.
  NeonShape(icon, Bolt(small ? 1.45f : 1.1f),
            {.colour = palette::kYellow,
             .rim = std::max(3.0f, 0.7f * pixel),
             .glow = std::min(6.0f, pixel),
             .bodyShade = 0.1f,
             .hotCore = !small});
}

}  // namespace

Canvas PaintAppIcon(int size) {
  Canvas icon(size, size, static_cast<float>(size) / kDesign);
  if (size >= 128) {
    PaintStudioEmblem(icon, 0);
  } else {
    SimplifiedEmblem(icon, size);
  }
  return icon;
}
