/*
 * Keeps a bike's picked parts, colours and dirt in step with the preferences and the scene.
 * LoadBike builds from the current picks when the component is created; if follows_garage is set,
 * the first frame calls Load, which reads the slot's stored picks and builds again. Both go
 * through LoadParts, which passes each pick to Change. Save writes the same slot keys that Load
 * reads.
 */
#include "garage/parts/bike_parts.h"

#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "garage/choices.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "shell/settings/preference_codec.h"

namespace zav {
namespace {

constexpr float kSecondsToGetDirty = 100;

}  // namespace

ZAV_COMPONENT(Bike_Parts) {
  ZAV_FIELDS(slot, follows_garage, BikeName, BikeHorsePower, Bikecc, bikeoil, tirePsi, tirewear, ItemName,
             ItemDescription, BikeBodyMaterial, BikeBodyAluminiumMaterial, BikeBodyPlasticMaterial,
             BikeBodyRubberMaterial, RimMaterial, AktinesMaterial, stock_rim_color, stock_spoke_color,
             Colors1, Colors1_Gloss, PlateNo_Color, Dirty, ExternalBody, HiddenObjects);
  ZAV_FIELDS(wheel_front_pick, wheel_rear_pick, tire_front_pick, tire_rear_pick, headlight_pick, light_pick,
             shellfront_pick, sela_pick, xeroulaki_pick, laspotiras_pick, boukala_pick, exhaust_pick,
             fbrake_pick, anartisi_pick, mirrors_pick, fanaria_pick, patakia_pick, podia_pick,
             brake_handle_pick, cogWheelCap_pick, psalidi_pick, speedo_pick, graphic_pick, HandGuards_pick);
  ZAV_FIELDS(Wheel_front, Wheel_rear, Tires_front, Tires_rear, headlights, lights, shells_front, seles,
             xeroulakia, laspotiras, boukales, Fbrakes, anartisis, mirros, Fanaria, Patakia, Podies,
             BrakeHandles, CogWheelCaps, Psalidia, Speedo, Exhausts, HandGuards, Exhaust_Parent,
             HandGuards_Parent);
  ZAV_FIELDS(boukala_gizmo, boukala_height, RaceBike, RaceBike_RearSus, RaceBike_RearWheel, RaceBike_FrontSus,
             NonParts);
  ZAV_ACTIONS(finalizeExport);
}

void Bike_Parts::LoadBike() {
  Bike = object().parent();
  // A rebuild starts from where the first build found the gizmo, not from where a setting has moved it since.
  if (boukala_gizmo) {
    // Adds only what moved the gizmo since temps was last written. If it was built at z 0.5 and a
    // height of 0.1 has brought both it and temps to 0.6, the difference is 0, so the setting
    // stays 0.5 and the gizmo goes back there.
    boukala_setting += boukala_gizmo->local_position() - temps;
    boukala_gizmo->SetLocalPosition(temps = boukala_setting);
  }
  boukala_height = 0;
  LoadParts();
}

void Bike_Parts::LoadParts() {
  // Comes before the parts because changeExhaust builds its mod sound key from BikeName, which is
  // filled in here.
  ObdainInfo();
  for (int index = 0; index < kPartKindCount; ++index) {
    const auto kind = static_cast<PartKind>(index);
    Change(kind, Pick(kind));
  }
  // Hand guards are no PartKind, so the loop does not reach them.
  changeHandGuards(HandGuards_pick);
}

void Bike_Parts::OnFirstFrame() {
  Dirty = Use<Preferences>().GetFloat("Bike_Dirt", Dirty);
  if (follows_garage) Load(false);
}

void Bike_Parts::OnDestroy() {
  // The key has no slot number, so just the part set with this tag may write it.
  if (object().tag() == "Parts_Manager") Use<Preferences>().SetFloat("Bike_Dirt", Dirty);
}

void Bike_Parts::Load(bool skipslot) {
  auto& preferences = Use<Preferences>();
  // A caller that has set slot itself passes true, or the selected bike's id would replace it.
  if (!skipslot) slot = preferences.GetInt("SelectedBike");
  const auto pick = [&](const auto& variants, const char* key) {
    return ValidChoice(variants, preferences.GetInt(NumberedKey(key, slot)));
  };
  const auto color = [&](const char* key, const Color& stock) {
    const Color stored = StoredColor(preferences, NumberedKey(key, slot), kClear);
    // Alpha 0 stands for a colour that was never chosen. The plate colour has kClear as its stock,
    // so it then stays unset.
    return stored.a > 0 ? stored : stock;
  };
  tire_front_pick = pick(Tires_front, "tire_front_pick_");
  tire_rear_pick = pick(Tires_rear, "tire_rear_pick_");
  RimMaterial->SetColor(color("Rims_Color_", stock_rim_color));
  AktinesMaterial->SetColor(color("Rims2_Color_", stock_spoke_color));
  HandGuards_pick = pick(HandGuards, "HandGuards");
  exhaust_pick = pick(Exhausts, "Exhaust");
  PlateNo_Color = color("PlateNum_Color_", kClear);
  // Shows the tyre, exhaust and hand guard picks just read; the other kinds keep the picks they
  // had, as Load reads no keys for them.
  LoadParts();
  if (const auto tires = object().parent()->Get<TireWhear_test>()) tires->tire_id = tire_front_pick;
}

void Bike_Parts::Save() {
  auto& preferences = Use<Preferences>();
  preferences.SetInt(NumberedKey("tire_front_pick_", slot), tire_front_pick);
  preferences.SetInt(NumberedKey("tire_rear_pick_", slot), tire_rear_pick);
  preferences.SetInt(NumberedKey("HandGuards", slot), HandGuards_pick);
  preferences.SetInt(NumberedKey("Exhaust", slot), exhaust_pick);
  // The rim and spoke colours have no field of their own; the materials hold the present ones.
  PreferenceCodec::SetColor(preferences, NumberedKey("Rims_Color_", slot), RimMaterial->color());
  PreferenceCodec::SetColor(preferences, NumberedKey("Rims2_Color_", slot), AktinesMaterial->color());
  PreferenceCodec::SetColor(preferences, NumberedKey("PlateNum_Color_", slot), PlateNo_Color);
  preferences.Save();
}

void Bike_Parts::ObdainInfo() {
  Bike = object().parent();
  const auto ride = Bike->Get<Ride>();
  if (!ride) return;
  BikeName = {ride->ModelName, ride->ModelName2};
  BikeHorsePower = ride->Engine_Hp;
  Bikecc = ride->Engine_cc;
  bikeoil = tirePsi = 100;
  if (const auto tires = Bike->Get<TireWhear_test>()) tirewear = tires->amount;
}

void Bike_Parts::OnFrame() {
  if (ExternalBody) Show(HiddenObjects, !ExternalBody->active_self());
  if (boukala_gizmo) {
    Ease(temps.z, boukala_setting.z + boukala_height, 2, dt());
    boukala_gizmo->SetLocalPosition(temps);
  }
  const auto tires = Bike->Get<TireWhear_test>();
  if (tires && tires->Dirt) Ease(Dirty, 1, 1 / kSecondsToGetDirty, dt());
}

void Bike_Parts::BikeDirty(float amount) {
  if (BikeBodyMaterial) BikeBodyMaterial->SetFloat("_OcclusionStrength", amount);
}

}  // namespace zav
