/*
 * The public face of a body, whose state lives in its Motion. Creation settles family and depth,
 * and activation enters it in Physics and has the colliders below look for their body again.
 * Pushes wake the body; impulses change its velocity at once, while forces and torques add up in
 * Motion for the next step.
 */
#include "platform/physics/rigid_body.h"

#include "platform/assets/text.h"
#include "platform/physics/internal/motion.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace zav {

void Parse(std::string_view text, Axes& axes) {
  // Cleared first, so axes from an earlier value do not linger.
  axes = {};
  if (text == "none") return;
  for (std::string_view word : Words(text)) {
    const int axis = IndexOfName("x y z", word);
    (axis == 0 ? axes.x : axis == 1 ? axes.y : axes.z) = true;
  }
}

std::string Print(Axes axes) {
  const std::string words = std::string(axes.x ? " x" : "") + (axes.y ? " y" : "") + (axes.z ? " z" : "");
  // Drops the leading space, as " x z" becomes "x z". The empty case must be caught before, since
  // substr(1) would throw on it.
  return words.empty() ? "none" : words.substr(1);
}

ZAV_COMPONENT(RigidBody) {
  ZAV_FIELDS(mass, center_of_mass, inertia, drag, angular_drag, max_spin, gravity, frozen_position,
             frozen_rotation, kinematic, detect_collisions, velocity, angular_velocity, speed, asleep);
}

RigidBody::RigidBody() : motion_(std::make_unique<Motion>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::OnCreate() {
  Motion* eldest = motion_.get();
  // Climbs to the root, so `eldest` ends as the topmost body. Depth counts all objects above, with
  // or without a body.
  for (Ref<Object> above = object().parent(); above; above = above->parent()) {
    ++motion_->depth;
    if (const Ref<RigidBody> body = above->Get<RigidBody>()) eldest = &body->motion();
  }
  // The topmost body holds the number, so order of creation does not matter: a limb created first
  // numbers the bike, which later finds its family set.
  if (eldest->family == 0) eldest->family = ++Use<Physics>().families_;
  motion_->family = eldest->family;
  motion_->carried = eldest != motion_.get();
}

void RigidBody::OnActivate() {
  Use<Physics>().Add(*motion_);
  // Colliders below may have counted as scenery, or as part of a body further up, until now.
  for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>()) collider->FindBodyAgain();
}

void RigidBody::OnDeactivate() { Use<Physics>().Remove(*motion_); }

Vec3 RigidBody::velocity() const { return kinematic ? Vec3(0) : motion_->velocity; }
Vec3 RigidBody::angular_velocity() const { return kinematic ? Vec3(0) : motion_->spin; }
bool RigidBody::asleep() const { return motion_->asleep; }

void RigidBody::SetVelocity(Vec3 velocity) {
  motion_->velocity = velocity;
  motion_->Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  motion_->spin = velocity;
  motion_->Wake();
}

void RigidBody::Stop() { motion_->velocity = motion_->spin = Vec3(0); }

void RigidBody::Sleep() {
  // Takes in a transform written just before, rather than leaving it to be noticed during the
  // sleep.
  motion_->NoticeTeleport();
  Stop();
  motion_->asleep = true;
}

void RigidBody::AddForce(Vec3 force, Push push) {
  if (kinematic) return;
  motion_->Wake();
  if (push == Push::kImpulse) {
    motion_->velocity += motion_->VelocityFromImpulse(force);
  } else {
    // An acceleration of 3 on a mass of 2 adds a force of 6.
    motion_->force += push == Push::kForce ? force : force * mass;
  }
}

void RigidBody::AddTorque(Vec3 torque, Push push) {
  if (kinematic) return;
  motion_->Wake();
  if (push == Push::kForce) {
    motion_->torque += torque;
  } else if (push == Push::kAcceleration) {
    // Inertia is about the body's own axes, so the torque goes there, is multiplied and comes
    // back.
    motion_->torque += object().DirectionToWorld(inertia * object().DirectionToLocal(torque));
  } else {
    // Spin from an impulse depends on the orientation, so a newly written transform has to be
    // taken in first.
    motion_->NoticeTeleport();
    motion_->spin += motion_->SpinFromImpulse(torque);
  }
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point) {
  AddForce(force);
  // The lever runs from the centre of mass: a force of 10 along z, 2 out along x, gives a torque
  // of -20 about y.
  AddTorque(Cross(point - object().position() - object().DirectionToWorld(center_of_mass), force));
}

void RigidBody::MoveRotation(const Quat& rotation) {
  motion_->NoticeTeleport();
  motion_->Wake();
  // An empty rotation wakes the body but sets nothing.
  if (!rotation.IsNone()) motion_->next_rotation = Normalized(rotation);
}

}  // namespace zav
