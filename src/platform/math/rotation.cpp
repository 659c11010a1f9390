/*
 * Builds, reads and blends rotations as quaternions, and turns them into matrices. Callers deal in
 * degrees; radians stay inside. Most results pass through Normalized, which removes common factors
 * and turns a zero quaternion into the identity. The Euler functions must agree on one order of
 * turns, and the blends on q and -q being the same rotation.
 */
#include "platform/math/rotation.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace zav {
namespace {

// The shares need not add up to 1, because the sum is normalized; Slerp depends on that.
Quat Mix(const Quat& a, float share_a, const Quat& b, float share_b) {
  return Normalized(Quat{a.x * share_a + b.x * share_b, a.y * share_a + b.y * share_b,
                         a.z * share_a + b.z * share_b, a.w * share_a + b.w * share_b});
}

// Expects a unit vector. Near the vertical, the cross product with kUp would shrink to nothing, so
// kForward takes its place.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(std::abs(v.y) < 0.9f ? kUp : kForward, v)); }

// Builds on the largest of the four components, so that nothing small is divided by.
Quat FromAxes(Vec3 r, Vec3 u, Vec3 f) {
  // In each case the sum that contains the 1 is four times the square of the chosen component, and
  // the others are four times its product with the rest. Normalizing drops the common factor: the
  // identity axes give {0, 0, 0, 4} and so w = 1.
  if (r.x + u.y + f.z > 0) return Normalized(Quat{u.z - f.y, f.x - r.z, r.y - u.x, 1 + r.x + u.y + f.z});
  if (r.x > u.y && r.x > f.z) return Normalized(Quat{1 + r.x - u.y - f.z, u.x + r.y, f.x + r.z, u.z - f.y});
  if (u.y > f.z) return Normalized(Quat{u.x + r.y, 1 + u.y - r.x - f.z, f.y + u.z, f.x - r.z});
  return Normalized(Quat{f.x + r.z, f.y + u.z, 1 + f.z - r.x - u.y, r.y - u.x});
}

// Rounding noise around zero must not read back as 360.
float PositiveDegrees(float radians) {
  const float degrees = Degrees(radians);
  return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

// Negated because a positive pitch drops the nose: straight down is 90, and 30 degrees above the
// horizon is 330.
float PitchOf(Vec3 forward, float level) { return PositiveDegrees(std::atan2(-forward.y, level)); }

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
  // Converts to radians and halves in one step, 180 times 2 being 360.
  const Vec3 half = degrees * (kPi / 360);
  return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
         Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  if (unit == Vec3()) return {};
  const float half = Radians(degrees) / 2;
  const Vec3 scaled = unit * std::sin(half);
  return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3()) return {};
  // `up` need not be perpendicular to `forward`; the true up is worked out again from the other
  // two axes. If it is parallel to `forward` there is no right, and the shortest turn is used.
  const Vec3 right = Normalized(Cross(up, forward));
  return right == Vec3() ? FromTo(kForward, forward) : FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = Dot(from, to);
  // Opposite directions leave no axis and a zero quaternion below, so any perpendicular serves for
  // the half turn.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  const Vec3 axis = Cross(from, to);
  // The sine and 1 + cosine of an angle are in the same ratio as the sine and cosine of its half,
  // so no trigonometry is needed. At 90 degrees both are 1 and normalize to 0.707.
  return Normalized(Quat{axis.x, axis.y, axis.z, 1 + cosine});
}

float Quat::Pitch() const {
  const Vec3 forward = Normalized(*this) * kForward;
  return PitchOf(forward, std::hypot(forward.x, forward.z));
}

Vec3 Quat::EulerAngles() const {
  const Quat q = Normalized(*this);
  const Vec3 right = q * kRight, up = q * kUp, forward = q * kForward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = PitchOf(forward, level);
  // Pointing straight up or down, yaw and roll are the same turn: call it yaw.
  if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  // Yaw does not change heights, so right.y and up.y are the sine and cosine of the roll, both
  // times the cosine of the pitch, which cancels. Pitch stays within 90 degrees of level, so
  // Euler(100, 0, 0) reads back as the equal turn (80, 180, 180).
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
          PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat Normalized(const Quat& q) {
  const float length = std::sqrt(Dot(q, q));
  return length > 1e-8f ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : Quat{};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  if (to.IsNone()) return from;
  t = Clamp01(t);
  // A negative dot product means that `to` lies the long way round; flipping its sign gives the
  // same rotation by the shorter way.
  return Mix(from, 1 - t, to, t * Sign(Dot(from, to)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  const float cosine = Dot(from, to);
  // At nearly equal rotations both sines in the weights approach 0, and Lerp is as good there.
  if (to.IsNone() || from.IsNone() || std::abs(cosine) > 0.9995f) return Lerp(from, to, t);
  t = Clamp01(t);
  const float angle = std::acos(std::abs(cosine));
  // The usual division by sin(angle) is left to the normalizing in Mix.
  return Mix(from, std::sin((1 - t) * angle), to, std::sin(t * angle) * Sign(cosine));
}

Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees) {
  if (to.IsNone()) return from;
  const float angle = Angle(from, to);
  // With a limit of 0 or more, equal rotations return before the division. At 90 degrees apart and
  // a limit of 30, the share is 1/3.
  return angle <= max_degrees ? to : Slerp(from, to, max_degrees / angle);
}

float Angle(const Quat& a, const Quat& b) {
  const Quat turn = a.Inverse() * b;
  // atan2 stays precise for tiny angles, where acos does not, and ignores the quaternions' length.
  // Dropping the sign of w picks the shorter way, so the result is 0..180.
  return 2 * Degrees(std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, const Quat& q, Vec3 scale) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Each Vec4 is a column: a turned axis times its scale, then the position. The quaternion is
  // taken as unit length and not normalized here; "none" makes every product 0 and so does not
  // turn.
  return {Vec4(1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0) * scale.x,
          Vec4(2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0) * scale.y,
          Vec4(2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0) * scale.z, Vec4(position, 1)};
}

Mat4 AffineInverse(const Mat4& m) {
  const glm::mat3 axes(m);
  if (std::abs(glm::determinant(axes)) < 1e-20f) return Mat4(1);
  const glm::mat3 inverse = glm::inverse(axes);
  Mat4 result(inverse);
  // Undoing p' = A p + t gives p = A^-1 p' - A^-1 t, so the offset has to go through the inverse
  // as well.
  result[3] = Vec4(-(inverse * Vec3(m[3])), 1);
  return result;
}

}  // namespace zav
