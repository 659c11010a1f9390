#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/system.h"

namespace zav {

class Contacts;
class Joint;
class Space;
class Wheel;
struct Motion;

inline constexpr int kIgnoredByRaysLayer = 2;

struct RayFilter {
  float max_distance = 1e9f;
  LayerMask layers = LayerMask().Without(kIgnoredByRaysLayer);
  bool triggers = false;              // Whether triggers are hit.
  const RigidBody* ignore = nullptr;  // With its whole family.
  const Collider* only = nullptr;     // When set, the ray sees nothing else.
};

// Moves the bodies, step by step, and answers rays. The same input gives the same run.
class Physics final : public System {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  explicit Physics(World& world);
  ~Physics() override;

  // Rays see every collider where it is now. One that starts inside a collider does not hit it.
  std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter = {});
  // The first hit on each collider, nearest first.
  List<RayHit> RaycastAll(const Ray& ray, const RayFilter& filter = {});

  void BeginFrame() override;
  void Step() override;
  void AfterSteps() override;

 private:
  friend class Collider;
  friend class Joint;
  friend class RigidBody;
  friend class Wheel;

  void Add(Motion& body);
  void Remove(Motion& body);
  // Calls `visit` with each hit, which gives the distance beyond which it wants no more.
  template <class Visit>
  void Cast(const Ray& ray, const RayFilter& filter, const Visit& visit);
  void NoticeTeleports();
  void Solve(float dt);
  // Puts the objects of the free bodies `blend` of the way from their last step's pose to their present one.
  void ShowBodies(float blend);

  World& world_;
  std::unique_ptr<Space> space_;
  std::unique_ptr<Contacts> contacts_;
  std::vector<Motion*> bodies_;  // Each after those above it in the tree.
  std::vector<Wheel*> wheels_;
  std::vector<Joint*> joints_;
  int families_ = 0;
};

}  // namespace zav
