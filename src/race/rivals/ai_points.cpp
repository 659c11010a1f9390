/*
 * Each frame turns the bike a limited angle toward the current point, moves on to the next point
 * on arrival, and eases the throttle. After the last point it keeps that one as its target.
 */
#include "bike/ride/ride.h"
#include "platform/scene/describe.h"

namespace zav {

// A light waypoint follower: turns a bike toward each point in turn, at half throttle.
class AIPoints : public Component {
 public:
  Ref<Ride> AI_Player;
  List<Ref<Object>> wayPointList;
  int currentWayPoint = 0;
  Ref<Object> targetWayPoint;
  float speed = 4;  // Radians a second.

  void OnFrame() override {
    if (!AI_Player || !wayPointList.Has(currentWayPoint)) return;
    if (!targetWayPoint) targetWayPoint = wayPointList[currentWayPoint];
    Object& bike = AI_Player->object();
    const Quat ahead = Quat::Look(bike.forward()),
               wanted = Quat::Look(targetWayPoint->position() - bike.position());
    // The speed is in radians and the turn in degrees: 4 over a frame of 0.02 seconds allows about
    // 4.6 degrees.
    bike.SetRotation(RotateTowards(ahead, wanted, Degrees(speed * dt())));
    // Arrival means that all three coordinates round to the same whole numbers, so 9.6 and 10.4
    // match.
    const bool arrived = glm::roundEven(bike.position()) == glm::roundEven(targetWayPoint->position());
    if (arrived && wayPointList.Has(currentWayPoint + 1)) targetWayPoint = wayPointList[++currentWayPoint];
    Ease(AI_Player->acceleration, 0.5f, 1, dt());
  }
};

ZAV_COMPONENT(AIPoints) { ZAV_FIELDS(AI_Player, wayPointList, currentWayPoint, targetWayPoint, speed); }

}  // namespace zav
