/*
 * Tests on axis-aligned boxes, between two boxes or between a box and a ray. Limits are inclusive,
 * so boxes that share just a face overlap.
 */
#pragma once

#include <optional>

#include "platform/math/shapes.h"

namespace zav {

inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
         a.min.y <= b.max.y && b.min.y <= a.max.y;
}

inline Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

inline bool Encloses(const Bounds& outer, const Bounds& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// The stretch of a ray that lies inside a box.
struct Passage {
  float enter = 0;
  float leave = 0;
  int axis = -1;  // Of the face that it enters through; -1 if it starts inside.
};

// Each axis narrows the stretch from 0 to max_distance, until it is empty or all three are done.
// From the origin along +x, a box with x from 2 to 4 gives enter 2, leave 4, axis 0.
inline std::optional<Passage> Pass(const Ray& ray, float max_distance, const Bounds& box) {
  Passage passage{0, max_distance};
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis];
    const float high = box.max[axis] - ray.origin[axis];
    const float pace = ray.direction[axis];
    if (pace == 0) {
      // A ray parallel to these two faces is outside them for its whole length or not limited by
      // them; dividing by its pace would be dividing by zero.
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    const float near = (pace > 0 ? low : high) / pace;
    if (near > passage.enter) passage = {near, passage.leave, axis};
    passage.leave = std::min(passage.leave, (pace > 0 ? high : low) / pace);
    if (passage.enter > passage.leave) return std::nullopt;
  }
  return passage;
}

}  // namespace zav
