#pragma once

#include <array>
#include <vector>

#include "platform/math/shapes.h"

namespace zav {

struct Solid;

inline constexpr float kTouchGap = 0.02f;  // Solids this close count as touching.

// Whether two solids share any space: all that a trigger needs to know. `other` is convex too, or a terrain.
bool Intersect(const Solid& convex, const Solid& other);

// The few triangles of a mesh that lie around a body, so that one search serves all its solids.
class NearTriangles {
 public:
  void Gather(const Solid& mesh, const Bounds& region);
  // Whether any comes close enough to be worth a real test.
  bool Approach(const Solid& convex) const;
  bool Intersect(const Solid& convex) const;

 private:
  struct Triangle {
    std::array<Vec3, 3> corners;
    Bounds bounds;
  };
  std::vector<Triangle> triangles_;
};

}  // namespace zav
