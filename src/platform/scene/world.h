#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/system.h"

namespace zav {

class CallbackLists;
class ObjectIndex;
class Routines;
class Scenes;
class Template;

// Where a new copy goes. It keeps its local pose unless a position or rotation in the world is given.
struct Placement {
  Ref<Object> parent;  // Unset for a root of the active scene.
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::function<void(Object&)> prepare;  // Runs before any of its components is created.
};

// One running game: its scenes, systems, clock and random source.
class World {
 public:
  World(Resources& resources, uint64_t seed);
  ~World();

  // Runs one frame that lasts `real_seconds`, at most Clock::kLongestFrame. `draw` is called between the
  // late frame and the end of the frame.
  void RunFrame(float real_seconds, const std::function<void()>& draw = {});
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Resources& resources() { return resources_; }
  Scenes& scenes() { return *scenes_; }

  template <class T>
  T& Use() {
    if (T* system = Existing<T>()) return *system;
    if constexpr (std::is_constructible_v<T, World&>) return Install<T>(*this);
    ThrowNotInstalled(typeid(T));
  }
  template <class T, class... Args>
  T& Install(Args&&... args) {
    return static_cast<T&>(AddSystem(SystemId<T>(), std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Null if nothing has made it yet.
  template <class T>
  T* Existing() {
    const size_t id = SystemId<T>();
    return id < systems_by_id_.size() ? static_cast<T*>(systems_by_id_[id]) : nullptr;
  }

  Object& Create(std::string name, Ref<Object> parent = nullptr);
  // Both give an object named as the original + "(Clone)". A copy takes the described fields, with
  // references inside the original pointed at the copy's own objects.
  Object& Instantiate(const Template& original, const Placement& placement = {});
  Object& Instantiate(const Object& original, const Placement& placement = {});

  // Look-ups see active objects only, oldest first. A name may go on as a path: "Canvas/Panel", unless an
  // object has that whole name.
  Ref<Object> Find(std::string_view name) const;
  Ref<Object> FindWithTag(std::string_view tag) const;
  List<Ref<Object>> FindAllWithTag(std::string_view tag) const;
  // These two walk every scene: keep what they find.
  template <class T>
  List<Ref<T>> FindAll(Search search = Search::kActiveOnly) const {
    List<Ref<T>> found;
    for (const Object* root : Roots()) {
      if (root->Visible(search)) root->CollectBelow(found, search);
    }
    return found;
  }
  template <class T>
  Ref<T> FindFirst(Search search = Search::kActiveOnly) const {
    const List<Ref<T>> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
  }
  // The roots of every scene that is awake.
  std::vector<Object*> Roots() const;
  int object_count() const { return object_count_; }

  // The edge of a callback: what `call` throws is logged once with the component's path, and counted.
  template <class Call>
  void Guard(const Component& component, Call&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportFailure(component, error.what());
    }
  }
  void ReportFailure(const Component& component, std::string_view reason);
  void ReportFailure(const std::string& text);
  // Every different callback failure and content fault so far.
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  friend class Component;
  friend class Object;
  friend class Scene;
  friend class Scenes;
  friend class TreeBuilder;

  struct Doomed {
    Ref<Object> object;
    double time;
  };

  template <class T>
  static size_t SystemId() {
    static const size_t id = NextSystemId();
    return id;
  }
  static size_t NextSystemId();
  [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);
  System& AddSystem(size_t id, std::unique_ptr<System> system);
  void RunSystems(void (System::*phase)());
  void RunSteps();
  void NotifyAll(const std::function<void(Component&)>& call);

  Object& MakeHeld(std::string name, Scene& scene, Object* parent);
  Object& CopyTree(const Object& original, Scene& scene, Object* parent, Twins& twins);
  Object& Place(Object& copy, const Placement& placement);
  static void Release(Object& object);
  void DestroyDoomed();
  void DestroyNow(const std::vector<Object*>& objects);
  void Retire(Component& component);

  Resources& resources_;
  Clock clock_;
  Random random_;
  double step_debt_ = 0;  // Scaled time that physics has yet to simulate.
  uint64_t next_serial_ = 0;
  int object_count_ = 0;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> systems_by_id_;
  std::unique_ptr<ObjectIndex> index_;
  std::unique_ptr<CallbackLists> callbacks_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Scenes> scenes_;
  std::vector<Doomed> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  std::vector<std::string> failures_;
};

}  // namespace zav
