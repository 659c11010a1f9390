#include "bike/ride/ride.h"
#include "platform/scene/describe.h"

namespace zav {

// Holds a bone of the cockpit arms in place while a helmet view is on. The shins swing out in corners
// instead, and the right forearm drops with the throttle.
class KeepBonePosition : public Component {
 public:
  Ref<Object> Pos;
  float AccelerationO = 0;  // How far the forearm has dropped.

  void OnFirstFrame() override {
    if (object().name().starts_with("DEF-shin.")) Pos = object();
  }

  void OnStep() override {
    const Ref<Ride> ride = object().root().Get<Ride>();
    if (!Pos || !ride || !ride->cockpit) return;
    const float lean = ride->Airborne() ? 0 : ride->LeaningSideToAnim;
    if (object().name() == "DEF-shin.L") {
      lean > 0.3f ? TurnToward({190.36f, 217.77f, 198.63f}, 2) : TurnToward({83.31f, 294.66f, 252.83f}, 3);
    } else if (object().name() == "DEF-shin.R") {
      lean < -0.3f ? TurnToward({-7.74f, 3.68f, -27.03f}, 3) : TurnToward({106.94f, -63.70f, -44.27f}, 2);
    } else {
      const bool twisting = object().name() == "DEF-forearm.R" && ride->acceleration > 0;
      AccelerationO = twisting ? Lerp(AccelerationO, 0.06f * ride->acceleration, 15 * dt()) : 0;
      object().SetPose(Pos->position() - kUp * AccelerationO, Pos->rotation());
    }
  }

 private:
  void TurnToward(Vec3 degrees, float rate) {
    object().SetLocalRotation(Lerp(object().local_rotation(), Quat::Euler(degrees), rate * dt()));
  }
};

ZAV_COMPONENT(KeepBonePosition) { ZAV_FIELDS(Pos); }

// Keeps a hand on its wrist.
class KeepHands : public Component {
 public:
  Vec3 KeepPos;

  void OnFrame() override { object().SetLocalPosition(KeepPos); }
};

ZAV_COMPONENT(KeepHands) { ZAV_FIELDS(KeepPos); }

}  // namespace zav
