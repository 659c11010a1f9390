#pragma once

#include <vector>

#include "drive/player.h"

namespace zav {
class Ride;
}

namespace zav::drive {

// Rides the player's bike with the gamepad's stick and triggers, and in no other way.
class Autopilot {
 public:
  // Reads the riding line of the active scene's map. `pace` scales its advised speeds.
  Autopilot(Player& player, float pace);

  // Both are called once a frame.
  void FollowCourse();
  // Gives whether the bike stands within `reach` of the place.
  bool Approach(Vec3 place, float reach);
  static void LetGo(Player& player);

 private:
  struct Point {
    Vec3 position;
    float kmh;
  };

  const Point& PointAhead(int count) const;
  void TrackNearestPoint(Vec3 position);
  void Head(const Ride& ride, Vec3 target, float kmh);

  Player& player_;
  float pace_;
  std::vector<Point> line_;
  bool closed_ = false;
  int nearest_ = -1;
  float stalled_ = 0;  // Seconds that it has wanted to go, and has not.
  float backing_ = 0;  // Seconds left of backing away from what stopped it.
};

}  // namespace zav::drive
