#pragma once

#include <memory>

#include "platform/scene/component.h"

class btTypedConstraint;

namespace zav {

class RigidBody;

// Pins its object's rigid body, at the object's origin, to another body: a limb of a ragdoll. It holds while
// its own body is free, from wherever the two were at the moment that began.
class Joint final : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<RigidBody> connected;
  // How far it may turn about its own axes, in degrees from the pose it was created in. Keep y within 80
  // either way.
  Vec3 low{-45};
  Vec3 high{45};
  float friction = 0;  // Torque that resists turning.

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class Physics;

  // Null while it has nothing to hold.
  btTypedConstraint* Constraint();

  Ref<RigidBody> body_;
  Quat rest_;  // Its rotation in the axes of the connected body.
  std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace zav
