#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <memory>
#include <vector>

#include "platform/physics/internal/boxes.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/motion.h"
#include "platform/physics/internal/solid.h"

namespace zav {

// Knows where every solid is. Scenery sits in trees and costs nothing until its object moves; the solids of
// a body are found through the body. Triggers have a tree of their own, since most rays pass through them
// and a map has many.
class Space {
 public:
  uint32_t NextSerial() { return ++serial_; }
  void Queue(Solid& solid);
  void Remove(Solid& solid);
  // Has it look for its body afresh.
  void Release(Solid& solid);
  // Places all that has moved or changed since the last call.
  void Refresh(bool triggers_too = true);
  std::shared_ptr<TriangleTree> TrianglesOf(const Asset<Mesh>& mesh);

  const std::vector<Solid*>& terrains() const { return terrains_; }
  // The bodies that have solids which are felt.
  const std::vector<Motion*>& bodies() const { return bodies_; }
  // Visits the scenery, terrains apart, whose bounds pass a test: the solid, then the triggers.
  template <class Test, class Visit>
  void VisitScenery(const Test& test, const Visit& visit, bool triggers_too = true) const {
    if (solid_.dbvt.m_root) Descend(*solid_.dbvt.m_root, test, visit);
    if (triggers_too && triggers_.dbvt.m_root) Descend(*triggers_.dbvt.m_root, test, visit);
  }
  // Visits what VisitScenery would for an overlap with `reach`, in the same order. A body asks every step
  // about much the same place, so what lies a little further out is kept in `near` until the scenery changes
  // or the body leaves it.
  template <class Visit>
  void VisitSceneryNear(const Bounds& reach, Surroundings& near, const Visit& visit) const {
    if (near.version != version_ || !Encloses(near.around, reach)) {
      near.around = Grown(reach, kSurroundingsMargin);
      near.version = version_;
      near.solids.clear();
      VisitScenery([&](const Bounds& box) { return Overlap(box, near.around); },
                   [&](Solid& solid) { near.solids.push_back(&solid); });
    }
    for (Solid* solid : near.solids) {
      if (Overlap(solid->bounds, reach)) visit(*solid);
    }
  }

 private:
  static constexpr float kSurroundingsMargin = 3;  // About five steps of a bike at full speed.

  struct Tree {
    btDbvt dbvt;
    int insertions = 0;  // Since it was last balanced.
  };

  template <class Test, class Visit>
  static void Descend(const btDbvtNode& node, const Test& test, const Visit& visit) {
    if (!test(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
    if (node.isleaf()) return visit(*static_cast<Solid*>(node.data));
    Descend(*node.childs[0], test, visit);
    Descend(*node.childs[1], test, visit);
  }

  void Changed();
  void Update(Solid& solid);
  void Unlist(Solid& solid);
  void Measure(Motion& body);
  void WakeBodiesIn(const Bounds& bounds);

  Tree solid_;
  Tree triggers_;
  std::vector<Solid*> terrains_;
  std::vector<Motion*> bodies_;
  std::vector<Solid*> queue_;
  std::vector<Solid*> trigger_queue_;  // Apart, since most rays have no use for them.
  std::vector<Motion*> changed_;
  std::vector<std::weak_ptr<TriangleTree>> trees_;
  uint32_t serial_ = 0;
  uint64_t version_ = 0;  // Of the scenery's trees; it changes with every leaf added or removed.
};

}  // namespace zav
