#pragma once

#include <string>
#include <string_view>

#include "platform/math/shapes.h"

namespace zav {

// A point in a rectangle, from (0, 0) at the bottom left to (1, 1). In content: "center", "left", "top",
// "bottom-right" and so on, or two numbers.
struct Spot {
  Vec2 at{0.5f, 0.5f};
};

// The part of its parent that a rectangle is tied to: a spot, or a span along which it stretches. In
// content: a spot, "fill", "fill-top", "fill-bottom", "fill-left", "fill-right", or "minx miny maxx maxy".
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};
  bool given =
      false;  // Unless given, it stretches along each axis that has no size and is centred on the others.

  static Anchor At(Vec2 spot) { return {spot, spot, true}; }
  static Anchor Span(Vec2 min, Vec2 max) { return {min, max, true}; }
};

// In content: "all", "horizontal vertical" or "left top right bottom".
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
  }
};

void Parse(std::string_view text, Spot& spot);
void Parse(std::string_view text, Anchor& anchor);
void Parse(std::string_view text, Edges& edges);
std::string Print(const Spot& spot);
std::string Print(const Anchor& anchor);
std::string Print(const Edges& edges);

// Maps one plane onto another.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
  Vec2 Turn(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Affine operator*(const Affine& inner) const {
    return {Turn(inner.x), Turn(inner.y), (*this)(inner.origin)};
  }
  // A map that flattens the plane gives one that sends everything far away.
  Affine Inverse() const;
  // The upright rectangle around a mapped one.
  Rect Around(const Rect& rect) const;
};

Rect Intersection(const Rect& a, const Rect& b);

}  // namespace zav
