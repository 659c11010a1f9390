#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zav {

struct Motion;

// A set of axes. In content: "none", "z" or "x y z".
struct Axes {
  bool x = false, y = false, z = false;

  static constexpr Axes All() { return {true, true, true}; }
  bool operator==(const Axes&) const = default;
};
void Parse(std::string_view text, Axes& axes);
std::string Print(Axes axes);

enum class Push {
  kForce,         // Acts during the next step only, however often the frame added to it.
  kAcceleration,  // The same, whatever the mass.
  kImpulse,
};

// Lets physics move its object, together with the colliders and wheels below it. Writing the object's
// transform teleports it. Between steps the transform is blended for drawing; inside a step it is exact.
//
// Bodies that were created below one another, as a bike and its rider's limbs, are one family for life: they
// never touch or sense each other.
class RigidBody final : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float mass = 1;       // kg
  Vec3 center_of_mass;  // In its own axes, unscaled.
  Vec3 inertia{1};      // About its own axes.
  float drag = 0;       // Each step divides the velocity by 1 + drag x dt.
  float angular_drag = 0.05f;
  float max_spin = 7;  // rad/s
  bool gravity = true;
  Axes frozen_position;  // The world's axes.
  Axes frozen_rotation;  // Its own axes.
  // It follows its object and nothing pushes it. It shoves free bodies aside, unless another body carries it.
  bool kinematic = false;
  // Without it, only its triggers are felt.
  bool detect_collisions = true;

  // Of the centre of mass, in the world. Both read as zero while it is kinematic.
  Vec3 velocity() const;
  Vec3 angular_velocity() const;  // rad/s
  float speed() const { return Length(velocity()); }
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);
  // Zeroes both velocities.
  void Stop();

  void AddForce(Vec3 force, Push push = Push::kForce);
  void AddTorque(Vec3 torque, Push push = Push::kForce);
  void AddForceAt(Vec3 force, Vec3 point);
  // In its own axes.
  void AddLocalForce(Vec3 force, Push push = Push::kForce) {
    AddForce(object().DirectionToWorld(force), push);
  }
  void AddLocalTorque(Vec3 torque, Push push = Push::kForce) {
    AddTorque(object().DirectionToWorld(torque), push);
  }
  // Sets the orientation in the next step, about the object's origin. It keeps both velocities and ignores
  // the freeze.
  void MoveRotation(const Quat& rotation);

  // A body without wheels or joints also falls asleep once it has come to rest. Any push or touch wakes it.
  void Sleep();
  bool asleep() const;

  Motion& motion() const { return *motion_; }

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  std::unique_ptr<Motion> motion_;
};

}  // namespace zav
