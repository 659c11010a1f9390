#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/math/shapes.h"

namespace zav {

// A rectangle with round corners, cut into convex pieces. Its edges fade over one pixel, which smooths them
// without any help from the renderer.
class RoundedShape {
 public:
  struct Corner {
    Vec2 position;
    float cover;  // How opaque it is here, 0..1.
  };
  using Sink = std::function<void(std::span<const Corner>)>;

  RoundedShape(const Rect& area, float radius, float pixel);

  void Body(const Sink& sink) const;
  // A line inside the edge.
  void Border(float width, const Sink& sink) const;
  // A glow that fades away outside the edge.
  void Halo(float width, const Sink& sink) const;

 private:
  std::vector<Corner> Outline(float outward, float cover) const;
  static void Band(const std::vector<Corner>& inner, const std::vector<Corner>& outer, const Sink& sink);

  Rect area_;
  float radius_;
  float pixel_;
  int steps_;  // In each corner.
};

}  // namespace zav
