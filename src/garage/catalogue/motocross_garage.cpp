/*
 * Starts the main garage and holds the helpers that its bike and rider halves share. On creation
 * the stored bike is checked and put on show, then the rider is dressed. Both halves read their
 * saved picks through StoredPick, change pictures through Wear, and ask MayKeep whether a tried
 * item stays on.
 */
#include "garage/catalogue/motocross_garage.h"

#include "garage/jersey/load_body_render.h"
#include "garage/jersey/load_jersey.h"
#include "garage/store/marketplace_script.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/slider.h"

namespace zav {

// BikeMaterial, the three body part materials, RimMaterial and AktinesMaterial are not listed
// here: CacheMaterials fills them from the bike's parts.
ZAV_COMPONENT(MotocrossGarage) {
  ZAV_FIELDS(SelectedBike, BikeData, BikesTexture, display_bikes, rally_extra, Bike_Base, Bike_Steering,
             Bike_Steering_2, Bike_Fork, Bike_Base_mesh, Bike_Steering_mesh, Bike_Steering_2_mesh,
             Bike_Fork_mesh, PartsManager, skin_select, BikeSkins, BikeGarageMaterial,
             Bike_Rendering_Material, TireMat, Rim_HSV, Rim2_HSV, Plate_HSV, hsv_sliders, LoadBody_Script);
  ZAV_FIELDS(suit_select, helmet_select, goggle_select, Suits, Extra_normal, Helmets, Goggles, SuitMaterial,
             RiderMaterialRender, HelmetMaterial, GoggleMaterial, HelmetMesh, Helmet, RenderJerseyInfo,
             JerseyInfo, Rider_R_Jersey_Script);
  ZAV_ACTIONS(CameraPlayAnim, PickBike, SkinSelect, ExhaustSelect, GuardsPick, TiresSelect, SuitSelect,
              HelmetSelect, GoggleSelect, ResetBikeSelection, SaveBike);
  ZAV_ACTIONS(Color_H_Float, Color_S_Float, Color_V_Float, Color2_H_Float, Color2_S_Float, Color2_V_Float,
              ColorPlate_H_Float, ColorPlate_S_Float, ColorPlate_V_Float);
}

void MotocrossGarage::OnCreate() {
  auto& preferences = Use<Preferences>();
  const int id = StoredPick("SelectedBike", BikeData.Count());
  // The part sets and the ride host read the key themselves.
  if (preferences.GetInt("SelectedBike") != id) preferences.SetInt("SelectedBike", id);
  // The key already equals id at this point, so LoadBike finds the bike on show to be the stored
  // one.
  PickBike(id);
  LoadRider();
}

void MotocrossGarage::CameraPlayAnim(const std::string& anim) { Get<Animator>()->Play(anim); }

void MotocrossGarage::Wear(Material& material, const std::string& picture) {
  // The new picture goes in first. That drops this material's hold on the old one, which the
  // release below can then free if nothing else uses it.
  material.SetPicture(resources().Find<Picture>(picture));
  resources().ReleaseUnused();
}

bool MotocrossGarage::MayKeep() const { return Get<MarketplaceScript>()->purchaseCompleted; }

// A mod's pick is out of range too, and shows the first entry until the mod is applied again.
int MotocrossGarage::StoredPick(const std::string& key, int count, int fallback) const {
  // With 5 entries a stored 4 is kept, while 5 gives 0. The fallback passes the same check, and an
  // empty list gives 0 too, so callers must still guard against having no entries.
  const int pick = Use<Preferences>().GetInt(key, fallback);
  return pick >= 0 && pick < count ? pick : 0;
}

}  // namespace zav
