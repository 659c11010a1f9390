#pragma once

#include "platform/scene/component.h"

namespace zav {

// A component of the object tagged "MainCamera"; unset while that is switched off.
template <class T>
Ref<T> OnMainCamera(World& world) {
  const Ref<Object> camera = world.FindWithTag("MainCamera");
  return camera ? camera->Get<T>() : nullptr;
}

}  // namespace zav
