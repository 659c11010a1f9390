#pragma once

#include "garage/jersey/decal_camera.h"
#include "platform/render/material.h"

namespace zav {

// Puts the player's name and number on the back of the suit. On the rider; outside the garage it draws only
// once.
class LoadJersey : public DecalCamera {
 public:
  Asset<Material> RiderMaterial;
  std::string JerName;
  Ref<Object> JerseyName, JerseyNumber;

  void OnFirstFrame() override;
  void UpdateTextureFunc();
  // Both show at once, and are stored only by Save.
  void SetName(const std::string& name);
  void SetNo(const std::string& number);
  void Save();
};

}  // namespace zav
