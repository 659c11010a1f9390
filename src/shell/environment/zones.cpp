#include "bike/ride/ride.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

// Triggers that do something to what comes into them.
namespace zav {

// A boundary wall, its first child, that shows while the bike is near.
class Endofwall : public Component {
 public:
  bool initalize = false;
  bool fadein = false;
  Asset<Material> WallMat;
  Color WallColor;

  void OnTriggerEnter(Collider& other) override { Notice(other, true); }
  void OnTriggerExit(Collider& other) override { Notice(other, false); }

  void OnStep() override {
    if (!initalize) return;
    Ease(WallColor.a, fadein, 1, dt());
    WallMat->SetColor("_BaseColor", WallColor);
  }

 private:
  void Notice(const Collider& other, bool near) {
    if (other.object().tag() != "BikeCols") return;
    if (!std::exchange(initalize, true)) WallMat = object().Child(0).Get<MeshRenderer>()->OwnMaterial();
    fadein = near;
  }
};
ZAV_COMPONENT(Endofwall) { ZAV_FIELDS(fadein, WallColor); }

class Water : public Component {
 public:
  void OnTriggerStay(Collider& other) override {
    constexpr Vec3 kLift{0, 250, 0};  // For each collider in it.
    if (const Ref<RigidBody> body = other.object().root().Get<RigidBody>()) body->AddForce(kLift);
  }
};
ZAV_COMPONENT(Water) {}

// Loads a scene when the bike stops in it.
class ColTriggerA : public Component {
 public:
  float Speed = 0;  // km/h
  std::string Level;

  void OnTriggerStay(Collider&) override {
    const Ref<Object> bike = world().FindWithTag("Bike");
    const Ref<Ride> ride = bike ? bike->Get<Ride>() : nullptr;
    if (ride && std::abs(ride->kmh) <= Speed) world().scenes().Load(Level);
  }
};
ZAV_COMPONENT(ColTriggerA) { ZAV_FIELDS(Speed, Level); }

}  // namespace zav
