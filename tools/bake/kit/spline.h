#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace zav::bake {

// The smooth curve through `points`; `at` counts points from 0. Works for numbers and vectors.
template <class T>
T SplineAt(const std::vector<T>& points, float at, bool closed = false) {
  const int count = static_cast<int>(points.size());
  if (count == 1) return points[0];
  const int span = ClampInt(FloorToInt(at), 0, closed ? count - 1 : count - 2);
  const auto point = [&](int i) -> T {
    if (closed) return points[(i + count) % count];
    if (i < 0) return points[0] * 2.0f - points[1];
    return i < count ? points[i] : points[count - 1] * 2.0f - points[count - 2];
  };
  const T a = point(span - 1), b = point(span), c = point(span + 1), d = point(span + 2);
  const float t = at - span;
  return b +
         ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + ((b - c) * 3.0f + d - a) * t) * t) * (t * 0.5f);
}

// The same curve as points, `steps` for each span.
template <class T>
std::vector<T> Smoothed(const std::vector<T>& points, int steps, bool closed = false) {
  if (steps <= 1 || points.size() < 2) return points;
  const int count = closed ? points.size() * steps : (points.size() - 1) * steps + 1;
  std::vector<T> result;
  for (int i = 0; i < count; ++i) result.push_back(SplineAt(points, static_cast<float>(i) / steps, closed));
  return result;
}

// Straight lines between `points`, with each corner cut back by `radius` and replaced by an arc.
template <class T>
std::vector<T> Filleted(const std::vector<T>& points, float radius, int steps, bool closed) {
  if (radius <= 0 || steps < 1) return points;
  const size_t count = points.size();
  std::vector<T> result;
  for (size_t i = 0; i < count; ++i) {
    const T corner = points[i];
    if (!closed && (i == 0 || i + 1 == count)) {
      result.push_back(corner);
      continue;
    }
    const auto toward = [&](T other) { return MoveTowards(corner, Lerp(corner, other, 0.48f), radius); };
    const T in = toward(points[(i + count - 1) % count]), out = toward(points[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      result.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
    }
  }
  return result;
}

}  // namespace zav::bake
