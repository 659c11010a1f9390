#pragma once

#include <cstdint>

#include "platform/math/vector.h"

namespace zav {

// The same seed gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  uint64_t Bits();
  // In 0..1, never 1.
  float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // From `low` up to but not including `end`; `low` if there is no such number.
  int Int(int low, int end) { return end > low ? low + static_cast<int>(Bits() % (end - low)) : low; }
  Vec3 InSphere();

 private:
  uint64_t state_;
};

// Smooth gradient noise in about -1..1, with features one unit apart.
float Noise(float x, float y, float z = 0);

}  // namespace zav
