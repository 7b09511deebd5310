// Polygon builders for the shape descriptions.
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shapes {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// Shoelace formula, summed in double so long contours of large coordinates keep their sign.
// Oriented uses it to give every filled contour a positive area, so a contour passed through
// Reversed afterwards comes out negative and cuts a hole.
float SignedArea(const Contour& contour) {
  double area = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Vec2& a = contour[i];
    const Vec2& b = contour[(i + 1) % contour.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(area * 0.5);
}

// Segments for a curve of radius r: fine enough that at 4 pixels per unit the chord error
// stays far below a pixel.
int SegmentsFor(float r) {
  // Six segments per unit of radius, held between 24 and 720: r = 10 gives 60, r = 2 gives 12
  // raised to 24, and r = 200 gives 1200 capped at 720.
  return std::clamp(static_cast<int>(r * 6.0f), 24, 720);
}

}  // namespace

// Angles run from the point above the centre (smaller y), with 90 degrees at the point to its
// right (larger x).
Vec2 OnCircle(float cx, float cy, float r, float degrees) {
  const float a = degrees * kDegrees;
  return {cx + r * std::sin(a), cy - r * std::cos(a)};
}

Contour Oriented(Contour contour) {
  // Only a negative area is flipped, so a contour already positive, or of zero area, is returned
  // as given.
  if (SignedArea(contour) < 0) std::reverse(contour.begin(), contour.end());
  return contour;
}

Contour Reversed(Contour contour) {
  std::reverse(contour.begin(), contour.end());
  return contour;
}

Contour Polygon(std::initializer_list<Vec2> points) {
  return Oriented(Contour(points));
}

Contour Polygon(const std::vector<Vec2>& points) {
  return Oriented(points);
}

Contour Ellipse(float cx, float cy, float rx, float ry) {
  const int n = SegmentsFor(std::max(rx, ry));
  Contour contour;
  contour.reserve(ToSize(n));
  for (int i = 0; i < n; ++i) {
    const float a =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    contour.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return Oriented(contour);
}

Contour Rect(float x, float y, float w, float h) {
  return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Contour RoundRect(float x, float y, float w, float h, float radius) {
  // The radius is capped at half the shorter side so opposite corners never overlap: w = 4, h =
  // 10, radius 5 gives 2.
  radius = std::min({radius, w * 0.5f, h * 0.5f});
  // Each corner is a quarter turn, so it takes a quarter of a full circle's segments, but never
  // fewer than 6.
  const int n = std::max(6, SegmentsFor(radius) / 4);
  // Corner k sweeps OnCircle angles 90k to 90k + 90 about centres[k], so the centres go right-top,
  // right-bottom, left-bottom, left-top. Each arc ends where the straight side to the next arc
  // begins.
  const Vec2 centres[4] = {{x + w - radius, y + radius},
                           {x + w - radius, y + h - radius},
                           {x + radius, y + h - radius},
                           {x + radius, y + radius}};
  Contour contour;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= n; ++i) {
      const float degrees = 90.0f * static_cast<float>(corner) +
                            90.0f * static_cast<float>(i) / static_cast<float>(n);
      contour.push_back(OnCircle(centres[corner].x, centres[corner].y, radius, degrees));
    }
  }
  return Oriented(contour);
}

Contour RegularPolygon(float cx, float cy, float r, int n, float rotation) {
  Contour contour;
  for (int i = 0; i < n; ++i) {
    contour.push_back(
        OnCircle(cx, cy, r, rotation + 360.0f * static_cast<float>(i) / static_cast<float>(n)));
  }
  return Oriented(contour);
}

Contour Star(float cx, float cy, float outer, float inner, int n, float rotation) {
  Contour contour;
  // 2n points alternate between the outer and inner radius, 180/n degrees apart: n = 5 gives 10
  // points 36 degrees apart.
  for (int i = 0; i < 2 * n; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    contour.push_back(
        OnCircle(cx, cy, r, rotation + 180.0f * static_cast<float>(i) / static_cast<float>(n)));
  }
  return Oriented(contour);
}

Path Ring(float cx, float cy, float outer, float inner) {
  // The outer circle is oriented positive and the inner one reversed to negative, so the inner one
  // cuts the hole.
  return Path{{Ellipse(cx, cy, outer, outer), Reversed(Ellipse(cx, cy, inner, inner))}};
}

Contour Arc(float cx, float cy, float outer, float inner, float from, float to) {
  // A full circle's segment count is scaled by the fraction of a turn swept, with at least 2:
  // outer 10 (60 segments) over 90 degrees gives 15.
  const int n = std::max(
      2, static_cast<int>(static_cast<float>(SegmentsFor(outer)) * std::fabs(to - from) / 360.0f));
  Contour contour;
  for (int i = 0; i <= n; ++i) {
    contour.push_back(OnCircle(cx, cy, outer,
                               from + (to - from) * static_cast<float>(i) / static_cast<float>(n)));
  }
  // Walking the inner edge backwards closes the band into a single polygon without crossing edges.
  for (int i = n; i >= 0; --i) {
    contour.push_back(OnCircle(cx, cy, inner,
                               from + (to - from) * static_cast<float>(i) / static_cast<float>(n)));
  }
  return Oriented(contour);
}

namespace {

template <typename F>
Path Mapped(const Path& path, F map) {
  Path result;
  for (const Contour& contour : path.contours) {
    Contour mapped;
    mapped.reserve(contour.size());
    for (const Vec2& p : contour) mapped.push_back(map(p));
    result.Add(std::move(mapped));
  }
  return result;
}

}  // namespace

Path Rotated(const Path& path, float degrees, float cx, float cy) {
  const float c = std::cos(degrees * kDegrees);
  const float s = std::sin(degrees * kDegrees);
  return Mapped(path, [&](Vec2 p) {
    const float x = p.x - cx;
    const float y = p.y - cy;
    return Vec2{cx + x * c - y * s, cy + x * s + y * c};
  });
}

Path Translated(const Path& path, float dx, float dy) {
  return Mapped(path, [&](Vec2 p) { return Vec2{p.x + dx, p.y + dy}; });
}

Path Scaled(const Path& path, float sx, float sy, float cx, float cy) {
  return Mapped(path, [&](Vec2 p) { return Vec2{cx + (p.x - cx) * sx, cy + (p.y - cy) * sy}; });
}

Path MirroredX(const Path& path, float axis) {
  Path mirrored = Mapped(path, [&](Vec2 p) { return Vec2{2 * axis - p.x, p.y}; });
  // A mirror flips the direction of travel, so each contour is reversed back; filled shapes stay
  // positive and holes stay holes.
  for (Contour& contour : mirrored.contours) contour = Reversed(std::move(contour));
  return mirrored;
}

}  // namespace shapes
