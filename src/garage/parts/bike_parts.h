#pragma once

#include <array>
#include <string>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace zav {

class ExhaustSound_Rep;
class Sound;

// In the order of a tuning slot's record.
enum class PartKind {
  kFrontWheel,
  kRearWheel,
  kFrontTire,
  kRearTire,
  kHeadLight,
  kLight,
  kFrontShell,
  kSeat,
  kSeatHandle,
  kMudguard,
  kFrontSuspension,
  kExhaust,
  kFrontBrake,
  kRearSuspension,
  kMirrors,
  kLamps,
  kRearPegs,
  kFootRests,
  kBrakeHandle,
  kCogWheelCap,
  kSwingarm,
  kSpeedo,
  kGraphic
};
constexpr std::string_view EnumNames(PartKind) {
  return "FrontWheel RearWheel FrontTire RearTire HeadLight Light ShellFront Sela Xeroulaki Laspotiras "
         "Boukala "
         "Exhaust Fbrake Anartisi Mirrors Fanaria Patakia Podia BrakeHandle CogWheelCap Psalidi Speedo "
         "Graphic";
}
inline constexpr int kPartKindCount = static_cast<int>(PartKind::kGraphic) + 1;

// The interchangeable parts of a bike, on a child of its root that is tagged "Parts_Manager". Several kinds
// go by their Greek workshop names; PartKind has the English ones.
class Bike_Parts : public Component {
 public:
  using Variants = List<Ref<Object>>;

  int slot = 0;  // The bike id whose saved picks it uses.
  // Off for a computer rider's bike and for one from a tuning slot, which the main garage does not fit out.
  bool follows_garage = true;
  Ref<Object> Bike;

  std::array<std::string, 2> BikeName;
  float BikeHorsePower = 0, Bikecc = 0, bikeoil = 0, tirePsi = 0, tirewear = 0;
  std::string ItemName, ItemDescription;  // Of the part on show.

  Asset<Material> BikeBodyMaterial, BikeBodyAluminiumMaterial, BikeBodyPlasticMaterial,
      BikeBodyRubberMaterial;
  Asset<Material> RimMaterial, AktinesMaterial;  // Rims and spokes.
  Color stock_rim_color, stock_spoke_color;      // They stand in for a colour that was never chosen.
  List<Color> Colors1;                           // Body colours.
  List<float> Colors1_Gloss;
  Color PlateNo_Color = kClear;
  float Dirty = 0;  // 0..1.
  Ref<Object> ExternalBody;
  Ref<Object> HiddenObjects;  // Shown while the body is off.

  int wheel_front_pick = 0, wheel_rear_pick = 0, tire_front_pick = 0, tire_rear_pick = 2, headlight_pick = 0,
      light_pick = 0, shellfront_pick = 0, sela_pick = 0, xeroulaki_pick = 0, laspotiras_pick = 0,
      boukala_pick = 0, exhaust_pick = 0, fbrake_pick = 0, anartisi_pick = 0, mirrors_pick = 0,
      fanaria_pick = 0, patakia_pick = 0, podia_pick = 0, brake_handle_pick = 0, cogWheelCap_pick = 0,
      psalidi_pick = 0, speedo_pick = 0, graphic_pick = 0, HandGuards_pick = 0;
  Variants Wheel_front, Wheel_rear, Tires_front, Tires_rear, headlights, lights, shells_front, seles,
      xeroulakia, laspotiras, boukales, Fbrakes, anartisis, mirros, Fanaria, Patakia, Podies, BrakeHandles,
      CogWheelCaps, Psalidia, Speedo;
  List<Asset<Template>> Exhausts, HandGuards;  // Built under their mounts.
  Ref<Object> Exhaust_Parent, HandGuards_Parent;

  Ref<Object> boukala_gizmo;  // Slides along its z with the suspension height.
  Vec3 temps;                 // Its local position now,
  Vec3 boukala_setting;       // and when the bike was built.
  float boukala_height = 0;

  Ref<Object> RaceBike, RaceBike_RearSus, RaceBike_RearWheel,
      RaceBike_FrontSus;  // Targets of finalizeExport.
  Variants NonParts;

  void OnCreate() override { LoadBike(); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override { BikeDirty(Dirty); }
  void OnDestroy() override;

  int& Pick(PartKind kind);
  int VariantCount(PartKind kind) const;
  // Unset for a kind that is not a set of objects.
  Ref<Object> Variant(PartKind kind, int index) const;
  static bool Colourable(PartKind kind);
  void Change(PartKind kind, int pick);
  void changeFrontTire(int pick) { Change(PartKind::kFrontTire, pick); }
  void changeRearTire(int pick) { Change(PartKind::kRearTire, pick); }
  void changeExhaust(int pick);
  void changeHandGuards(int pick);
  void ChangeGraphic(int pick) { graphic_pick = pick; }
  // 0 hands the body to the paint editor; any other pick is a preset.
  void ChangeBodyColor(int pick);

  void LoadBike();
  void LoadParts();
  void Load(bool skipslot);
  void Save();
  void ObdainInfo();
  void BikeDirty(float amount);
  void LoadModSounds();
  // Moves the picked variants under the race bike's frame, swingarm, rear wheel and fork.
  void finalizeExport();

 private:
  void OfferColors(const Ref<Object>& variant) const;
  std::string ModSoundKey() const;
  Routine GetModSound(std::string path, Asset<Sound> ExhaustSound_Rep::*clip);

  int mod_sounds_loading_ = 0;
};

}  // namespace zav
