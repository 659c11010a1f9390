/*
 * Drives a wheeled body: each frame it reads the input axes, chooses between motor and brakes for
 * all wheels, turns the steered ones and poses their visible parts.
 */
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel.h"
#include "platform/scene/describe.h"

namespace zav {

// The proving ground's four-wheeler, driven with the keys or a pad.
class Cart : public Component {
 public:
  bool driven = true;
  float torque = 500;  // Of each wheel.
  float brakes = 1500;
  float lock = 28;  // Degrees.
  List<Ref<Wheel>> steered;

  void SetDriven(bool value) { driven = value; }

  // Gathered once, so wheels added later are not driven.
  void OnCreate() override { wheels_ = object().GetAllInChildren<Wheel>(); }

  void OnFrame() override {
    const Input& input = Use<Input>();
    const float throttle = driven ? input.Axis("Vertical") : 0;
    const float pace = Dot(Get<RigidBody>()->velocity(), object().forward());
    // Pushing against the motion brakes first: full throttle at a pace of -10 brakes until it is
    // within 0.5 of rest, then drives. With no throttle, the brakes hold the cart once it is
    // slower than 2.
    const bool braking = throttle * pace < -0.5f || (throttle == 0 && std::abs(pace) < 2);
    for (const Ref<Wheel>& wheel : steered) {
      // Steering narrows with speed: a lock of 28 becomes 14 at a pace of 15.
      wheel->steer_angle = driven ? input.Axis("Horizontal") * lock / (1 + std::abs(pace) / 15) : 0;
    }
    for (const Ref<Wheel>& wheel : wheels_) {
      wheel->motor_torque = braking ? 0 : throttle * torque;
      wheel->brake_torque = braking ? brakes : 0;
      // Each wheel's first child is what is seen of it.
      wheel->object().Child(0).SetPose(
          wheel->hub_position(),
          object().rotation() * Quat::Euler(wheel->roll_degrees(), wheel->steer_angle, 0));
    }
  }

 private:
  List<Ref<Wheel>> wheels_;
};

ZAV_COMPONENT(Cart) {
  ZAV_FIELDS(driven, torque, brakes, lock, steered);
  ZAV_ACTIONS(SetDriven);
}

}  // namespace zav
