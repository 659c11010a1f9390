/*
 * Splits the bike's motion into an eased part and a jolt, and looks up its velocity of 0.8 seconds
 * ago.
 */
#include "bike/ride/physics_forces.h"

namespace zav {
namespace {

constexpr float kSmoothingRate = 10;
constexpr double kDelay = 0.8;

void Separate(Vec3 value, Vec3& smooth, Vec3& jolt, float dt) {
  Ease(smooth, value, kSmoothingRate, dt);
  jolt = value - smooth;
}

}  // namespace

void ForceRecord::RecordForces(const Quat& rotation, Vec3 velocity, Vec3 spin, double now, float dt) {
  Physics_Forces& forces = physicsForces;
  Separate(rotation.Inverse() * velocity, forces.Realtime_Force_Smooth, forces.Realtime_Force, dt);
  Separate(rotation.Inverse() * spin, forces.Rotation_Force_Smooth, forces.Rotation_Force, dt);
  forces.Velocity_Force = velocity;

  forceHistory.push_back({velocity, now});
  while (now - forceHistory.front().time > storeDuration) forceHistory.pop_front();
  const double then = now - kDelay;
  auto nearest = std::ranges::lower_bound(forceHistory, then, {}, &ForceEntry::time);
  // Picks the closer neighbour, the older on a tie: for 9.2, an entry at 9.19 beats one at 9.22.
  // With a short history the oldest entry serves.
  if (nearest != forceHistory.begin() && then - std::prev(nearest)->time <= nearest->time - then) --nearest;
  forces.Delayed_Force = nearest->force;
}

void ForceRecord::ForgetForces() {
  physicsForces = {};
  forceHistory.clear();
}

}  // namespace zav
