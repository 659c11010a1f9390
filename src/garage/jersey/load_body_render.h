#pragma once

#include "garage/jersey/decal_camera.h"
#include "platform/render/material.h"

namespace zav {

// Puts the plate colour and the player's number on the bike's skin. On a child of the bike; a bike that can
// be ridden draws only once.
class LoadBodyRender : public DecalCamera {
 public:
  List<Asset<Material>> Bike_Material;  // Each gets the finished skin.
  Asset<Material> backdrop;             // Of the three plates; it is tinted.
  Ref<Object> Front_No, Side_1_No, Side_2_No;
  int bike_int = 0;
  Color No_Color = kWhite;

  void OnFirstFrame() override;
  void LoadPlateColor(int bike);
  void UpdateNoPos(int bike);
  void LoadInfo();
  void UpdateTextureFunc();
};

}  // namespace zav
