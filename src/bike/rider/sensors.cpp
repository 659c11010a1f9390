#include "bike/rider/rider.h"
#include "bike/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace zav {

// On the trigger around a rider's head. His own limbs and bike never reach it.
class CollFall : public Component {
 public:
  Ref<zav::Rider> Rider;

  void OnTriggerEnter(Collider& other) override {
    const Object& thing = other.object();
    if (IsCourseMarker(thing) || IsRespawnMarker(thing) || HasAnyTag(thing, {"AI", "NPC"})) return;
    // Riders may brush one another.
    if (!thing.name().starts_with("DEF-")) Rider->HeadHittingCollision = true;
  }
  void OnTriggerExit(Collider&) override { Rider->HeadHittingCollision = false; }
};

ZAV_COMPONENT(CollFall) { ZAV_FIELDS(Rider); }

// On each upper arm.
class SideHitAnim : public Component {
 public:
  Ref<zav::Rider> Rider;

  void OnCollisionEnter(const Collision&) override {
    if (object().name() == "DEF-upper_arm.L") Rider->SideHittingCollision_left = true;
    if (object().name() == "DEF-upper_arm.R") Rider->SideHittingCollision_right = true;
  }
  void OnCollisionExit(const Collision&) override {
    Rider->SideHittingCollision_left = Rider->SideHittingCollision_right = false;
  }
};

ZAV_COMPONENT(SideHitAnim) { ZAV_FIELDS(Rider); }

}  // namespace zav
