/*
 * Keeps the tree of objects and decides which of them are active. Parents and scenes hold raw
 * owning pointers, and a move is always Unlink followed by Link, because Siblings picks the list
 * from parent_ and scene_. Activity is worked out from the top down and stored in active_; the
 * world's index holds an object only while that is true. Components are refreshed after the whole
 * subtree has been marked.
 */
#include "platform/scene/object.h"

#include "platform/assets/text.h"
#include "platform/scene/callback_lists.h"
#include "platform/scene/object_index.h"
#include "platform/scene/scenes.h"

namespace zav {

Object::Object(World& world, uint64_t serial, std::string name)
    : world_(world), serial_(serial), name_(std::move(name)) {
  ++world_.object_count_;
}

Object::~Object() {
  // Children go first, while this object's own components still exist. The object does not take
  // itself out of its parent's list.
  for (Object* child : children_) delete child;
  --world_.object_count_;
}

void Object::SetName(std::string name) {
  // The index is left under the old name and joined under the new one, so the removal must come
  // before the change. An inactive object is not in it.
  if (active_) world_.index_->Remove(*this);
  name_ = std::move(name);
  if (active_) world_.index_->Add(*this);
}

void Object::SetTag(std::string tag) {
  if (active_) world_.index_->Remove(*this);
  tag_ = std::move(tag);
  if (active_) world_.index_->Add(*this);
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::invalid_argument("layers are numbered 0 to 31");
  layer_ = layer;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (std::exchange(active_self_, active) != active) RefreshActive();
}

// The whole subtree changes state before any of its components hears of it.
void Object::RefreshActive() {
  std::vector<Ref<Component>> affected;
  // A root has no parent to ask, so its scene's awake state stands in.
  MarkActive(parent_ ? parent_->active_ : scene_->awake(), affected);
  SortByOrder(affected);
  for (const Ref<Component>& component : affected) component->Refresh();
}

void Object::MarkActive(bool above_active, std::vector<Ref<Component>>& affected) {
  const bool active = above_active && active_self_ && !held_;
  // No change here means none below, so the walk stops. Switching on a child of a hidden parent
  // ends at this line: its active_ stays false.
  if (std::exchange(active_, active) == active) return;
  active ? world_.index_->Add(*this) : world_.index_->Remove(*this);
  for (const auto& component : components_) affected.push_back(*component);
  for (Object* child : children_) child->MarkActive(active, affected);
}

// Only queues the object with its due time, so DestroyChildren can walk the live list.
void Object::Destroy(float delay) { world_.doomed_objects_.push_back({this, world_.clock().time + delay}); }

void Object::DestroyChildren() {
  for (Object* child : children_) child->Destroy();
}

void Object::KeepAcrossLoads() {
  Object& top = root();
  if (top.scene_ == &world_.scenes().kept()) return;
  top.Unlink();
  top.Link(world_.scenes().kept(), nullptr);
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) ThrowBadIndex(index, children_.size());
  return *children_[index];
}

List<Ref<Object>> Object::Children() const { return {children_.begin(), children_.end()}; }

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    // For "Arm/Hand" this compares "Arm" and searches that child for "Hand". If that fails, the
    // next sibling called "Arm" is tried; without a slash the whole path is the name.
    if (child->name_ != path.substr(0, slash)) continue;
    if (const Ref<Object> found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (const Ref<Object> found = child->name_ == name ? child : child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (parent.get() == parent_) return;
  // Hanging an object below its own descendant would close a loop, and walks up to the root would
  // never end.
  if (parent && parent->IsUnder(*this)) throw std::invalid_argument("an object cannot hang below itself");
  // Read before the move, since the world pose and scale depend on the parent.
  const Vec3 old_position = position();
  const Quat old_rotation = rotation();
  const Vec3 old_parent_scale = parent_ ? parent_->scale() : Vec3(1);

  Unlink();
  Link(parent ? parent->scene() : *scene_, parent.get());
  Moved();
  if (keep == Keep::kWorldPose) {
    SetPose(old_position, old_rotation);
    const Vec3 parent_scale = parent_ ? parent_->scale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // Keeps the size in the world: from a parent scaled 2 to one scaled 4, a local scale of 1
      // becomes 0.5. An axis on which the new parent's scale is 0 is left alone, which avoids
      // dividing by it.
      if (parent_scale[axis] > 0) local_scale_[axis] *= old_parent_scale[axis] / parent_scale[axis];
    }
  }
  // The new parent may be hidden or the old one may have been, so activity is worked out again.
  RefreshActive();
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  Unlink();
  // The object is already out of the list, so the size is the last valid place: in A, B, C, moving
  // A to 5 clamps to 2 and gives B, C, A.
  siblings.insert(siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::Link(Scene& scene, Object* parent) {
  parent_ = parent;
  relinks_.fetch_add(1, std::memory_order_relaxed);
  // Hands the subtree to the new scene with a stack instead of recursion. Within the same scene
  // the loop ends at once.
  for (std::vector<Object*> moving{this}; !moving.empty() && moving.back()->scene_ != &scene;) {
    Object* object = moving.back();
    moving.pop_back();
    object->scene_ = &scene;
    moving.insert(moving.end(), object->children_.begin(), object->children_.end());
  }
  // Needs the new parent_ and scene_, which choose the list.
  Siblings().push_back(this);
}

void Object::Unlink() { std::erase(Siblings(), this); }

Component& Object::Attach(const ComponentType& type) {
  if (!type.create) throw std::invalid_argument(type.name + " is abstract");
  // The component is not refreshed here; Add does that through Wake, after its prepare step has
  // set the fields.
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  return component;
}

void Object::Wake(Component& component) { component.Refresh(); }

}  // namespace zav
