/*
 * Files colliders by place: scenery in two trees, terrains in a list, and a body's solids under
 * that body. A solid that moves or changes waits in a queue until Refresh has Update take it off
 * its old place, look for its body, place it and file it anew. Refresh then measures and wakes the
 * bodies involved, so bounds and leaves are up to date only after it has run.
 */
#include "platform/physics/internal/space.h"

#include <atomic>

#include "platform/physics/internal/triangle_tree.h"

namespace zav {
namespace {

constexpr int kFewLeaves = 8;

}  // namespace

void Space::Changed() {
  // Counted across all spaces, so that a body can never take another space's scenery for its own.
  static std::atomic<uint64_t> changes = 0;
  version_ = ++changes;
}

void Space::Queue(Solid& solid) {
  // The flag keeps a solid from being queued twice.
  if (!std::exchange(solid.queued, true))
    (solid.collider.trigger ? trigger_queue_ : queue_).push_back(&solid);
}

void Space::Remove(Solid& solid) {
  // Searching the second queue when the first had nothing avoids relying on the trigger flag still
  // being what it was at queueing.
  if (solid.queued && !std::erase(queue_, &solid)) std::erase(trigger_queue_, &solid);
  Unlist(solid);
}

void Space::Release(Solid& solid) {
  Unlist(solid);
  Queue(solid);
}

void Space::Unlist(Solid& solid) {
  // Forces a fresh search for the body at the next Update, even if no object has been hung
  // elsewhere.
  solid.body_found_at = Solid::kNotFound;
  // These are still the old bounds, so bodies that rested on the solid wake and can fall.
  WakeBodiesIn(solid.bounds);
  if (solid.leaf) {
    solid.tree->remove(std::exchange(solid.leaf, nullptr));
    Changed();
  }
  std::erase(terrains_, &solid);
  if (Motion* body = std::exchange(solid.body, nullptr)) {
    std::erase(body->solids, &solid);
    Measure(*body);
  }
}

// The margin of 0.1 also reaches a sleeper that lies just clear of the bounds, as one at rest on a
// floor may.
void Space::WakeBodiesIn(const Bounds& bounds) {
  for (Motion* body : bodies_) {
    if (body->asleep && Overlap(Grown(body->bounds, 0.1f), bounds)) body->Wake();
  }
}

void Space::Refresh(bool triggers_too) {
  if (triggers_too) {
    // When triggers are left out they stay queued, flag and all, for a later call.
    queue_.insert(queue_.end(), trigger_queue_.begin(), trigger_queue_.end());
    trigger_queue_.clear();
  }
  if (queue_.empty()) return;
  for (size_t i = 0; i < queue_.size(); ++i) {
    queue_[i]->queued = false;
    Update(*queue_[i]);
  }
  queue_.clear();
  // A body wakes when one of its colliders moves or changes shape under it.
  for (Motion* body : changed_) {
    Measure(*body);
    body->Wake();
  }
  changed_.clear();
  // Scenery tends to arrive in rows, which grows a tree into a chain.
  for (Tree* tree : {&solid_, &triggers_}) {
    // With 100 leaves, the 51st insertion since the last balancing causes the next. A small tree
    // waits for at least nine.
    if (tree->insertions > kFewLeaves && tree->insertions > tree->dbvt.m_leaves / 2) {
      tree->dbvt.optimizeTopDown(kFewLeaves);
      tree->insertions = 0;
      // Balancing reorders the leaves, and solids remembered by VisitSceneryNear must come in the
      // same order as a fresh visit.
      Changed();
    }
  }
}

void Space::Update(Solid& solid) {
  const uint64_t relinks = Object::relinks();
  // Must be read before Unlist, which resets the mark. Scenery with a known result skips the
  // search but is still unlisted, because its leaf has to be made again.
  const bool known = solid.body_found_at == relinks;
  if (!solid.body || (!known && !solid.collider.object().IsUnder(solid.body->body.object()))) {
    Unlist(solid);
    if (const Ref<RigidBody> body = known ? nullptr : solid.collider.body()) {
      solid.body = &body->motion();
      solid.body->solids.push_back(&solid);
    }
  }
  solid.body_found_at = relinks;
  if (solid.Felt()) {
    solid.Place();
  } else {
    solid.bounds = {};
  }

  if (solid.body) {
    // Only the last entry is compared, so a body may be listed twice. Measuring it again gives the
    // same bounds.
    if (changed_.empty() || changed_.back() != solid.body) changed_.push_back(solid.body);
    return;
  }
  // Unlist woke the bodies around the old place; this wakes those around the new one.
  WakeBodiesIn(solid.bounds);
  if (solid.kind == Solid::Kind::kTerrain) {
    terrains_.push_back(&solid);
  } else if (!solid.bounds.empty()) {
    Tree& tree = solid.collider.trigger ? triggers_ : solid_;
    ++tree.insertions;
    Changed();
    solid.tree = &tree.dbvt;
    solid.leaf = tree.dbvt.insert(
        btDbvtVolume::FromMM(ToBullet(solid.bounds.min), ToBullet(solid.bounds.max)), &solid);
  }
}

// Keeps `bodies_` to exactly those whose bounds are not empty, adding or erasing a body only when
// that changes.
void Space::Measure(Motion& body) {
  const bool was_felt = !body.bounds.empty();
  body.bounds = {};
  for (const Solid* solid : body.solids) {
    body.bounds = {glm::min(body.bounds.min, solid->bounds.min),
                   glm::max(body.bounds.max, solid->bounds.max)};
  }
  if (was_felt && body.bounds.empty()) std::erase(bodies_, &body);
  if (!was_felt && !body.bounds.empty()) bodies_.push_back(&body);
}

std::shared_ptr<TriangleTree> Space::TrianglesOf(const Asset<Mesh>& mesh) {
  // Held weakly, a tree lives as long as a collider's solid shares it. Dropping the expired ones
  // first means that lock() below yields a tree.
  std::erase_if(trees_, [](const auto& tree) { return tree.expired(); });
  for (const auto& known : trees_) {
    if (auto tree = known.lock(); tree->IsOf(mesh)) return tree;
  }
  auto tree = std::make_shared<TriangleTree>(mesh);
  trees_.push_back(tree);
  return tree;
}

}  // namespace zav
