#pragma once

#include "platform/physics/collider.h"

namespace zav {

class Physics;
struct Motion;

// Grip against slip: it rises to the extremum, blends to the asymptote and stays there. Any values are safe.
struct FrictionCurve {
  float extremum_slip = 0.4f;
  float extremum_value = 1;
  float asymptote_slip = 0.8f;
  float asymptote_value = 0.5f;
  float stiffness = 1;
  ZAV_RECORD(extremum_slip, extremum_value, asymptote_slip, asymptote_value, stiffness)

  // Force for each unit of load; never negative.
  float Grip(float slip) const;
};

// A sprung wheel on a ray, which carries the rigid body above it. The hub hangs from the object's position
// along the body's down. Its sizes ignore scale, and all its fields may be written at any time.
class Wheel final : public Component {
 public:
  float radius = 0.5f;
  float travel = 0.5f;
  float spring = 7000;     // N for each unit of compression.
  float damper = 900;      // N for each unit a second.
  float inertia = 5;       // About the axle.
  float motor_torque = 0;  // Positive drives forward.
  float brake_torque = 0;
  float steer_angle = 0;  // Degrees, positive to the right.
  FrictionCurve forward_friction;
  FrictionCurve sideways_friction;

  float rpm() const { return spin_ * (30 / kPi); }
  bool grounded() const { return grounded_; }
  // Where it touched the ground in the last step; its collider is unset in the air.
  const RayHit& ground() const { return ground_; }
  Vec3 hub_position() const;
  // How far it has rolled about its axle, 0..360.
  float roll_degrees() const;
  void StopSpinning() { spin_ = 0; }

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class Physics;

  void Simulate(Physics& physics, float dt);
  void Turn(float dt);
  void Grip(Motion& body, float load, float dt);

  Ref<RigidBody> body_;
  RayHit ground_;
  bool grounded_ = false;
  float extension_ = 0;    // Of the suspension, 0..travel.
  float spin_ = 0;         // rad/s
  float roll_ = 0;         // Radians.
  float spare_brake_ = 0;  // Angular impulse that the brake had left after stopping the wheel in this step.
};

}  // namespace zav
