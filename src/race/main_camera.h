#pragma once

#include "bike/camera/camera_ride.h"
#include "platform/scene/component.h"

namespace zav {

// A component of the object tagged "MainCamera"; unset while that is switched off.
template <class T>
Ref<T> OnMainCamera(World& world) {
  const Ref<Object> camera = world.FindWithTag("MainCamera");
  return camera ? camera->Get<T>() : nullptr;
}

// The ride's own camera. The scene before can still have its camera about while a ride's scene arrives.
inline Ref<Object> FindRideCamera(World& world) {
  for (const Ref<Object>& camera : world.FindAllWithTag("MainCamera")) {
    if (camera->Get<CameraRide>()) return camera;
  }
  return nullptr;
}

}  // namespace zav
