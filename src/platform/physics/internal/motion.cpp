/*
 * Keeps the pose and velocities of a rigid body from step to step, and lends them to Bullet only
 * when they are needed there. `Follow` records the old pose, `Accelerate` spends the gathered
 * force and torque, `StandIn` and `ReadStandIn` carry the state to Bullet and back, and `Advance`
 * moves the body. `Show` then writes a blend of the recorded and the present pose to the object. A
 * kinematic body instead takes its pose from its object, whenever the object's world version
 * differs from `shown_version`.
 */
#include "platform/physics/internal/motion.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/solid.h"
#include "platform/physics/physics.h"

namespace zav {
namespace {

constexpr float kRestSpeed = 0.08f;  // u/s and rad/s
constexpr float kSecondsToSleep = 1;
constexpr float kFastestGlide = 200;  // A kinematic body that seems faster has been teleported.

Vec3 Unfrozen(Axes frozen) { return Vec3(!frozen.x, !frozen.y, !frozen.z); }

// The turn is multiplied on the left because `spin` is given in world axes. Normalizing keeps
// rounding errors from piling up over many steps.
Quat Turned(const Quat& rotation, Vec3 spin, float dt) {
  return Normalized(Quat::AngleAxis(Degrees(Length(spin) * dt), spin) * rotation);
}

}  // namespace

Motion::Motion(RigidBody& owner) : body(owner) {}
Motion::~Motion() = default;

// Freezing an axis of the body's own inertia, rather than of the world, lets a leaning body turn freely.
Vec3 Motion::InverseInertia() const { return Unfrozen(body.frozen_rotation) / body.inertia; }

Vec3 Motion::VelocityFromImpulse(Vec3 impulse) const {
  return impulse * Unfrozen(body.frozen_position) / body.mass;
}

// Inertia is kept per axis of the body, so the impulse is turned into the body's space and the
// result back out.
Vec3 Motion::SpinFromImpulse(Vec3 angular_impulse) const {
  return rotation * (InverseInertia() * (rotation.Inverse() * angular_impulse));
}

// `direction` must have length 1. A push through the center of an unfrozen body of mass 2 yields
// 0.5; off the center, the turning adds to that.
float Motion::Yield(Vec3 direction, Vec3 point) const {
  const Vec3 lever = Cross(point - center, direction);
  return Dot(direction, VelocityFromImpulse(direction)) + Dot(lever, SpinFromImpulse(lever));
}

void Motion::ApplyImpulse(Vec3 impulse, Vec3 point) {
  velocity += VelocityFromImpulse(impulse);
  spin += SpinFromImpulse(Cross(point - center, impulse));
}

void Motion::Wake() {
  // Waking a body that is already awake leaves its resting time alone, so repeated calls do not
  // put off its sleep.
  if (asleep) resting_time_ = 0;
  asleep = false;
}

void Motion::TakeObjectPose() {
  const Object& object = body.object();
  // The previous pose is set along with the present one, so `Show` does not blend across the jump.
  rotation = previous_rotation_ = Normalized(object.rotation());
  previous_origin_ = object.position();
  center = previous_origin_ + rotation * body.center_of_mass;
  shown_version = object.world_version();
  next_rotation.reset();
  Wake();
}

void Motion::NoticeTeleport() {
  if (free() && (was_kinematic_ || shown_version != body.object().world_version())) TakeObjectPose();
  if (free()) was_kinematic_ = false;
}

void Motion::Follow(float dt) {
  stand_in_ready = false;
  if (was_detecting_ != body.detect_collisions) {
    was_detecting_ = body.detect_collisions;
    for (Solid* solid : solids) solid->OnMoved();
  }
  if (!free()) return FollowKinematic(dt);
  previous_origin_ = Origin();
  previous_rotation_ = rotation;
  if (!next_rotation) return;
  // The center is worked out again from the origin, so the body turns about its object's origin
  // and not about its center of mass.
  rotation = *std::exchange(next_rotation, std::nullopt);
  center = previous_origin_ + rotation * body.center_of_mass;
  body.object().SetRotation(rotation);
}

void Motion::FollowKinematic(float dt) {
  velocity = spin = force = torque = glide_ = Vec3(0);
  was_kinematic_ = true;
  if (next_rotation) body.object().SetRotation(*std::exchange(next_rotation, std::nullopt));
  // Leaving the transform of an unfelt limb unread spares the work of keeping it up to date.
  asleep = bounds.empty() || shown_version == body.object().world_version();
  if (asleep) return;
  const Vec3 before = center;
  TakeObjectPose();
  // A move of 0.1 in a step of 0.02 s is a glide of 5 u/s. A move of 5 would be 250 u/s, which
  // counts as a teleport and shoves nothing.
  glide_ = (center - before) / dt;
  if (Length(glide_) > kFastestGlide) glide_ = Vec3(0);
}

void Motion::ApplyLimits() {
  velocity *= Unfrozen(body.frozen_position);
  // Spin is frozen along the body's own axes, as in `InverseInertia`, but velocity along the
  // world's.
  spin = rotation * (Unfrozen(body.frozen_rotation) * (rotation.Inverse() * spin));
  spin = ClampLength(spin, body.max_spin);
}

void Motion::Accelerate(float dt) {
  if (body.gravity) velocity += Physics::kGravity * dt;
  // Dividing by the drag can slow a body but not turn it back. At 10 u/s with a drag of 100 and a
  // step of 0.02 s, 3.3 u/s are left, where subtracting would give -10.
  velocity = (velocity + VelocityFromImpulse(force * dt)) / (1 + body.drag * dt);
  spin = (spin + SpinFromImpulse(torque * dt)) / (1 + body.angular_drag * dt);
  force = torque = Vec3(0);
  ApplyLimits();
}

btRigidBody& Motion::StandIn() {
  if (!stand_in_) stand_in_ = std::make_unique<btRigidBody>(0, nullptr, &NoShape());
  if (std::exchange(stand_in_ready, true)) return *stand_in_;
  if (!free() && shown_version != body.object().world_version()) TakeObjectPose();
  // The order matters: `setMassProps` overwrites the inverse inertia and marks a massless body as
  // static, so the flags and inertia come after it. The transform comes after both, as setting it
  // updates the inertia in world space.
  stand_in_->setMassProps(free() ? body.mass : 0, ToBullet(Vec3(0)));
  stand_in_->setCollisionFlags(free() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
  stand_in_->setFlags(0);  // No gyroscopic forces.
  if (free()) stand_in_->setInvInertiaDiagLocal(ToBullet(InverseInertia()));
  stand_in_->setLinearFactor(ToBullet(Unfrozen(body.frozen_position)));
  stand_in_->setCenterOfMassTransform(ToBullet(center, rotation));
  stand_in_->setLinearVelocity(ToBullet(free() ? velocity : glide_));
  stand_in_->setAngularVelocity(ToBullet(spin));
  return *stand_in_;
}

void Motion::ReadStandIn() {
  // Needs an earlier `StandIn`, which creates the body read here.
  velocity = FromBullet(stand_in_->getLinearVelocity());
  spin = FromBullet(stand_in_->getAngularVelocity());
  center = FromBullet(stand_in_->getCenterOfMassPosition());
  rotation = FromBullet(stand_in_->getOrientation());
}

void Motion::Advance(float dt) {
  // One infinite or NaN velocity would spoil the pose for good, so the body is stopped instead.
  if (!IsFinite(velocity) || !IsFinite(spin)) velocity = spin = Vec3(0);
  ApplyLimits();
  center += velocity * dt;
  rotation = Turned(rotation, spin, dt);

  const bool resting = may_sleep && Length(velocity) < kRestSpeed && Length(spin) < kRestSpeed;
  // The slow time must be unbroken: a single faster step starts the count again.
  resting_time_ = resting ? resting_time_ + dt : 0;
  if (resting_time_ > kSecondsToSleep) body.Sleep();
}

void Motion::Show(float blend) const {
  if (blend >= 1) return body.object().SetPose(Origin(), rotation);
  body.object().SetPose(Lerp(previous_origin_, Origin(), blend), Lerp(previous_rotation_, rotation, blend));
}

}  // namespace zav
