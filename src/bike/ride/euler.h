/*
 * Helpers for angles in degrees and for level directions.
 */
#pragma once

#include "platform/math/vector.h"

namespace zav {

// Each angle the shorter way round.
inline Vec3 LerpAngles(Vec3 from, Vec3 to, float t) {
  // Halfway from 350 to 10 is 0, where a plain blend would give 180.
  return {LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)};
}

inline Vec3 SignedAngles(Vec3 degrees) {
  return {SignedDegrees(degrees.x), SignedDegrees(degrees.y), SignedDegrees(degrees.z)};
}

inline Vec3 Flattened(Vec3 direction) { return {direction.x, 0, direction.z}; }

}  // namespace zav
