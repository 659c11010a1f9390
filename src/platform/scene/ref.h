#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/assets/asset.h"

namespace zav {

// What a Ref can point at. Each takes a slot from a pool that is never freed; the slot's generation
// moves on when its holder goes, which unsets every Ref made before. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 private:
  template <class T>
  friend class Ref;
  uint32_t* slot_;
};

// A handle to an object, component or scene that reads as unset once its target is gone. Using an unset
// one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    generation_ = *slot_;
  }
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return slot_ && *slot_ == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) ThrowUnset("reference");
    return target;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  const uint32_t* slot_ = nullptr;
  uint32_t generation_ = 0;
};

}  // namespace zav
