#pragma once

#include <deque>

#include "platform/math/rotation.h"
#include "platform/scene/record.h"

namespace zav {

// What the rider and the camera feel of the bike's motion. Despite the names, all are velocities.
struct Physics_Forces {
  Vec3 Delayed_Force;          // In the world, 0.8 s ago.
  Vec3 Realtime_Force;         // In the bike's axes, the part that has changed of late: a jolt.
  Vec3 Realtime_Force_Smooth;  // In the bike's axes, eased.
  Vec3 Rotation_Force;         // The same two for the spin.
  Vec3 Rotation_Force_Smooth;
  Vec3 Velocity_Force;  // In the world, now.
  ZAV_RECORD(Delayed_Force, Realtime_Force, Realtime_Force_Smooth, Rotation_Force, Rotation_Force_Smooth,
             Velocity_Force)
};

struct ForceEntry {
  Vec3 force;  // A velocity in the world.
  double time = 0;
};

struct ForceRecord {
  Physics_Forces physicsForces;
  std::deque<ForceEntry> forceHistory;  // Oldest first.
  float storeDuration = 1;              // Seconds.

  void RecordForces(const Quat& rotation, Vec3 velocity, Vec3 spin, double now, float dt);
  void ForgetForces();
};

}  // namespace zav
