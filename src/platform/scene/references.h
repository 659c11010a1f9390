#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/scene/object.h"

namespace zav {

// The object that a reference in content names, seen from `from`; hidden objects count.
//   "."  ".."  "./Arm/Hand"  "../Sibling"   an exact path
//   "Name"  "Name/Child"                    the nearest: below `from`, then below its parent, and so on up
//   "/Root/Child"                           from the top of the scene
// Throws std::invalid_argument if there is none.
Object& ResolveReference(Object& from, std::string_view reference);

// Pairs the objects and components of an original with those of its copy.
class Twins {
 public:
  void Add(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }
  // What lies outside the original maps to itself.
  template <class T>
  Ref<T> Of(const Ref<T>& original) const {
    const auto found = copies_.find(original.get());
    return found == copies_.end() ? original : Ref<T>(static_cast<T*>(found->second));
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

}  // namespace zav
