/*
 * Finds where solids touch in a step and has Bullet's solver answer it. Find comes first: it meets
 * every body that was awake at its start with terrain, scenery and other bodies, and Meet picks
 * the method by the kinds of the two solids. What they find is noted in pairs, which keep their
 * Bullet algorithm for reuse. Keep puts pointers to the pairs' contact points in manifolds_, so
 * the pairs must outlive the Solve that follows, which passes the solver's results back to the
 * moving bodies.
 */
#include "platform/physics/internal/contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics/internal/height_field.h"

namespace zav {
namespace {

constexpr int kJointIterations = 30;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

bool Free(const Solid& solid) { return solid.body && solid.body->free(); }
bool OnlySenses(const Solid& solid) { return solid.body && !solid.body->free() && solid.body->carried; }

}  // namespace

// The algorithm lies in memory that the dispatcher handed out, so it is destroyed by hand and the
// memory given back; a plain delete would not do.
void Contacts::FreeAlgorithm::operator()(btCollisionAlgorithm* algorithm) const {
  algorithm->~btCollisionAlgorithm();
  dispatcher->freeCollisionAlgorithm(algorithm);
}

Contacts::Contacts(Space& space)
    : space_(space),
      configuration_(SmallPools()),
      dispatcher_(&configuration_),
      scenery_(0, nullptr, &NoShape()) {
  dispatcher_.setDispatcherFlags(0);
}

void Contacts::Find(float dt) {
  dt_ = dt;
  manifolds_.clear();
  gathered_ = {};
  const std::vector<Motion*>& bodies = space_.bodies();
  // Those that a touch wakes wait for the next step, so that no pair is met twice.
  for (Motion* body : bodies) body->skipped = body->asleep;
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (bodies[i]->skipped) continue;
    MeetScenery(*bodies[i]);
    for (size_t j = 0; j < bodies.size(); ++j) {
      // Two awake bodies meet once, in the turn of the earlier. A sleeping body has no turn of its
      // own, so an awake one meets it wherever it stands in the list.
      if (j > i || bodies[j]->skipped) MeetBodies(*bodies[i], *bodies[j]);
    }
  }
}

void Contacts::MeetScenery(Motion& body) {
  for (Solid* terrain : space_.terrains()) {
    for (Solid* solid : body.solids) {
      if (solid->convex() && !solid->bounds.empty()) Meet(*solid, *terrain);
    }
  }
  space_.VisitSceneryNear(Grown(body.bounds, kTouchGap), body.surroundings, [&](Solid& scenery) {
    for (Solid* solid : body.solids) {
      // The margin lets points be found shortly before the solids overlap.
      if (Overlap(Grown(solid->bounds, kTouchGap), scenery.bounds)) Meet(*solid, scenery);
    }
  });
}

void Contacts::MeetBodies(Motion& first, Motion& second) {
  if (first.family == second.family || !Overlap(first.bounds, second.bounds)) return;
  for (Solid* a : first.solids) {
    for (Solid* b : second.solids) {
      if (!Overlap(a->bounds, b->bounds)) continue;
      // The lower serial goes first, so that two solids find the same pair in each step, whichever
      // body leads. The other order would be another key, with an algorithm of its own.
      a->serial < b->serial ? Meet(*a, *b) : Meet(*b, *a);
    }
  }
}

void Contacts::Meet(Solid& a, Solid& b) {
  if (a.collider.trigger && b.collider.trigger) return;
  // Both sides must accept the other's layer; one refusal is enough to part them.
  if (!a.collider.meets.Has(b.collider.object().layer()) ||
      !b.collider.meets.Has(a.collider.object().layer()))
    return;
  const bool trigger = a.collider.trigger || b.collider.trigger;
  if (a.kind == Solid::Kind::kTriangles || b.kind == Solid::Kind::kTriangles) return MeetMesh(a, b, trigger);
  if (trigger) {
    if (Intersect(a, b)) PairOf(a, b).touching = true;
  } else {
    b.kind == Solid::Kind::kTerrain ? MeetTerrain(a, b) : MeetShape(a, b);
  }
}

void Contacts::MeetMesh(Solid& a, Solid& b, bool trigger) {
  const Solid& convex = a.convex() ? a : b;
  const Solid& mesh = a.convex() ? b : a;
  // Two meshes do not meet each other.
  if (!convex.convex()) return;
  const Bounds& region = convex.body ? convex.body->bounds : convex.bounds;
  // Triangles are gathered for the bounds of the whole body, so its other solids can use them
  // against the same mesh. The key is made of addresses, which stay the same when a body moves, so
  // Find has to clear it in each step.
  if (const std::pair wanted{&mesh, &region}; std::exchange(gathered_, wanted) != wanted)
    near_.Gather(mesh, region);
  if (trigger) {
    if (near_.Intersect(convex)) PairOf(a, b).touching = true;
  } else if (near_.Approach(convex)) {
    MeetShape(a, b);
  }
}

Contacts::Pair& Contacts::PairOf(const Solid& a, const Solid& b) {
  Pair& pair = pairs_[{a.serial, b.serial}];
  pair.a = a.collider;
  pair.b = b.collider;
  pair.trigger = a.collider.trigger || b.collider.trigger;
  pair.seen = true;
  // The touch of the last step is forgotten here, so this must come before Intersect's result or
  // Keep sets it anew.
  pair.touching = false;
  return pair;
}

btRigidBody& Contacts::StandIn(const Solid& solid) { return solid.body ? solid.body->StandIn() : scenery_; }

