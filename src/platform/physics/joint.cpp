/*
 * Turns a joint into a Bullet constraint between two bodies. Physics asks for it in each step; it
 * is built on the first request at which both can be held, kept after that, and dropped once they
 * cannot.
 */
#include "platform/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/motion.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

constexpr int kFirstTurn = 3;  // Bullet numbers the three slides first.

// A pose in the world, as seen from a body's centre of mass.
btTransform Within(const Motion& body, Vec3 position, const Quat& rotation) {
  // The rotation passes through unchanged, so it must already be in the body's axes.
  return ToBullet(body.rotation.Inverse() * (position - body.center), rotation);
}

}  // namespace

ZAV_COMPONENT(Joint) { ZAV_FIELDS(connected, low, high, friction); }

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnCreate() {
  body_ = Get<RigidBody>();
  // Taken once, so the limits refer to this pose however the limb lies when the constraint is
  // built.
  if (connected) rest_ = connected->object().rotation().Inverse() * object().rotation();
}

void Joint::OnActivate() { Use<Physics>().joints_.push_back(this); }

void Joint::OnDeactivate() {
  constraint_.reset();
  std::erase(Use<Physics>().joints_, this);
}

btTypedConstraint* Joint::Constraint() {
  // Dropping the constraint here makes the next one pin the bodies where they are by then. The
  // connected body may be kinematic.
  if (!body_ || body_->kinematic || !body_->active() || !connected || !connected->active()) {
    constraint_.reset();
    return nullptr;
  }
  Motion& limb = body_->motion();
  Motion& holder = connected->motion();
  // Runs even when the constraint already exists.
  for (Motion* body : {&limb, &holder}) {
    body->may_sleep = false;
    body->StandIn();
  }
  if (constraint_) return constraint_.get();

  const Vec3 pin = object().position();
  auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
      holder.StandIn(), limb.StandIn(), Within(holder, pin, rest_), Within(limb, pin, {}));
  // The slides keep Bullet's default of no travel, which pins the point.
  for (int axis = 0; axis < 3; ++axis) {
    // Bullet measures the turn from the limb back to its holder.
    joint->setLimit(kFirstTurn + axis, Radians(-high[axis]), Radians(-low[axis]));
    // The motor's target speed stays at its default of zero, so it acts as friction.
    joint->enableMotor(kFirstTurn + axis, friction > 0);
    joint->setMaxMotorForce(kFirstTurn + axis, friction);
  }
  constraint_ = std::move(joint);
  return constraint_.get();
}

}  // namespace zav
