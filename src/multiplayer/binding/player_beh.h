#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

// On the root of every bike: decides who rides it, and tells its Ride.
class PlayerBeh : public Component {
 public:
  std::string player_type = "bike";  // Any other leaves it inert.
  bool Local = false;                // This device simulates the bike. Not while it is replayed.
  bool AI_Bike = false;              // A computer rider, or a replay, drives it.
  bool owned = true;                 // Cleared on the copy of a peer's bike, before that is created.
  bool RideActive = false;
  bool initOK = false;        // It has been bound in an online ride.
  int controller_prefix = 0;  // The player number of its axes.

  // What a copy is told of its original.
  float Engine_RPM = 0;
  float Acceleration_MP = 0;
  float EngineKMH = 0;

  Ref<Object> PlayerBK;  // The bike itself.
  Ref<Object> Rider;
  Ref<Object> FrontSpring;
  Ref<Object> RearSpring;
  List<Ref<Object>> Wheels;  // The first two are spun on a copy.
  Ref<Object> Rider_Cockpit_Model;

  // Sets the Ride up. Only a computer bike is bound without a ride host.
  void InsPlr();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;

 private:
  void DecideWhetherLocal();
};

}  // namespace zav
