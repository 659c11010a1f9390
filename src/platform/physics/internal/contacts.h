#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <map>
#include <tuple>
#include <vector>

#include "platform/physics/internal/overlap.h"
#include "platform/physics/internal/space.h"

namespace zav {

// Finds what touches what, keeps it apart, and tells the components.
class Contacts {
 public:
  explicit Contacts(Space& space);

  // The phases of a step, in order.
  void Find(float dt);
  void Solve(const std::vector<Motion*>& bodies, std::vector<btTypedConstraint*>& joints, float dt);
  void Report();

 private:
  struct Touch {
    Vec3 point;
    Vec3 normal;  // Toward the first of the pair.
    float depth = 0;
  };
  struct FreeAlgorithm {
    btDispatcher* dispatcher;
    void operator()(btCollisionAlgorithm* algorithm) const;
  };
  // Two colliders that touch, or nearly do.
  struct Pair {
    using Setting = std::tuple<Solid::Kind, Solid::Kind, const btRigidBody*, const btRigidBody*>;

    Ref<Collider> a, b;
    bool trigger = false;
    bool seen = false;  // In this step.
    bool touching = false;
    bool was_touching = false;
    bool stay_heard = false;  // Somebody wanted to know of its staying, when it began.
    Touch touch;
    std::unique_ptr<btCollisionAlgorithm, FreeAlgorithm> algorithm;  // It remembers the last steps' points.
    Setting setting;                                                 // What the algorithm was chosen for.
    std::unique_ptr<btPersistentManifold> terrain_points;
  };
  enum class Phase { kEnter, kStay, kExit };
  struct Notice {
    Ref<Collider> a, b;
    bool trigger;
    Phase phase;
    Touch touch;
  };

  void MeetScenery(Motion& body);
  void MeetBodies(Motion& first, Motion& second);
  void Meet(Solid& a, Solid& b);
  void MeetTerrain(Solid& a, Solid& terrain);
  void MeetMesh(Solid& a, Solid& b, bool trigger);
  void MeetShape(Solid& a, Solid& b);
  void Keep(Pair& pair, btPersistentManifold& points, Solid& a, Solid& b, float reach);
  Pair& PairOf(const Solid& a, const Solid& b);
  btRigidBody& StandIn(const Solid& solid);
  static void Tell(Collider& own, Collider& other, const Notice& notice, Vec3 normal);

  Space& space_;
  float dt_ = 0;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btSequentialImpulseConstraintSolver solver_;
  btRigidBody scenery_;
  std::map<std::pair<uint32_t, uint32_t>, Pair> pairs_;  // By the serials of the solids.
  std::vector<btPersistentManifold*> manifolds_;         // For the solver, in this step.
  btManifoldArray scratch_;
  NearTriangles near_;
  std::pair<const Solid*, const Bounds*> gathered_;  // What those were gathered for, in this step.
  std::vector<Notice> notices_;
};

}  // namespace zav
