#include "bike/camera/keep_in_sight.h"

#include "platform/physics/physics.h"

namespace zav {
namespace {

constexpr float kClearance = 0.45f;  // From what is in the way: more than the cameras' near clip.

}  // namespace

Vec3 KeepInSight(Physics& physics, Vec3 subject, Vec3 wanted, const RigidBody* own) {
  const Vec3 line = wanted - subject;
  const float length = Length(line);
  if (!(length > 1e-3f)) return wanted;
  const Vec3 direction = line / length;
  const auto hit = physics.Raycast(
      {subject, direction}, {.max_distance = length + kClearance, .layers = LayerMask(), .ignore = own});
  if (!hit) return wanted;
  return subject + direction * std::max(0.0f, hit->distance - kClearance);
}

}  // namespace zav
