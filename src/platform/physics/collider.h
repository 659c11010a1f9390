#pragma once

#include <memory>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace zav {

class RigidBody;
struct Solid;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// What a collision callback is told.
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;  // Away from the other collider.
  float depth;  // How far the two overlap.
};

// A shape that rays, wheels and bodies meet. It belongs to the nearest rigid body at or above its object;
// without one it is scenery, which may still be moved. It takes its object's scale.
//
// Contacts are reported where at least one side has a body, to the active components on each collider's
// object and on its body's object. A trigger is passed through, and never meets another trigger.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool trigger = false;
  float friction = 0.6f;
  float bounce = 0;  // 0..1
  LayerMask meets;   // The layers that it has contacts with.

  // Unset for scenery.
  Ref<RigidBody> body() const;
  // Call it after writing a field that gives the shape.
  void Reshape();

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class RigidBody;
  friend struct Solid;

  void FindBodyAgain();
  // Gives `solid` its shape, for an object of this scale.
  virtual void BuildShape(Solid& solid, Vec3 scale) const = 0;

  std::unique_ptr<Solid> solid_;  // While it is active.
};

class BoxCollider final : public Collider {
 public:
  Vec3 center;
  Vec3 size{1};

 private:
  void BuildShape(Solid& solid, Vec3 scale) const override;
};

class SphereCollider final : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;

  void SetRadius(float new_radius);

 private:
  void BuildShape(Solid& solid, Vec3 scale) const override;
};

// All that lies within `radius` of the line between two points.
class CapsuleCollider final : public Collider {
 public:
  Vec3 from{0, -0.5f, 0};
  Vec3 to{0, 0.5f, 0};
  float radius = 0.5f;

 private:
  void BuildShape(Solid& solid, Vec3 scale) const override;
};

}  // namespace zav
