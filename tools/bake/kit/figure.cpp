/*
 * Turns rectangles, ellipses and pen lines into outlines of straight pieces, and moves or measures
 * such outlines. Curves become polygons here, so whatever takes a Figure has only points to deal
 * with.
 */
#include "bake/kit/figure.h"

#include "bake/kit/spline.h"

namespace zav::bake {
namespace {

Outline Ring(Vec2 center, Vec2 size, int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * i / sides;
    outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * size * 0.5f);
  }
  return outline;
}

}  // namespace

Outline RectOutline(const Rect& rect, float corner_radius) {
  const Outline corners = {rect.min(), {rect.max().x, rect.y}, rect.max(), {rect.x, rect.max().y}};
  return Filleted(corners, corner_radius, 8, true);
}

Outline EllipseOutline(Vec2 center, Vec2 size) { return Ring(center, size, 64); }

// Puts a 12-sided dot on each point and a quad along each piece, so the dots round the joints and
// ends. Both run counterclockwise; if one were turned round, the overlaps would wind against each
// other and become holes.
Figure Stroke(const Outline& line, float width, bool closed) {
  Figure figure;
  for (size_t i = 0; i < line.size(); ++i) {
    figure.push_back(Ring(line[i], Vec2(width), 12));
    if (!closed && i + 1 == line.size()) break;
    const Vec2 a = line[i], b = line[(i + 1) % line.size()];
    const Vec2 along = Normalized(b - a) * (width / 2), left(-along.y, along.x);
    figure.push_back({a - left, b - left, b + left, a + left});
  }
  return figure;
}

Figure Transformed(Figure figure, const Mat4& matrix) {
  for (Outline& outline : figure) {
    for (Vec2& point : outline) point = TransformPoint(matrix, {point, 0});
  }
  return figure;
}

Rect Extent(const Figure& figure) {
  Bounds bounds;
  for (const Outline& outline : figure) {
    for (Vec2 point : outline) bounds.Include({point, 0});
  }
  // Without points, as in a line of spaces, the result is a default Rect.
  return bounds.empty() ? Rect() : Rect{bounds.min.x, bounds.min.y, bounds.size().x, bounds.size().y};
}

}  // namespace zav::bake
