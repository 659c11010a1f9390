#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace zav {

// A smooth function through points, which never overshoots them and is flat beyond its ends. Through
// two points it is a straight line; with none it is 0.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Vec2> points);

  float Evaluate(float x) const;
  const std::vector<Vec2>& points() const { return points_; }

 private:
  float SlopeAt(size_t index) const;

  std::vector<Vec2> points_;  // Sorted by x.
};

}  // namespace zav
