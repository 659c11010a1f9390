#pragma once

#include <vector>

#include "platform/math/rotation.h"

namespace zav::bake {

// Places on a map are Vec2: the world's x and z, with the origin in the map's middle.
inline Vec3 Raised(Vec2 place, float height) { return {place.x, height, place.y}; }
inline Vec2 Flattened(Vec3 point) { return {point.x, point.z}; }
inline float YawOf(Vec2 direction) { return Degrees(std::atan2(direction.x, direction.y)); }
inline Vec2 Heading(float yaw) { return {std::sin(Radians(yaw)), std::cos(Radians(yaw))}; }
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

// Noise in about -1..1 whose largest features are `size` apart.
float Fractal(Vec2 place, float size, int octaves, float seed);

// A number for every place on a square map; its outer samples lie on the map's edges.
class Field {
 public:
  Field() = default;
  Field(int side, float size, float fill = 0) : side_(side), size_(size), values_(side * side, fill) {}

  int side() const { return side_; }
  float cell() const { return size_ / (side_ - 1); }
  const std::vector<float>& values() const { return values_; }
  float& operator[](int index) { return values_[index]; }
  float operator[](int index) const { return values_[index]; }
  float At(Vec2 place) const;
  Vec3 NormalAt(Vec2 place) const;
  Field Blurred(float radius) const;

  // Both call visit(index, place).
  template <class Visit>
  void ForEachNear(Vec2 middle, float reach, Visit visit) const {
    const auto line = [&](float at) { return ClampInt(RoundToInt((at + size_ / 2) / cell()), 0, side_ - 1); };
    const int left = line(middle.x - reach), right = line(middle.x + reach), top = line(middle.y + reach);
    const float step = cell(), half = size_ / 2;
    for (int y = line(middle.y - reach); y <= top; ++y) {
      for (int x = left; x <= right; ++x) visit(y * side_ + x, Vec2(x * step - half, y * step - half));
    }
  }
  template <class Visit>
  void ForEach(Visit visit) const {
    ForEachNear({}, size_, visit);
  }

 private:
  int side_ = 0;
  float size_ = 0;
  std::vector<float> values_;
};

inline float Field::At(Vec2 place) const {
  const float scale = (side_ - 1) / size_, last = side_ - 1.001f;
  const float x = Clamp((place.x + size_ / 2) * scale, 0, last),
              y = Clamp((place.y + size_ / 2) * scale, 0, last);
  const int column = static_cast<int>(x), row = static_cast<int>(y);
  const float* low = &values_[row * side_ + column];
  const float* high = low + side_;
  const float u = x - column, below = low[0] + (low[1] - low[0]) * u,
              above = high[0] + (high[1] - high[0]) * u;
  return below + (above - below) * (y - row);
}

}  // namespace zav::bake