// Each corner is held above the ground under it. That is far cheaper than meeting triangles, and nothing can
// pass through, however fast it is. A corner counts from the step in which it would arrive.
void Contacts::MeetTerrain(Solid& a, Solid& terrain) {
  const HeightField ground(terrain);
  // This is how far the solid may come in this step, plus the gap: 20 a second over 0.02 seconds
  // adds 0.4.
  const float stride = kTouchGap + Length(a.body->VelocityAt(a.position)) * dt_;
  Pair* pair = nullptr;
  for (Vec3 corner : a.corners) {
    const Vec3 center = a.position + a.rotation * corner;
    const auto spot = ground.Under(center, a.rounding + stride);
    if (!spot) continue;
    // The height above the ground becomes the distance from its plane: 1 above a slope whose
    // normal.y is 0.8 is 0.8 away, less a rounding of 0.1 leaves 0.7.
    const float gap = (center.y - spot->height) * spot->normal.y - a.rounding;
    const Vec3 point = center - spot->normal * a.rounding;
    // Only approach counts. A gap of 0.3 closing at 20 over 0.02 seconds gives -0.1, so the corner
    // is kept before it arrives.
    if (gap + std::min(0.0f, Dot(a.body->VelocityAt(point), spot->normal)) * dt_ > kTouchGap) continue;

    if (!pair) {
      pair = &PairOf(a, terrain);
      if (!pair->terrain_points) pair->terrain_points = std::make_unique<btPersistentManifold>();
      *pair->terrain_points = btPersistentManifold(&StandIn(a), &scenery_, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    }
    const btVector3 on_ground = ToBullet(point - spot->normal * gap);
    btManifoldPoint contact(StandIn(a).getWorldTransform().invXform(ToBullet(point)), on_ground,
                            ToBullet(spot->normal), gap);
    contact.m_positionWorldOnA = ToBullet(point);
    contact.m_positionWorldOnB = on_ground;
    pair->terrain_points->addManifoldPoint(contact);
  }
  // The corners were already chosen by when they arrive, so no reach may drop one that is still
  // above the ground.
  if (pair) Keep(*pair, *pair->terrain_points, a, terrain, BT_LARGE_FLOAT);
}

void Contacts::MeetShape(Solid& a, Solid& b) {
  const btTransform a_pose = ToBullet(a.position, a.rotation);
  const btTransform b_pose = ToBullet(b.position, b.rotation);
  const btCollisionObjectWrapper first(nullptr, a.shape.get(), &StandIn(a), a_pose, -1, -1);
  const btCollisionObjectWrapper second(nullptr, b.shape.get(), &StandIn(b), b_pose, -1, -1);
  Pair& pair = PairOf(a, b);
  const Pair::Setting setting{a.kind, b.kind, &StandIn(a), &StandIn(b)};
  // Bullet picks an algorithm by the kinds of shape, and its points belong to two given bodies, so
  // a change in either needs a new one.
  if (!pair.algorithm || pair.setting != setting) {
    pair.algorithm = {dispatcher_.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS),
                      {&dispatcher_}};
    pair.setting = setting;
  }
  btManifoldResult result(&first, &second);
  pair.algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
  scratch_.resizeNoInitialize(0);
  pair.algorithm->getAllContactManifolds(scratch_);
  for (int i = 0; i < scratch_.size(); ++i) Keep(pair, *scratch_[i], a, b, kTouchGap);
}

// Notes the deepest of the points that are within `reach`, and hands them all to the solver.
void Contacts::Keep(Pair& pair, btPersistentManifold& points, Solid& a, Solid& b, float reach) {
  // Bullet may hold the two in the other order; the sign turns the noted normal so that it points
  // away from b.
  const float side = points.getBody0() == &StandIn(a) ? 1 : -1;
  for (int i = 0; i < points.getNumContacts(); ++i) {
    btManifoldPoint& point = points.getContactPoint(i);
    // Friction is the geometric mean, so 0.9 on 0.4 gives 0.6, while the bouncier side alone
    // decides the bounce.
    point.m_combinedFriction = std::sqrt(a.collider.friction * b.collider.friction);
    point.m_combinedRestitution = std::max(a.collider.bounce, b.collider.bounce);
    const float depth = -point.getDistance();
    if (depth < -reach || (pair.touching && depth < pair.touch.depth)) continue;
    pair.touching = true;
    pair.touch = {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB) * side, depth};
  }
  // The touch above is noted in any case, but the solver gets the points only if a free body is
  // there to be pushed and neither body only senses.
  if (points.getNumContacts() == 0 || OnlySenses(a) || OnlySenses(b) || !(Free(a) || Free(b))) return;
  for (const Solid* solid : {&a, &b}) {
    if (Free(*solid)) solid->body->Wake();
  }
  manifolds_.push_back(&points);
}

void Contacts::Solve(const std::vector<Motion*>& bodies, std::vector<btTypedConstraint*>& joints, float dt) {
  if (manifolds_.empty() && joints.empty()) return;
  std::vector<btCollisionObject*> stand_ins;
  for (Motion* body : bodies) {
    if (!body->stand_in_ready) continue;
    body->StandIn().setWorldArrayIndex(static_cast<int>(stand_ins.size()));
    stand_ins.push_back(&body->StandIn());
  }
  btContactSolverInfo settings;
  settings.m_timeStep = dt;
  // Joints get more rounds than Bullet's default of 10.
  if (!joints.empty()) settings.m_numIterations = kJointIterations;
  solver_.solveGroup(stand_ins.data(), static_cast<int>(stand_ins.size()), manifolds_.data(),
                     static_cast<int>(manifolds_.size()), joints.data(), static_cast<int>(joints.size()),
                     settings, nullptr, &dispatcher_);
  for (Motion* body : bodies) {
    if (body->stand_in_ready && body->moving()) body->ReadStandIn();
  }
}

}  // namespace zav
