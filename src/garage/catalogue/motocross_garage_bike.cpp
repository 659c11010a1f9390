/*
 * Shows a bike and changes, stores or reverts its skin, parts and colours. PickBike is the way in:
 * it sets SelectedBike, which the other methods use to choose meshes, pictures and preference
 * keys. The parts themselves live in Bike_Parts and the plate numbers in LoadBody_Script, so most
 * changes pass through one of them. SaveBike gathers the state from all three places.
 */
#include "garage/catalogue/motocross_garage.h"
#include "garage/choices.h"
#include "garage/jersey/load_body_render.h"
#include "garage/parts/bike_parts.h"
#include "platform/math/hsv.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/slider.h"

namespace zav {
namespace {

constexpr int kRallyBike = 15;

}  // namespace

// Looked up by tag on first use and then remembered. With no PartsManager set, the scene must hold
// a tagged object that carries Bike_Parts.
Bike_Parts& MotocrossGarage::Parts() {
  if (!PartsManager) PartsManager = world().FindWithTag("Parts_Manager");
  return *PartsManager->Get<Bike_Parts>();
}

void MotocrossGarage::CacheMaterials() {
  const Bike_Parts& parts = Parts();
  BikeMaterial = parts.BikeBodyMaterial;
  BikeBodyAluminiumMaterial = parts.BikeBodyAluminiumMaterial;
  BikeBodyPlasticMaterial = parts.BikeBodyPlasticMaterial;
  BikeBodyRubberMaterial = parts.BikeBodyRubberMaterial;
  RimMaterial = parts.RimMaterial;
  AktinesMaterial = parts.AktinesMaterial;
}

// The order matters. SelectedBike must be set before the meshes, the slot and the plate colour are
// chosen by it. The plate colour must be loaded before LoadBike, which ends by drawing the plates.
// ShowColors comes last, to read the colours that the other steps leave behind.
void MotocrossGarage::PickBike(int id) {
  ClearBike();
  CacheMaterials();
  SelectedBike = ValidChoice(BikeData, id);
  ShowModel();
  Parts().slot = SelectedBike;
  LoadBody_Script->LoadPlateColor(SelectedBike);
  LoadBike();
  ShowColors();
}

void MotocrossGarage::ClearBike() { Parts().Dirty = 0; }

void MotocrossGarage::ShowModel() {
  ShowOnly(display_bikes, SelectedBike);
  Bike_Base->mesh = Bike_Base_mesh[SelectedBike];
  Bike_Steering->mesh = Bike_Steering_mesh[SelectedBike];
  Bike_Steering_2->mesh = Bike_Steering_2_mesh[SelectedBike];
  Bike_Fork->mesh = Bike_Fork_mesh[SelectedBike];
  Show(rally_extra, SelectedBike == kRallyBike);
}

void MotocrossGarage::LoadBike() {
  // True when the bike is only being looked at: with 3 stored, PickBike(5) passes true and
  // PickBike(3) passes false.
  Parts().Load(SelectedBike != Use<Preferences>().GetInt("SelectedBike"));
  LoadSkin();
}

void MotocrossGarage::LoadSkin() {
  SkinSelect(StoredPick(NumberedKey("SkinSelect_", SelectedBike), BikeSkins.Count()));
}

void MotocrossGarage::SkinSelect(int selection) {
  // SkinSelect is also an action of its own, so it fetches the materials itself; BikeMaterial is
  // needed below.
  CacheMaterials();
  skin_select = ValidChoice(BikeSkins, selection);
  // Pick 0 takes the bike's entry in BikesTexture, so the text of BikeSkins[0] is never used as a
  // picture.
  const std::string picture = skin_select == 0 ? "Textures/Bikes/Main/" + BikesTexture[SelectedBike]
                                               : "Textures/Bikes/Skins/" + BikeSkins[skin_select];
  Wear(*BikeGarageMaterial, picture);
  Wear(*Bike_Rendering_Material, picture);
  BikeMaterial->SetFloat("DirtAmount", Surface::kClean);
  // The plate camera sees Bike_Rendering_Material behind the numbers, so the plates are redrawn
  // only once it wears the new picture.
  LoadBody_Script->UpdateNoPos(SelectedBike);
  LoadBody_Script->UpdateTextureFunc();
}

// Unlike the guards and tires, an exhaust is not saved here; ResetExhaustSelection settles it.
void MotocrossGarage::ExhaustSelect(int selection) { Parts().changeExhaust(selection); }

void MotocrossGarage::GuardsPick(int selection) {
  Parts().changeHandGuards(selection);
  SaveBike();
}

void MotocrossGarage::TiresSelect(int selection) {
  Parts().changeFrontTire(selection);
  Parts().changeRearTire(selection);
  SaveBike();
}

void MotocrossGarage::SetDirtyTires(float amount) {
  for (const Asset<Material>& tire : TireMat) tire->SetColor({amount, amount, amount, 1});
}

// Each bike keeps its own skin: bike 5 uses the key "SkinSelect_5".
void MotocrossGarage::SaveSkin(int sk) {
  Use<Preferences>().SetInt(NumberedKey("SkinSelect_", SelectedBike), sk);
  Use<Preferences>().Save();
}

// Also makes the bike on show the stored one. The plate colour is handed to the parts first, so
// that it is there when they save.
void MotocrossGarage::SaveBike() {
  SaveSkin(skin_select);
  Parts().PlateNo_Color = LoadBody_Script->No_Color;
  Use<Preferences>().SetInt("SelectedBike", SelectedBike);
  Parts().Save();
}

void MotocrossGarage::ResetBikeSelection() {
  // Going back reloads the stored bike whole, with its parts, skin and colours, and writes
  // nothing.
  if (!MayKeep()) return PickBike(Use<Preferences>().GetInt("SelectedBike"));
  Use<Preferences>().SetInt("SelectedBike", SelectedBike);
  Use<Preferences>().Save();
}

void MotocrossGarage::ResetSkinSelection() {
  // LoadSkin puts the stored pick back into skin_select, so the save below does not keep the skin
  // that was tried on.
  if (!MayKeep()) LoadSkin();
  SaveBike();
}

void MotocrossGarage::ResetExhaustSelection() {
  if (!MayKeep()) ExhaustSelect(StoredPick(NumberedKey("Exhaust", SelectedBike), Parts().Exhausts.Count()));
  SaveBike();
}

// The sliders begin at the bike's own colours, so that moving one changes only what it says.
void MotocrossGarage::ShowColors() {
  Rim_HSV = ToHsv(RimMaterial->color());
  Rim2_HSV = ToHsv(AktinesMaterial->color());
  Plate_HSV = ToHsv(LoadBody_Script->No_Color);
  const List<Vec3> colors = {Rim_HSV, Rim2_HSV, Plate_HSV};
  // Slider 4 gets colors[1][1], the saturation of the spokes. The list may hold at most nine
  // sliders, as there are only three colours.
  for (int i = 0; i < hsv_sliders.Count(); ++i) hsv_sliders[i]->SetValue(colors[i / 3][i % 3]);
}

// Every move of a rim slider ends here, so each one also saves the bike.
void MotocrossGarage::RimColorSelect() {
  RimMaterial->SetColor(FromHsv(Rim_HSV));
  SaveBike();
}

void MotocrossGarage::RimAktinColorSelect() {
  AktinesMaterial->SetColor(FromHsv(Rim2_HSV));
  SaveBike();
}

void MotocrossGarage::PlateColorSelect() {
  // Must be set before the redraw, which takes both the backdrop and the lettering colour from it.
  LoadBody_Script->No_Color = FromHsv(Plate_HSV);
  LoadBody_Script->UpdateNoPos(SelectedBike);
  LoadBody_Script->UpdateTextureFunc();
  SaveBike();
}

}  // namespace zav
