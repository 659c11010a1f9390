#pragma once

#include "platform/math/rotation.h"

namespace zav {

class Ride;

// One sample of a bike and its rider.
struct ReplayData {
  Vec3 position;
  Quat rotation;
  double timestamp = 0;  // Seconds on the replay's timeline.
  float EngineRPM = 0;
  float EngineAcceleration = 0;
  float NormalizedTime1 = 0, NormalizedTime2 = 0, NormalizedTime3 = 0;  // Of the rider's first three layers.
  float SteeringType = 0, LeaningType = 0;
  float HeadMotion_X = 0, HeadMotion_Y = 0;
  float idle_layer = 0;  // That layer's weight.
  float RacePos_Steering_X = 0, Physics_Bump_Y = 0, Steering_Lean_Steering = 0;
  float FrontSpringPosition = 0;  // Local y.
  float RearSpringPosition = 0;   // Degrees about x.
  float Engine_KMH = 0;
  Vec3 velocity, angularVelocity;

  static ReplayData Take(const Ride& ride, double timestamp);
  static ReplayData Between(const ReplayData& from, const ReplayData& to, float share);
  // The wheels only turn while `moving`.
  void Apply(Ride& ride, bool moving) const;
};

}  // namespace zav
