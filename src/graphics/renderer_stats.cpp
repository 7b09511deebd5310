// What a frame costs the rasteriser: the pixels each draw covers, clipped to the window and
// the scissor rectangle, and the per-frame statistics line written when PARVOLT_FRAME_STATS
// names a file. The game never writes it by default.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "graphics/renderer.h"

namespace {

struct Point {
  float x, y;
};

// Triangles and their clipped pieces: a triangle cut by four edges has at most seven corners.
constexpr int kMaxClippedCorners = 8;

struct Corners {
  Point points[kMaxClippedCorners];
  int count = 0;
};

// Keeps the part of the polygon on the inner side of one edge of the area (Sutherland and
// Hodgman); `inside` measures the signed distance into the area across that edge.
Point Between(const Point& from, const Point& to, float t) {
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

template <typename Inside>
Corners ClipEdge(const Corners& in, Inside inside) {
  Corners out;
  for (int i = 0; i < in.count && out.count < kMaxClippedCorners; ++i) {
    const Point& from = in.points[i];
    const Point& to = in.points[(i + 1) % in.count];
    const float a = inside(from);
    const float b = inside(to);
    if (a >= 0) out.points[out.count++] = from;
    if ((a >= 0) != (b >= 0) && out.count < kMaxClippedCorners) {
      out.points[out.count++] = Between(from, to, a / (a - b));
    }
  }
  return out;
}

double PolygonArea(const Corners& polygon) {
  double twice = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const Point& p = polygon.points[i];
    const Point& q = polygon.points[(i + 1) % polygon.count];
    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return std::fabs(twice) * 0.5;
}

double ClippedTriangleArea(Point a, Point b, Point c, const gxtkGraphics::Area& area) {
  Corners polygon;
  polygon.points[0] = a;
  polygon.points[1] = b;
  polygon.points[2] = c;
  polygon.count = 3;
  polygon = ClipEdge(polygon, [&](Point p) { return p.x - area.left; });
  polygon = ClipEdge(polygon, [&](Point p) { return area.right - p.x; });
  polygon = ClipEdge(polygon, [&](Point p) { return p.y - area.top; });
  polygon = ClipEdge(polygon, [&](Point p) { return area.bottom - p.y; });
  return polygon.count >= 3 ? PolygonArea(polygon) : 0;
}

double ClippedRectArea(float left, float top, float right, float bottom,
                       const gxtkGraphics::Area& area) {
  const float w =
      std::min(std::max(left, right), area.right) - std::max(std::min(left, right), area.left);
  const float h =
      std::min(std::max(top, bottom), area.bottom) - std::max(std::min(top, bottom), area.top);
  return w > 0 && h > 0 ? static_cast<double>(w) * h : 0;
}

// A one-pixel line lights one pixel per step along its longer axis; only the part inside the
// area counts (Liang and Barsky).
double ClippedLineLength(Point from, Point to, const gxtkGraphics::Area& area) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  float enter = 0, leave = 1;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {from.x - area.left, area.right - from.x, from.y - area.top,
                      area.bottom - from.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return 0;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter >= leave) return 0;
  return std::max(std::fabs(dx), std::fabs(dy)) * (leave - enter);
}

Point At(const gxtkGraphics::Vertex& v) {
  return {v.x, v.y};
}

double QuadArea(const gxtkGraphics::Vertex* v, const gxtkGraphics::Area& area) {
  const bool upright = v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x;
  if (upright) return ClippedRectArea(v[0].x, v[0].y, v[2].x, v[2].y, area);
  return ClippedTriangleArea(At(v[0]), At(v[1]), At(v[2]), area) +
         ClippedTriangleArea(At(v[0]), At(v[2]), At(v[3]), area);
}

}  // namespace

gxtkGraphics::Area gxtkGraphics::DrawingArea() const {
  Area area = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  if (scissorOn) {
    area.left = std::max(area.left, static_cast<float>(scissor.left));
    area.top = std::max(area.top, static_cast<float>(scissor.top));
    area.right = std::min(area.right, static_cast<float>(scissor.right));
    area.bottom = std::min(area.bottom, static_cast<float>(scissor.bottom));
  }
  return area;
}

double gxtkGraphics::BatchCoverage(int count) const {
  const Area area = DrawingArea();
  if (area.right <= area.left || area.bottom <= area.top) return 0;
  double covered = 0;
  switch (batchKind) {
    case kPoints:
      for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        if (v.x >= area.left && v.x < area.right && v.y >= area.top && v.y < area.bottom) {
          covered += 1;
        }
      }
      break;
    case kLines:
      for (int i = 0; i < count; ++i) {
        covered += ClippedLineLength(At(vertices[2 * i]), At(vertices[2 * i + 1]), area);
      }
      break;
    case kQuads:
      for (int i = 0; i < count; ++i) covered += QuadArea(&vertices[4 * i], area);
      break;
    case kPolygon:
      // OpenGL fills a fan triangle by triangle.
      for (int i = 1; i + 1 < count; ++i) {
        covered += ClippedTriangleArea(At(vertices[0]), At(vertices[i]), At(vertices[i + 1]), area);
      }
      break;
    default:
      break;
  }
  return covered;
}

double gxtkGraphics::ClearedArea(const Area& area) {
  return ClippedRectArea(area.left, area.top, area.right, area.bottom, area);
}

void gxtkGraphics::OpenFrameStats() {
  const char* path = std::getenv("PARVOLT_FRAME_STATS");
  if (!path || !*path) return;
  statsFile = std::fopen(path, "w");
  // One line per frame, readable while the game runs.
  if (statsFile) std::setvbuf(statsFile, nullptr, _IOLBF, 0);
}

void gxtkGraphics::StartFrameStats() {
  frameStart = {issuedDraws, filledPixels, copiedPixels};
}

void gxtkGraphics::WriteFrameStats() {
  if (!statsFile) return;
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // frame, wall-clock seconds after the swap, OpenGL draw calls and clears, pixels filled,
  // pixels copied, size, 1 if the frame repeated the last one and was not drawn
  std::fprintf(statsFile, "%lld %.6f %lld %.0f %.0f %d %d %d\n", static_cast<long long>(frames),
               now, static_cast<long long>(issuedDraws - frameStart.issuedDraws),
               filledPixels - frameStart.filledPixels, copiedPixels - frameStart.copiedPixels,
               width, height, frameRepeated ? 1 : 0);
}
