/*
 * Small value types for a rectangle, a box and a ray, with their containment, growth and transform
 * rules.
 */
#pragma once

#include <glm/common.hpp>

#include "platform/math/vector.h"

namespace zav {

// (x, y) is the bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // The right and top edges are outside, so rectangles laid side by side do not both claim a point
  // on the shared edge, and one of zero size contains nothing.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box; empty until it includes a point.
struct Bounds {
  // The limits start crossed, so the first Include sets both to its point.
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // Gives the axis-aligned box around the transformed one, without visiting its eight corners.
  // Absolute values make each axis reach outward whatever its sign. The result can be larger than
  // the content: a cube of half size 1 turned 45 degrees about y reaches 1.414 in x and z.
  Bounds Transformed(const Mat4& m) const {
    const Vec3 middle = TransformPoint(m, center());
    const Vec3 half = size() * 0.5f;
    const Vec3 reach =
        glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
    return {middle - reach, middle + reach};
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace zav
