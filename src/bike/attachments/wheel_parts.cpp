#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace zav {

// On a wheel that can be fitted: tells the tyre model how large it is.
class WheelCRadius : public Component {
 public:
  float PreferableRadius = 0;
  int tyre = 0;  // 0 is the rear.

  void OnActivate() override {
    const Ref<TireWhear_test> tyres = object().GetInParents<TireWhear_test>();
    if (tyres) tyres->WheelRadius_Default.at(tyre) = PreferableRadius;
  }
};

ZAV_COMPONENT(WheelCRadius) { ZAV_FIELDS(PreferableRadius, tyre); }

// Below a Wheel, beside a solid sphere and a trigger. A ray cannot meet a wall or stop the suspension, so the
// spheres do, at the wheel's size. A bike that spins its wheel against something gets a shove over it.
class WheelSphereResize : public Component {
 public:
  float Multiply = 2.68f;
  float radiusCol = 0;
  bool shock = false;  // The spheres keep their size.

  void OnFirstFrame() override {
    spheres_ = object().GetAll<SphereCollider>();
    wheel_ = object().parent()->Get<Wheel>();
    ride_ = object().GetInParents<Ride>();
    Resize();
  }

  void OnStep() override {
    if (!shock) Resize();
    shoved_ = false;
  }

  void OnTriggerStay(Collider&) override {
    if (!ride_ || !ride_->Wheel_Spin || ride_->speed() >= 1.3f || std::exchange(shoved_, true)) return;
    ride_->Body_Bike->AddLocalForce({0, 7000, 6000});
  }

 private:
  void Resize() {
    radiusCol = wheel_->radius * Multiply;
    for (const Ref<SphereCollider>& sphere : spheres_) sphere->SetRadius(radiusCol);
  }

  List<Ref<SphereCollider>> spheres_;
  Ref<Wheel> wheel_;
  Ref<Ride> ride_;
  bool shoved_ = false;  // In this step.
};

ZAV_COMPONENT(WheelSphereResize) { ZAV_FIELDS(Multiply, radiusCol, shock); }

// On a trigger ahead of the front wheel: lifts the nose onto what it runs into.
class FrontWheelBunch : public Component {
 public:
  Ref<RigidBody> PlayerPhysics;
  bool ReversePolarity = false;  // Presses it down instead.

  void OnFirstFrame() override { PlayerPhysics = object().GetInParents<RigidBody>(); }

  void OnTriggerStay(Collider&) override {
    if (!PlayerPhysics) return;
    PlayerPhysics->AddLocalTorque(kRight * (ReversePolarity ? 1000.0f : -1000.0f));
    PlayerPhysics->AddForce(kUp * 1000.0f);
  }
};

ZAV_COMPONENT(FrontWheelBunch) { ZAV_FIELDS(ReversePolarity); }

// Keeps its object lined up with the world, however its parent turns.
class KeepWheelFD : public Component {
 public:
  void OnStep() override { object().SetRotation({}); }
};

ZAV_COMPONENT(KeepWheelFD) {}

}  // namespace zav
