#pragma once

#include <functional>

#include "platform/assets/list.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/record.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

namespace zav {

class Collider;
struct Collision;

// One piece of behaviour on an object. A type describes itself with ZAV_COMPONENT (describe.h). Fields
// are set after construction and before OnCreate, so constructors do nothing. A callback that throws is
// logged and cut short.
class Component : public Tracked {
 public:
  // Once, when its object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  // Each time it becomes enabled on an active object, and each time that ends.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Once, before its first step or frame, and after all that arrived with it was created.
  virtual void OnFirstFrame() {}
  virtual void OnStep() {}
  virtual void OnFrame() {}
  // After routines and animation.
  virtual void OnLateFrame() {}
  // Only if it was created.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  Object& object() const { return *object_; }
  World& world() const { return object_->world(); }
  const ComponentType& type() const { return *type_; }
  Clock& clock() const { return world().clock(); }
  // Length of the running physics step or frame, scaled.
  float dt() const { return clock().dt(); }
  Random& random() const { return world().random(); }
  Resources& resources() const { return world().resources(); }
  // A system of the world: Use<Input>(), Use<Preferences>().
  template <class T>
  T& Use() const {
    return world().Use<T>();
  }
  // Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an active object.
  bool active() const { return active_; }
  bool created() const { return created_; }
  // Takes effect at the end of the frame.
  void Destroy();

  // Runs a routine up to its first wait. It ends when the object is hidden or the component destroyed,
  // and does not start on a hidden object.
  Task Start(Routine routine);
  void StopRoutines();
  // Calls in scaled time. They go on while the object is hidden, and end with the component.
  Task After(float seconds, std::function<void()> call);
  Task Every(float first_delay, float period, std::function<void()> call);

 private:
  friend class Object;
  friend class World;
  friend class CallbackLists;

  void Refresh();

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool active_ = false;
  bool created_ = false;
  bool listed_ = false;   // In the callback lists, or waiting to join them.
  bool retired_ = false;  // It has had its last callback.
  bool has_routines_ = false;
};

}  // namespace zav
