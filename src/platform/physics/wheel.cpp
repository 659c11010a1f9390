#include "platform/physics/wheel.h"

#include "platform/physics/internal/motion.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

constexpr float kAxleDamping = 0.25f;  // Torque for each rad/s.
constexpr float kSlipFloor = 2;        // u/s. Slip is measured against at least this speed.
constexpr float kStickSpeed =
    0.25f;  // u/s. Below it a tyre holds with all it has, or it would creep down slopes.

float GripAt(const FrictionCurve& curve, float sliding, float rolling) {
  const bool sticks = std::abs(sliding) < kStickSpeed && std::abs(rolling) < kStickSpeed;
  return curve.Grip(sticks ? std::max(curve.extremum_slip, 0.01f)
                           : std::abs(sliding) / std::max(std::abs(rolling), kSlipFloor));
}

}  // namespace

float FrictionCurve::Grip(float slip) const {
  const float peak = std::max(extremum_slip, 0.01f);
  const float flat = std::max(asymptote_slip, peak + 0.01f);
  const float rise = slip / peak;
  const float value = rise < 1 ? extremum_value * rise * (2 - rise)
                               : Lerp(extremum_value, asymptote_value, SmoothStep(peak, flat, slip));
  return std::max(value, 0.0f) * std::max(stiffness, 0.0f);
}

ZAV_COMPONENT(Wheel) {
  ZAV_FIELDS(radius, travel, spring, damper, inertia, motor_torque, brake_torque, steer_angle,
             forward_friction, sideways_friction, rpm, grounded);
}

void Wheel::OnActivate() {
  body_ = object().GetInParents<RigidBody>();
  extension_ = travel;
  Use<Physics>().wheels_.push_back(this);
}

void Wheel::OnDeactivate() {
  grounded_ = false;
  ground_ = {};
  std::erase(Use<Physics>().wheels_, this);
}

Vec3 Wheel::hub_position() const {
  return object().position() - (body_ ? body_->object() : object()).up() * extension_;
}

float Wheel::roll_degrees() const { return Degrees(roll_); }

void Wheel::Simulate(Physics& physics, float dt) {
  if (!body_ || !body_->active()) return;
  Motion& body = body_->motion();
  body.may_sleep = false;
  const Vec3 up = body_->object().up();
  const float reach = travel + radius;
  const auto hit = physics.Raycast({object().position(), -up},
                                   {.max_distance = reach, .layers = LayerMask(), .ignore = body_.get()});
  grounded_ = hit.has_value();
  ground_ = hit.value_or(RayHit{});
  extension_ = grounded_ ? std::max(ground_.distance - radius, 0.0f) : travel;

  Turn(dt);
  if (grounded_ && body.moving()) {
    // The damper goes by velocity, not by a difference of lengths: radius and pivots may jump between steps.
    const float rising = Dot(body.VelocityAt(ground_.point), ground_.normal);
    const float load = std::max(0.0f, spring * (reach - ground_.distance) - damper * rising);
    body.ApplyImpulse(ground_.normal * (load * dt), ground_.point);
    Grip(body, load, dt);
  }
  roll_ = Repeat(roll_ + spin_ * dt, 2 * kPi);
}

void Wheel::Turn(float dt) {
  spin_ += motor_torque * dt / inertia;
  const float braking = (std::max(brake_torque, 0.0f) + kAxleDamping * std::abs(spin_)) * dt;
  spare_brake_ = std::max(0.0f, braking - std::abs(spin_) * inertia);
  spin_ = MoveTowards(spin_, 0, braking / inertia);
}

// In each direction the tyre gives the impulse that would end the slip, as far as its curve allows. The two
// directions do not share a limit.
void Wheel::Grip(Motion& body, float load, float dt) {
  const float steer = Radians(steer_angle);
  const Vec3 axle = body.rotation * Vec3(std::cos(steer), 0, -std::sin(steer));
  const Vec3 forward = Normalized(Cross(axle, ground_.normal));
  const Vec3 side = Cross(ground_.normal, forward);
  const Vec3 point = ground_.point;
  const float rolling = Dot(body.VelocityAt(point), forward);

  const float overspeed = spin_ * radius - rolling;
  const float yield = body.Yield(forward, point);
  // What the brake has to spare keeps a stopped wheel from giving way.
  const float held = std::abs(overspeed) / std::max(yield, 1e-9f);
  const float turning =
      (std::abs(overspeed) + spare_brake_ * radius / inertia) / (yield + radius * radius / inertia);
  const float drive =
      Sign(overspeed) * std::min({held, turning, load * GripAt(forward_friction, overspeed, rolling) * dt});
  body.ApplyImpulse(forward * drive, point);
  spin_ = MoveTowards(spin_ - drive * radius / inertia, 0, spare_brake_ / inertia);

  const float sliding = Dot(body.VelocityAt(point), side);
  const float cancel = std::abs(sliding) / std::max(body.Yield(side, point), 1e-9f);
  const float hold = std::min(cancel, load * GripAt(sideways_friction, sliding, rolling) * dt);
  body.ApplyImpulse(side * (-Sign(sliding) * hold), point);
}

}  // namespace zav
