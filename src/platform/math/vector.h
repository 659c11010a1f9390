/*
 * Names the glm types used for vectors and matrices and adds the helpers that the rest of the
 * maths builds on. Lengths too small to give a direction yield zero vectors rather than NaN, and
 * the blends clamp t, so callers need few checks of their own.
 */
#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/math/scalar.h"

namespace zav {

// Left-handed: x right, y up, z forward. Vectors start as zero and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

// A vector too short to have a direction gives zero.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec<N, float>(0);
}
template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float max_length) {
  // Shorter vectors come back untouched, not stretched.
  return glm::length(v) > max_length ? Normalized(v) * max_length : v;
}
template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float max_distance) {
  // Lands exactly on `to` once it is within reach, so repeated steps neither overshoot nor jitter
  // around it.
  return glm::length(to - from) <= max_distance ? to : from + Normalized(to - from) * max_distance;
}
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  // The normal may have any length. A zero normal takes nothing away and gives back v.
  return v - unit * Dot(v, unit);
}
// Degrees, 0..180.
inline float Angle(Vec3 from, Vec3 to) { return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to))); }
// Positive from kForward to kRight about kUp: their cross product is kUp, so the result is +90.
// Parallel and opposite vectors have no cross product and count as positive.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}
// One test is enough for three components, as NaN or infinity in one of them carries through the
// sum.
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

// The 1 brings in the matrix's translation; TransformVector's 0 leaves it out, as directions need.
// Neither divides by w, so a projection needs that done separately.
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) { return Vec3(m * Vec4(point, 1)); }
inline Vec3 TransformVector(const Mat4& m, Vec3 vector) { return Vec3(m * Vec4(vector, 0)); }

// Lets Ease find these for glm's types, which live in another namespace.
template <int N>
void Ease(glm::vec<N, float>& value, const glm::vec<N, float>& target, float rate, float dt) {
  // At a rate of 5 and a dt of 0.1 it closes half of the gap. A product of 1 or more lands on the
  // target, as Lerp clamps it, so a long frame does not overshoot.
  value = Lerp(value, target, rate * dt);
}

}  // namespace zav
