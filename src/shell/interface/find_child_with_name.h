#pragma once

#include "platform/scene/object.h"

namespace zav {

// Depth-first, beginning with `parent` itself; hidden objects count.
inline Ref<Object> FindChildWithName(Object& parent, std::string_view name) {
  return parent.name() == name ? Ref<Object>(parent) : parent.FindDescendant(name);
}

}  // namespace zav
