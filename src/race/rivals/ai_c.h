#pragma once

#include "platform/scene/component.h"

namespace zav {

class BikeInAirCheck;
class Rail;
class Ride;
class Rider;
class RigidBody;
struct GateMarks;

// A computer rider: drives the bike on its object along the gates of a rail.
class AI_C : public Component {
 public:
  static inline bool RaceBegin = false;  // The gate has dropped.

  Ref<Rail> rail;
  Ref<Rider> Rider_Script;
  int interval = 7;        // Frames between the checks for a lost or stuck rider.
  bool freeride = false;   // Waits for no start.
  bool Freestyle = false;  // Does tricks over jumps.
  float GoToRange = 100;   // Within this, the gate after the next becomes the target.
  float turning_force = 0.5f;
  float extra_speed_mult = 1;
  float slowDownDistance = 65;      // Seconds at its speed within which a sharp turn slows it.
  float turnAngleThreshold = 25;    // Degrees from which a turn is sharp.
  float maxLeanAngle = 15;          // Degrees off course for each unit of lean.
  float leanDamping = 4;            // Share of the way to the wanted lean; at most 1 counts.
  float brake_If_Faster_Than = 20;  // Units a second, before a sharp turn.
  float OffRangeDistance = 200;
  float stuckRadius = 3;
  float stuckTimeThreshold = 3;

  float Acc = 0;
  float Clutch = 1;  // 1 holds it.
  bool Brake = false;
  Ref<Object> GoTo;  // Unset while the bike is not ridden.
  Ref<Object> CurrentSegTransform;
  Ref<Object> NextSegTransform;
  int SegIndexTransform = 1;  // Of the gate ahead.
  int Race_Lap = 0;
  Ref<BikeInAirCheck> Aprox_AirCheck;
  float leanOg = 0;
  Vec3 lastPosition;  // Where the stuck timer began.
  float timeInRadius = 0;
  int rescues = 0;
  List<float> lap_times;  // Seconds.

  void HeadFor(int gate);
  void CountLaps(int lap);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;

 private:
  bool Held() const { return !freeride && !RaceBegin; }
  bool OnAir() const;
  const GateMarks& Marks() const;
  Vec3 ToTarget() const { return GoTo->position() - object().position(); }
  void ChooseThrottle();
  float SpeedRule() const;
  void ChooseBrake();
  void Steer();
  float StepLean();
  void ChooseTarget();
  void CheckLostOrStuck();
  void Rescue();
  void ShowTargetLine();

  Ref<Ride> ride_;
  Ref<RigidBody> body_;
  double lap_began_ = 0;
};

}  // namespace zav
