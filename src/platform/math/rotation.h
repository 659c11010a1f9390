#pragma once

#include "platform/math/vector.h"

namespace zav {

// A rotation; the identity unless told otherwise. The all-zero value is a legal "none": its angles are
// 0, and blending or turning toward it changes nothing. Angles are degrees.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat None() { return {0, 0, 0, 0}; }
  // Turns about z, then x, then y. A positive turn about x drops the nose.
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
  // A zero axis gives the identity.
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Points z along `forward`. A zero direction gives the identity.
  static Quat Look(Vec3 forward, Vec3 up = kUp);
  static Quat FromTo(Vec3 from, Vec3 to);

  // Each in 0..360.
  Vec3 EulerAngles() const;
  // The first of those alone, for a third of the work.
  float Pitch() const;
  Quat Inverse() const { return {-x, -y, -z, w}; }
  bool IsNone() const { return x == 0 && y == 0 && z == 0 && w == 0; }
  bool operator==(const Quat&) const = default;
};

inline Quat operator*(const Quat& a, const Quat& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline Vec3 operator*(const Quat& q, Vec3 v) {
  const Vec3 axis(q.x, q.y, q.z);
  const Vec3 twice = 2.0f * Cross(axis, v);
  return v + q.w * twice + Cross(axis, twice);
}
inline float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// "None" gives the identity.
Quat Normalized(const Quat& q);
// Both blends go the shorter way and clamp t.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees);
float Angle(const Quat& a, const Quat& b);

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale = Vec3(1));
// The inverse of a matrix with no projection. An axis scaled to nothing gives the identity.
Mat4 AffineInverse(const Mat4& m);

}  // namespace zav
