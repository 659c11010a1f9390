/*
 * Draws repeatable numbers from a single 64-bit state, and samples Perlin noise, which needs no
 * state.
 */
#include "platform/math/random.h"

#include <stb_perlin.h>

namespace zav {

// SplitMix64.
uint64_t Random::Bits() {
  // The step is odd, so the state runs through all 2^64 values before it repeats, and a seed of 0
  // works too.
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// Draws from the cube until a point falls inside the unit sphere, which keeps the spread even.
// About half of the tries succeed, so the count of numbers used varies from call to call.
Vec3 Random::InSphere() {
  for (;;) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (Dot(point, point) <= 1) return point;
  }
}

// Gradient noise is 0 wherever all coordinates are whole numbers, so sample between them.
float Noise(float x, float y, float z) { return stb_perlin_noise3(x, y, z, 0, 0, 0); }

}  // namespace zav
