// The gates, cones and arrow of the lap course.
#include "bike/local_bike.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"
#include "race/free_ride/test_track_race.h"
#include "race/free_ride/time_check_point.h"
#include "race/player_bike.h"

namespace zav {

class CheckPoint : public Component {
 public:
  // Counts when the bike leaves the gate. The gate passes itself along, and the course works out
  // its number from that.
  void OnTriggerExit(Collider& other) override {
    if (IsPlayerFrame(other)) Time_CheckPoint::Find(world())->PassGate(object());
  }
};

class ConeHit : public Component {
 public:
  bool Register = true;  // It has not been hit yet.

  void OnCollisionEnter(const Collision& collision) override {
    const Ref<Time_CheckPoint> course = Time_CheckPoint::Find(world());
    // Comparing roots lets a hit by any part of the local bike count. The exchange comes last in
    // the condition below, so a knock from something else does not use up the cone's single hit.
    const bool by_player = &collision.other.object().root() == FindLocalBike(world()).get();
    if (course && by_player && std::exchange(Register, false)) course->ConeHitting();
  }
};

// Floats over the bike, and points at the next gate.
class CPArrow : public Component {
 public:
  static inline bool showarrow = false;

  Ref<Object> CheckPoint;
  Ref<Object> Bike;
  Ref<Object> ArrowModel;

  // TestTrack_Race sets Challenge in OnCreate(), before this reads it.
  void OnFirstFrame() override { showarrow = TestTrack_Race::Challenge != TestTrack_Race::kFreeRide; }

  void OnLateFrame() override {
    CheckPoint = showarrow ? world().FindWithTag("CheckPoint") : nullptr;
    // After the sixth gate the course hides them all, so the arrow turns to the finish line.
    if (showarrow && !CheckPoint) CheckPoint = world().FindWithTag("FinishLine");
    ArrowModel->SetActive(CheckPoint && FindPlayerBike(world(), Bike));
    if (!ArrowModel->active_self()) return;
    // Flattened to the ground plane, so a gate above or below the bike does not tilt the arrow.
    object().SetPose(Bike->position(),
                     Quat::Look(ProjectOnPlane(CheckPoint->position() - Bike->position(), kUp)));
  }
};

ZAV_COMPONENT(CheckPoint) {}
ZAV_COMPONENT(ConeHit) { ZAV_FIELDS(Register); }
ZAV_COMPONENT(CPArrow) { ZAV_FIELDS(showarrow, CheckPoint, ArrowModel); }

}  // namespace zav
