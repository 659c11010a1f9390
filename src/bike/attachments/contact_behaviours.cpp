#include "bike/ride/ride.h"
#include "bike/tags.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace zav {

// Beside a Ride: the thud of bottoming out on dirt.
class ExtraSoundEffects : public Component {
 public:
  List<Asset<Sound>> Effects;
  Ref<SoundSource> Effect_Audio;

  void OnCollisionEnter(const Collision& collision) override {
    const Ride& ride = *Get<Ride>();
    const bool hard = ride.physicsForces.Realtime_Force.y > 1.5f;
    if (hard && !ride.AI && collision.other.object().tag() == kDirtTag) Effect_Audio->PlayOnce(Effects[0]);
  }
};

ZAV_COMPONENT(ExtraSoundEffects) { ZAV_FIELDS(Effects, Effect_Audio); }

// On a trigger under a bike: announces a landing.
class SmoothFall_Bike : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    const Ref<Ride> ride = object().GetInParents<Ride>();
    if (ride && !IsCourseMarker(other.object())) ride->SmoothFall_Bool = true;
  }
};

ZAV_COMPONENT(SmoothFall_Bike) {}

// On a trigger: sucks down whatever is in it, once for each of its colliders.
class Mud : public Component {
 public:
  void OnTriggerStay(Collider& other) override {
    if (const Ref<RigidBody> body = other.object().root().Get<RigidBody>()) body->AddForce({0, -250, 0});
  }
};

ZAV_COMPONENT(Mud) {}

}  // namespace zav
