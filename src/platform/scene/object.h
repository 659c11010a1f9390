#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/list.h"
#include "platform/math/rotation.h"
#include "platform/scene/component_type.h"
#include "platform/scene/ref.h"

namespace zav {

class Component;
class Scene;
class World;

enum class Search { kActiveOnly, kHiddenToo };
enum class Keep { kWorldPose, kLocalPose };

// Hears when the world transform of an object goes out of date: once, until that transform has been read
// again.
class MoveWatcher {
 public:
  virtual void OnMoved() = 0;

 protected:
  ~MoveWatcher() = default;
};

// A node of a scene: a name, a transform, ordered children and components. World makes them.
class Object final : public Tracked {
 public:
  ~Object() override;

  World& world() const { return world_; }
  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // "Root/Child/This".
  std::string Path() const;

  // Its own switch; and whether it and all above it are switched on, in a scene that is awake.
  bool active_self() const { return active_self_; }
  bool active() const { return active_; }
  void SetActive(bool active);
  // Takes effect at the end of the frame, or of the first frame after `delay` scaled seconds.
  void Destroy(float delay = 0);
  void DestroyChildren();
  // Moves it, with the root it hangs from, into the scene that no load unloads.
  void KeepAcrossLoads();

  // The tree.
  Ref<Object> parent() const { return parent_; }
  Object& root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws for an index out of range.
  Object& Child(int index) const;
  // A snapshot, safe to walk while the tree changes.
  List<Ref<Object>> Children() const;
  // The live list: quicker, but the tree must not change during the walk.
  const std::vector<Object*>& children() const { return children_; }
  // By a path of names ("Arm/Hand"), and depth-first by one name. Both see hidden objects.
  Ref<Object> FindChild(std::string_view path) const;
  Ref<Object> FindDescendant(std::string_view name) const;
  // True for itself too.
  bool IsUnder(const Object& ancestor) const;
  // Moves on whenever any object anywhere comes to hang somewhere else, so that what has found an
  // object's ancestors knows when it must look again.
  static uint64_t relinks() { return relinks_.load(std::memory_order_relaxed); }
  // An unset parent makes it a root of its scene.
  void SetParent(Ref<Object> parent, Keep keep = Keep::kWorldPose);
  int SiblingIndex() const;
  // Clamped; the last sibling is drawn on top in menus.
  void SetSiblingIndex(int index);

  // The transform, relative to the parent.
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_euler() const { return local_rotation_.EulerAngles(); }
  Vec3 local_scale() const { return local_scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, const Quat& rotation);

  // The transform in the world.
  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const { return Settled().rotation_; }
  Vec3 euler() const { return rotation().EulerAngles(); }
  // The length of each of its axes.
  Vec3 scale() const;
  const Mat4& matrix() const { return Settled().matrix_; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  void SetPose(Vec3 position, const Quat& rotation);
  // Along and about its own axes.
  void Translate(Vec3 offset) { SetPosition(position() + rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(local_rotation_ * Quat::Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp);
  // Points take scale into account; directions only turn.
  Vec3 PointToWorld(Vec3 point) const { return TransformPoint(matrix(), point); }
  Vec3 PointToLocal(Vec3 point) const { return TransformPoint(AffineInverse(matrix()), point); }
  Vec3 DirectionToWorld(Vec3 direction) const { return rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return rotation().Inverse() * direction; }
  // Counters for caches: they move on when the local, or the world, transform has been changed.
  uint32_t local_version() const { return local_version_; }
  uint32_t world_version() const { return Settled().world_version_; }
  void Watch(MoveWatcher& watcher) { watchers_.push_back(&watcher); }
  void Unwatch(MoveWatcher& watcher) { std::erase(watchers_, &watcher); }

  // Components. Look-ups match derived types, and see disabled components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // `prepare` may set fields before the component is created.
  template <class T, class Prepare>
  T& Add(Prepare prepare) {
    T& component = static_cast<T&>(Attach(ComponentType::Of(typeid(T))));
    prepare(component);
    Wake(component);
    return component;
  }
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = As<T>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  List<Ref<T>> GetAll() const {
    List<Ref<T>> found;
    Collect(found);
    return found;
  }
  // These three begin with the object itself; children are searched depth-first.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::kActiveOnly) const {
    Ref<T> found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if ((*child)->Visible(search)) found = (*child)->GetInChildren<T>(search);
    }
    return found;
  }
  template <class T>
  List<Ref<T>> GetAllInChildren(Search search = Search::kActiveOnly) const {
    List<Ref<T>> found;
    CollectBelow(found, search);
    return found;
  }
  // Adds a component without creating it; for loaders, on objects that are not yet awake.
  Component& Attach(const ComponentType& type);

 private:
  friend class World;
  friend class Scene;
  friend class ObjectIndex;

  Object(World& world, uint64_t serial, std::string name);

  template <class T, class Base>
  static T* As(Base* component) {
    return component->type().template Is<T>(component) ? static_cast<T*>(component) : nullptr;
  }
  template <class T>
  void Collect(List<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void CollectBelow(List<Ref<T>>& found, Search search) const {
    Collect(found);
    for (const Object* child : children_) {
      if (child->Visible(search)) child->CollectBelow(found, search);
    }
  }
  bool Visible(Search search) const { return active_self_ || search == Search::kHiddenToo; }
  const Object& Settled() const {
    if (stale_) Settle();
    return *this;
  }
  void Settle() const;
  void Moved();
  void MarkStale();
  static void Wake(Component& component);
  std::vector<Object*>& Siblings() const;
  void Link(Scene& scene, Object* parent);
  void Unlink();
  void RefreshActive();
  void MarkActive(bool above_active, std::vector<Ref<Component>>& affected);

  static inline std::atomic<uint64_t> relinks_ = 0;  // Scenes are also built on other threads.

  World& world_;
  const uint64_t serial_;  // Order of making, which is the order of look-ups.
  Scene* scene_ = nullptr;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // Owned, as a scene owns its roots.
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_ = false;
  bool held_ = true;  // Still being built: nothing in it may run.

  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_{1};
  uint32_t local_version_ = 0;
  mutable uint32_t world_version_ = 0;
  mutable bool stale_ = true;  // If it is set here, it is set on everything below.
  std::vector<MoveWatcher*> watchers_;
  mutable Quat rotation_;
  mutable Mat4 matrix_;
};

}  // namespace zav
