// The making and destroying of a world's objects.
#include "platform/scene/references.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/tree_builder.h"

namespace zav {
namespace {

// Pairs components and children by position, which works because CopyTree made both in the
// original's order. It must wait until the whole copy exists, so that twins already knows every
// object a field may refer to.
void CopyFields(const Object& original, const Object& copy, const Twins& twins) {
  for (size_t i = 0; i < copy.components().size(); ++i) {
    copy.components()[i]->type().Copy(copy.components()[i].get(), original.components()[i].get(), twins);
  }
  for (int i = 0; i < copy.ChildCount(); ++i) CopyFields(original.Child(i), copy.Child(i), twins);
}

}  // namespace

// The object stays held until Release. The callers here finish with Place, or with DestroyNow on
// failure.
Object& World::MakeHeld(std::string name, Scene& scene, Object* parent) {
  Object& object = *new Object(*this, next_serial_++, std::move(name));
  object.Link(scene, parent);
  return object;
}

void World::Release(Object& object) {
  for (Object* child : object.children_) Release(*child);
  object.held_ = false;
}

// The order matters: the pose is set and prepare runs while the copy is still held, and
// RefreshActive comes last, when the whole tree has been released.
Object& World::Place(Object& copy, const Placement& placement) {
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);
  if (placement.prepare) placement.prepare(copy);
  Release(copy);
  copy.RefreshActive();
  return copy;
}

Object& World::Create(std::string name, Ref<Object> parent) {
  return Place(MakeHeld(std::move(name), parent ? parent->scene() : scenes_->active(), parent.get()), {});
}

Object& World::Instantiate(const Template& original, const Placement& placement) {
  const Ref<Object>& parent = placement.parent;
  TreeBuilder builder(*this);
  Object& copy =
      builder.MakeRoot(original.root(), parent ? parent->scene() : scenes_->active(), parent.get());
  try {
    builder.Fill(copy, original.root());
    builder.ReadFields(1);
  } catch (...) {
    // The half-built tree is already linked into the scene, so it has to be taken out again.
    // MakeRoot can stand outside the try, as a wrong tag throws there before any object is made.
    DestroyNow({&copy});
    throw;
  }
  copy.SetName(copy.name() + "(Clone)");
  return Place(copy, placement);
}

Object& World::Instantiate(const Object& original, const Placement& placement) {
  // The copy is made apart, since its parent may lie inside the original.
  Twins twins;
  Object& copy = CopyTree(original, scenes_->active(), nullptr, twins);
  CopyFields(original, copy, twins);
  copy.SetName(original.name() + "(Clone)");
  if (placement.parent) {
    copy.SetParent(placement.parent, Keep::kLocalPose);
  } else {
    // Without a parent the copy keeps the original's place in the world. An original at local (1,
    // 0, 0) under an unturned, unscaled parent at (10, 0, 0) gives a root at (11, 0, 0).
    copy.SetPose(original.position(), original.rotation());
  }
  return Place(copy, placement);
}

Object& World::CopyTree(const Object& original, Scene& scene, Object* parent, Twins& twins) {
  Object& copy = MakeHeld(original.name_, scene, parent);
  twins.Add(original, copy);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.active_self_ = original.active_self_;
  copy.SetLocalPose(original.local_position_, original.local_rotation_);
  copy.SetLocalScale(original.local_scale_);
  for (const auto& component : original.components_) {
    Component& twin = copy.Attach(component->type());
    twin.enabled_ = component->enabled_;
    twins.Add(*component, twin);
  }
  for (const Object* child : original.children_) CopyTree(*child, scene, &copy, twins);
  return copy;
}

// A last callback may doom more, which then goes in the same frame.
void World::DestroyDoomed() {
  for (;;) {
    std::vector<Object*> due;
    // Objects already gone are dropped, those due later stay, and the rest move to due.
    std::erase_if(doomed_objects_, [&](const Doomed& doomed) {
      if (doomed.object && doomed.time > clock_.time) return false;
      if (doomed.object) due.push_back(doomed.object.get());
      return true;
    });
    if (due.empty() && doomed_components_.empty()) return;

    // The list is emptied before the first OnDestroy, so components doomed by one collect in the
    // fresh list for the next round.
    for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
      if (!component) continue;
      Retire(*component);
      auto& siblings = component->object().components_;
      siblings.erase(std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get));
    }
    DestroyNow(due);
  }
}

// All are deactivated, then all are told, and only then are any freed: last callbacks can still reach
// their neighbours, and can save a child by moving it elsewhere.
void World::DestroyNow(const std::vector<Object*>& objects) {
  // Refs, since an object may be listed twice or lie under another listed one, and then be gone
  // before its turn.
  const std::vector<Ref<Object>> doomed(objects.begin(), objects.end());
  for (const Ref<Object>& object : doomed) {
    object->held_ = true;
    object->RefreshActive();
  }
  for (const Ref<Object>& object : doomed) {
    for (const Ref<Component>& component : object->GetAllInChildren<Component>(Search::kHiddenToo)) {
      // An earlier OnDestroy may have moved the component's object out of the tree; if so it is
      // spared.
      if (component->object().IsUnder(*object)) Retire(*component);
    }
  }
  for (const Ref<Object>& object : doomed) {
    if (!object) continue;
    object->Unlink();
    delete object.get();
  }
}

void World::Retire(Component& component) {
  // The flag is set first, so OnDestroy runs at most once, even if a component and its object are
  // doomed in the same frame or the callback leads back here.
  if (std::exchange(component.retired_, true)) return;
  component.Refresh();
  if (component.created_) Guard(component, [&] { component.OnDestroy(); });
}

}  // namespace zav
