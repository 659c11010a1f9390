/*
 * Evaluates a piecewise cubic through points sorted by x. Each piece takes its end slopes from
 * SlopeAt, so neighbouring pieces meet without a kink.
 */
#include "platform/math/curve.h"

namespace zav {

Curve::Curve(std::vector<Vec2> points) : points_(std::move(points)) {
  // Stable, so points that share an x keep their given order and form a step; at that x the last
  // of them counts.
  std::ranges::stable_sort(points_, {}, [](Vec2 point) { return point.x; });
}

// The harmonic mean of the neighbouring chords, and flat at a turning point, keeps a cubic from overshooting.
float Curve::SlopeAt(size_t index) const {
  const auto chord = [&](size_t first) {
    const Vec2 run = points_[first + 1] - points_[first];
    // A step has no width and counts as flat, which avoids a division by zero.
    return run.x > 0 ? run.y / run.x : 0;
  };
  if (index == 0) return chord(0);
  if (index + 1 == points_.size()) return chord(index - 1);
  const float before = chord(index - 1), after = chord(index);
  // Chords of 1 and 3 give 6 / 4 = 1.5, less than their mean of 2.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float x) const {
  if (points_.empty()) return 0;
  // Written as a negation so that NaN ends here too.
  if (!(x > points_.front().x)) return points_.front().y;
  if (x >= points_.back().x) return points_.back().y;

  // x now lies strictly between the ends, so the search stops inside the vector and the width is
  // above zero.
  size_t next = 1;
  while (points_[next].x <= x) ++next;
  const Vec2 a = points_[next - 1], b = points_[next];
  const float width = b.x - a.x, t = (x - a.x) / width, s = 1 - t;
  // Hermite form; the slopes are scaled by the width because t runs 0..1 over the piece.
  return s * s * ((1 + 2 * t) * a.y + t * width * SlopeAt(next - 1)) +
         t * t * ((1 + 2 * s) * b.y - s * width * SlopeAt(next));
}

}  // namespace zav
