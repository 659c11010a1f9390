/*
 * Runs the simulation and answers rays. BeginFrame puts the objects at their exact poses, Step
 * advances them, and AfterSteps blends them for drawing; all three first take in transforms
 * written from outside, before showing bodies overwrites them. Both ray calls go through Cast,
 * which brings the space up to date before searching.
 */
#include "platform/physics/physics.h"

#include "platform/physics/internal/contacts.h"
#include "platform/physics/joint.h"
#include "platform/physics/wheel.h"

namespace zav {

Physics::Physics(World& world)
    : world_(world), space_(std::make_unique<Space>()), contacts_(std::make_unique<Contacts>(*space_)) {}

Physics::~Physics() = default;

void Physics::Add(Motion& body) {
  body.listed = true;
  // Sorted by depth, with equals in order of arrival, so a body is handled after those that may
  // carry it.
  bodies_.insert(std::ranges::upper_bound(bodies_, body.depth, {}, &Motion::depth), &body);
}

// Release takes the solid off the body's list, which ends the loop, and queues it to find another
// body or become scenery.
void Physics::Remove(Motion& body) {
  body.listed = false;
  while (!body.solids.empty()) space_->Release(*body.solids.back());
  std::erase(bodies_, &body);
}

template <class Visit>
void Physics::Cast(const Ray& ray, const RayFilter& filter, const Visit& visit) {
  space_->Refresh(filter.triggers);
  // Shrinks as hits come in. `passes` reads it by reference, so after a hit at 12 boxes further
  // off are skipped, while `swept` keeps the full length.
  float reach = filter.max_distance;
  Bounds swept;
  swept.Include(ray.origin);
  swept.Include(ray.At(reach));
  const auto passes = [&](const Bounds& box) { return Overlap(box, swept) && Pass(ray, reach, box); };
  const auto test = [&](const Solid& solid) {
    // A body's solids mix triggers with the rest, so leaving out the trigger tree is not enough.
    if ((solid.collider.trigger && !filter.triggers) || !filter.layers.Has(solid.collider.object().layer()))
      return;
    if (filter.only && &solid.collider != filter.only) return;
    if (const auto hit = solid.Raycast(ray, reach)) reach = visit(*hit);
  };

  for (const Solid* terrain : space_->terrains()) test(*terrain);
  space_->VisitScenery(passes, test, filter.triggers);
  // Families are numbered from 1, so -1 matches none.
  const int ignored = filter.ignore ? filter.ignore->motion().family : -1;
  for (const Motion* body : space_->bodies()) {
    if (body->family == ignored || !passes(body->bounds)) continue;
    for (const Solid* solid : body->solids) {
      if (passes(solid->bounds)) test(*solid);
    }
  }
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, const RayFilter& filter) {
  std::optional<RayHit> nearest;
  // Returning the hit's distance narrows the search, so a later hit replaces this one by being
  // within it.
  Cast(ray, filter, [&](const RayHit& hit) { return (nearest = hit)->distance; });
  return nearest;
}

List<RayHit> Physics::RaycastAll(const Ray& ray, const RayFilter& filter) {
  List<RayHit> hits;
  Cast(ray, filter, [&](const RayHit& hit) {
    hits.push_back(hit);
    // Keeps the full reach, so farther colliders are still found.
    return filter.max_distance;
  });
  // Stable, so hits at equal distance keep the order of the search.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

void Physics::NoticeTeleports() {
  for (Motion* body : bodies_) body->NoticeTeleport();
}

void Physics::ShowBodies(float blend) {
  for (const Motion* body : bodies_) {
    if (body->moving()) body->Show(blend);
  }
  // Only now, since showing one body also moves the objects of those below it.
  for (Motion* body : bodies_) {
    if (body->free()) body->shown_version = body->body.object().world_version();
  }
}

void Physics::BeginFrame() {
  NoticeTeleports();
  ShowBodies(1);
}

void Physics::Step() {
  const float dt = world_.clock().step;
  NoticeTeleports();
  // Bodies come before Refresh, so that wheels and contacts meet the solids where this step has
  // put them.
  for (Motion* body : bodies_) {
    body->Follow(dt);
    if (body->moving()) body->Accelerate(dt);
  }
  space_->Refresh();
  for (Wheel* wheel : wheels_) wheel->Simulate(*this, dt);
  contacts_->Find(dt);
  Solve(dt);
  for (Motion* body : bodies_) {
    if (body->moving()) body->Advance(dt);
  }
  ShowBodies(1);
  // Reported last, when the objects already show the poses this step ended in.
  contacts_->Report();
}

void Physics::Solve(float dt) {
  std::vector<btTypedConstraint*> constraints;
  // Asked anew in each step, since a body may have become kinematic or inactive; such joints give
  // null and are left out.
  for (Joint* joint : joints_) {
    if (btTypedConstraint* constraint = joint->Constraint()) constraints.push_back(constraint);
  }
  contacts_->Solve(bodies_, constraints, dt);
}

void Physics::AfterSteps() {
  NoticeTeleports();
  ShowBodies(world_.clock().step_blend);
}

}  // namespace zav
