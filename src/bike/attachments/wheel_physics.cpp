/*
 * Holds a prop up on a spring and damper. Each step casts one ray, turns the compression and its
 * rate of change into a force on the body found among the parents, and adds the motor's push. The
 * compression is carried from step to step in lastCompression.
 */
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace zav {

// A bare spring on a ray, for props. Its motor pushes along the ground's normal, so it makes things hop, not
// roll.
class WheelPhysics : public Component {
 public:
  Ref<Object> suspensionOrigin;  // Unset for its own object.
  Vec3 suspensionDirection{0, -1, 0};
  float suspensionLength = 0.3f;
  float springStrength = 20000;
  float damperStrength = 2000;
  float wheelRadius = 0.35f;
  float motorTorque = 0;
  Curve forwardFrictionCurve{{{0, 1}, {1, 1}}};
  Curve sidewaysFrictionCurve{{{0, 1}, {1, 1}}};
  float lastCompression = 0;

  void OnStep() override {
    const Ref<RigidBody> body = object().GetInParents<RigidBody>();
    if (!body) return;
    const Object& origin = suspensionOrigin ? *suspensionOrigin : object();
    const Ray ray{origin.position(), Normalized(origin.DirectionToWorld(suspensionDirection))};
    const float reach = suspensionLength + wheelRadius;
    const auto hit = Use<Physics>().Raycast(ray, {.max_distance = reach, .ignore = body.get()});
    // By default the reach is 0.3 + 0.35 = 0.65, so a hit at 0.55 compresses the spring by 0.1 and
    // gives a force of 2000.
    const float compression = hit ? reach - hit->distance : 0;
    // Worked out before the return below, so that a miss stores 0 and the next landing is damped
    // from a fully extended spring.
    const float rate = (compression - std::exchange(lastCompression, compression)) / dt();
    if (!hit) return;
    body->AddForceAt(-ray.direction * (compression * springStrength + rate * damperStrength), hit->point);
    const float grip = forwardFrictionCurve.Evaluate(std::abs(rate - 1)) +
                       sidewaysFrictionCurve.Evaluate(std::abs(Dot(hit->normal, object().right())));
    body->AddForceAt(hit->normal * (motorTorque * grip), hit->point);
  }
};

ZAV_COMPONENT(WheelPhysics) {
  ZAV_FIELDS(suspensionOrigin, suspensionDirection, suspensionLength, springStrength, damperStrength,
             wheelRadius, motorTorque, forwardFrictionCurve, sidewaysFrictionCurve, lastCompression);
}

}  // namespace zav
