#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace zav {

// A flat body for a picture in a menu: it falls to the height where it began, and settles there on its
// wheels.
class FlatBody : public Component {
 public:
  float mass = 1;
  float inertia = 1;
  float gravity = 900;  // Canvas units a second, each second.
  float ceiling = 120;

  // Both act for one physics step.
  void AddLift(float force) { climb_ += force / mass * clock().step; }
  void AddTorque(float torque) { spin_ += torque / inertia * clock().step; }

  void OnStep() override {
    Vec3 position = object().local_position();
    climb_ -= gravity * dt();
    position.y = Clamp(position.y + climb_ * dt(), 0, ceiling);
    if (position.y == ceiling) climb_ = std::min(climb_, 0.0f);
    angle_ += spin_ * dt();
    if (position.y == 0) {
      climb_ = spin_ = 0;
      EaseAngle(angle_, 0, 12, dt());
    }
    object().SetLocalPose(position, Quat::Euler(0, 0, angle_));
  }

 private:
  float climb_ = 0;
  float spin_ = 0;  // Degrees a second.
  float angle_ = 0;
};

// A toy bike that hops and flips when it is tapped.
class MiniGame : public Component {
 public:
  Ref<FlatBody> Bike;
  List<Ref<Object>> Wheels;

  void TouchButton() {
    Bike->AddTorque(300000);
    Bike->AddLift(1000);
  }

  void OnFrame() override {
    Vec3 position = Bike->object().local_position();
    Ease(position.x, 0, 1, dt());
    Bike->object().SetLocalPosition(position);
    for (const Ref<Object>& wheel : Wheels) wheel->Rotate({0, 0, -400 * dt()});
    if (Use<Input>().Pressed(Key::kSpace)) TouchButton();
  }
};

ZAV_COMPONENT(FlatBody) { ZAV_FIELDS(mass, inertia, gravity, ceiling); }

ZAV_COMPONENT(MiniGame) {
  ZAV_FIELDS(Bike, Wheels);
  ZAV_ACTIONS(TouchButton);
}

}  // namespace zav
