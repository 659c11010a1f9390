#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/physics/rigid_body.h"

class btRigidBody;

namespace zav {

struct Solid;

// The scenery around a body, as the scenery stood at `version`: all that overlaps `around`, in the order in
// which the scenery's trees give it.
struct Surroundings {
  Bounds around;
  uint64_t version = 0;
  std::vector<Solid*> solids;
};

// The moving state of a rigid body. Most steps need only this; Bullet's solver gets a stand-in for the steps
// in which the body touches something or hangs on a joint.
struct Motion {
  explicit Motion(RigidBody& owner);
  ~Motion();

  bool free() const { return !body.kinematic; }
  bool moving() const { return free() && !asleep; }
  Vec3 VelocityAt(Vec3 point) const { return velocity + Cross(spin, point - center); }
  // How much an impulse of 1 changes the velocity of the point that it acts on, along its own direction.
  float Yield(Vec3 direction, Vec3 point) const;
  void ApplyImpulse(Vec3 impulse, Vec3 point);
  Vec3 VelocityFromImpulse(Vec3 impulse) const;
  Vec3 SpinFromImpulse(Vec3 angular_impulse) const;
  void Wake();

  // Takes over the object's pose if somebody else has written it.
  void NoticeTeleport();
  // The phases of a step, in order.
  void Follow(float dt);
  void Accelerate(float dt);
  btRigidBody& StandIn();
  void ReadStandIn();
  void Advance(float dt);
  void Show(float blend) const;

  RigidBody& body;
  int family = 0;
  int depth = 0;         // Of its object in the tree.
  bool carried = false;  // It was created below another body.
  bool listed = false;   // It is active.
  bool may_sleep = true;
  bool asleep = false;   // Also a kinematic body that stands still.
  bool skipped = false;  // It was asleep when this step looked for contacts.
  std::vector<Solid*> solids;
  Bounds bounds;  // Around those of its solids that are felt.
  Surroundings surroundings;

  Vec3 center;  // Of mass, in the world.
  Quat rotation;
  Vec3 velocity;
  Vec3 spin;
  Vec3 force;  // These three wait for the next step.
  Vec3 torque;
  std::optional<Quat> next_rotation;
  uint32_t shown_version = 0;  // The object's world version after physics last wrote or read it.
  bool stand_in_ready = false;

 private:
  Vec3 Origin() const { return center - rotation * body.center_of_mass; }
  Vec3 InverseInertia() const;
  void TakeObjectPose();
  void FollowKinematic(float dt);
  void ApplyLimits();

  Vec3 previous_origin_;
  Quat previous_rotation_;
  Vec3 glide_;  // The velocity of a kinematic body, as those that it shoves feel it.
  float resting_time_ = 0;
  bool was_kinematic_ = true;
  bool was_detecting_ = true;
  std::unique_ptr<btRigidBody> stand_in_;
};

}  // namespace zav
