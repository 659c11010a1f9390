#pragma once

#include <string>

#include "garage/catalogue/bike_data.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace zav {

class Bike_Parts;
class LoadBodyRender;
class LoadJersey;
class MeshRenderer;
class Slider;

// The main garage, on its camera: shows one bike, dresses the rider and stores every choice. The materials
// that it changes are those of every ride. A selection only tries the item on; the Reset functions keep it or
// take it off.
class MotocrossGarage : public Component {
 public:
  static constexpr int kModPick = -2;  // As a suit, helmet, goggle or skin pick: a mod's item is in use.

  int SelectedBike = 0;  // The one on show, which is not always the stored one.
  List<Asset<zav::BikeData>> BikeData;
  List<std::string> BikesTexture;
  List<Ref<Object>> display_bikes;  // What belongs to each bike id alone.
  Ref<Object> rally_extra;
  Ref<MeshRenderer> Bike_Base, Bike_Steering, Bike_Steering_2, Bike_Fork;
  List<Asset<Mesh>> Bike_Base_mesh, Bike_Steering_mesh, Bike_Steering_2_mesh, Bike_Fork_mesh;
  Ref<Object> PartsManager;

  int skin_select = 0;  // 0 is the bike's own picture.
  List<std::string> BikeSkins;
  Asset<Material> BikeGarageMaterial;
  Asset<Material> Bike_Rendering_Material;  // What the plate camera sees behind the numbers.
  Asset<Material> BikeMaterial, BikeBodyAluminiumMaterial, BikeBodyPlasticMaterial, BikeBodyRubberMaterial;
  Asset<Material> RimMaterial, AktinesMaterial;  // Rims and spokes.
  List<Asset<Material>> TireMat;
  Vec3 Rim_HSV, Rim2_HSV, Plate_HSV;
  List<Ref<Slider>> hsv_sliders;  // Three each for rims, spokes and plates.
  Ref<LoadBodyRender> LoadBody_Script;

  int suit_select = 0, helmet_select = 0, goggle_select = 0;
  List<std::string> Suits, Extra_normal, Helmets, Goggles;
  Asset<Material> SuitMaterial;  // What the jersey camera sees behind the name.
  Asset<Material> RiderMaterialRender, HelmetMaterial, GoggleMaterial;
  List<Asset<Template>> HelmetMesh;
  Ref<Object> Helmet;
  bool RenderJerseyInfo = true;
  List<Ref<Object>> JerseyInfo;
  Ref<LoadJersey> Rider_R_Jersey_Script;

  void OnCreate() override;
  void CameraPlayAnim(const std::string& anim);

  // Shows a bike with its saved parts and skin. It does not store "SelectedBike".
  void PickBike(int id);
  void ClearBike();
  void LoadBike();
  void LoadSkin();
  void SkinSelect(int selection);
  void ExhaustSelect(int selection);
  void GuardsPick(int selection);
  void TiresSelect(int selection);
  void SetDirtyTires(float amount);
  void SaveBike();
  void SaveSkin(int sk);
  void ResetBikeSelection();
  void ResetSkinSelection();
  void ResetExhaustSelection();

  void Color_H_Float(float value) { Rim_HSV.x = value, RimColorSelect(); }
  void Color_S_Float(float value) { Rim_HSV.y = value, RimColorSelect(); }
  void Color_V_Float(float value) { Rim_HSV.z = value, RimColorSelect(); }
  void Color2_H_Float(float value) { Rim2_HSV.x = value, RimAktinColorSelect(); }
  void Color2_S_Float(float value) { Rim2_HSV.y = value, RimAktinColorSelect(); }
  void Color2_V_Float(float value) { Rim2_HSV.z = value, RimAktinColorSelect(); }
  void ColorPlate_H_Float(float value) { Plate_HSV.x = value, PlateColorSelect(); }
  void ColorPlate_S_Float(float value) { Plate_HSV.y = value, PlateColorSelect(); }
  void ColorPlate_V_Float(float value) { Plate_HSV.z = value, PlateColorSelect(); }
  void RimColorSelect();
  void RimAktinColorSelect();
  void PlateColorSelect();

  void LoadRider();
  void SuitSelect(int selection);
  void HelmetSelect(int selection);
  void GoggleSelect(int selection);
  void SaveRider();
  void ResetSuitSelection();
  void ResetHelmetSelection();
  void ResetGoggleSelection();

 private:
  Bike_Parts& Parts();
  void CacheMaterials();
  void ShowModel();
  void ShowColors();
  void Wear(Material& material, const std::string& picture);
  // Whether the item on show is owned, or was just bought.
  bool MayKeep() const;
  int StoredPick(const std::string& key, int count, int fallback = 0) const;
};

}  // namespace zav
