/*
 * Keeps each slot's bike in the preferences and carries it to and from the bike in the scene. On
 * creation the present slot is restored and its bike instantiated; the part set is then looked for
 * in each frame until it is there, when Load fits it out and the loaded actions run. Save goes the
 * other way, reading parts, height and paint back from the part set and the materials. The static
 * methods need only a World, so that a scene such as the dealer's can change records without a
 * SaveManager in it.
 */
#include "garage/tuning/save_manager.h"

#include "bike/tyres/tire_whear.h"
#include "garage/choices.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "shell/settings/preference_codec.h"

namespace zav {
namespace {

// In the order of PaintedMaterials.
constexpr std::array<const char*, 5> kColorKeys = {"BodyColor_slot_", "SideColor_slot_", "TopColor_slot_",
                                                   "Rim1Color_slot_", "Rim2Color_slot_"};

std::string TypeKey(int slot) { return NumberedKey("biketype_slot_", slot); }
std::string HeightKey(int slot) { return NumberedKey("boukset_slot_", slot); }
// No separator stands between slot and kind, yet the keys differ for slots 0 to 10: slot 10 with
// kind 3 gives 103, which slot 1 could reach only with a kind written 03. A slot 11 would clash
// with slot 1 as soon as there are more than ten kinds.
std::string PickKey(int slot, int kind) { return fmt::format("PartManager_slot_{}{}", slot, kind); }

}  // namespace

ZAV_COMPONENT(SaveManager) {
  ZAV_FIELDS(slot_s, biketype, BikeParts, boukset, SideColor_Material, TopColor_Material, Rim1Color_Material,
             Rim2Color_Material, Bikes, defbikepos, instance_bike, music_player, no_bike, loaded);
  ZAV_ACTIONS(SaveCurrentSlot, DeleteAll);
  type.Order(-1);  // The stores and panels beside it begin from the slot that it has loaded.
}

int SaveManager::TypeIn(World& world, int slot) {
  return world.Use<Preferences>().GetInt(TypeKey(slot), kEmpty);
}

// Does not write the preferences out; the caller must follow with Choose or a Save.
void SaveManager::PutBikeIn(World& world, int slot, int type) {
  world.Use<Preferences>().SetInt(TypeKey(slot), type);
}

void SaveManager::ClearRecord(World& world, int slot) {
  auto& preferences = world.Use<Preferences>();
  for (int kind = 0; kind < kPartKindCount; ++kind) preferences.Delete(PickKey(slot, kind));
  for (const char* key : kColorKeys) preferences.Delete(NumberedKey(key, slot));
  preferences.Delete(HeightKey(slot));
  preferences.Delete(TypeKey(slot));
  preferences.Save();
}

void SaveManager::Choose(World& world, int slot) {
  slot_s = slot;
  world.Use<Preferences>().SetInt("LastSlot", slot);
  world.Use<Preferences>().Save();
}

void SaveManager::OnCreate() {
  slot_s = Use<Preferences>().GetInt("LastSlot");
  // A stored slot outside 0 to 10 falls back to slot 0, since slot_s goes into the keys of every
  // record.
  if (slot_s < 0 || slot_s >= kSlotCount) slot_s = 0;
  if (music_player && !world().Find("Music(Clone)")) world().Instantiate(*music_player);
  // An empty slot ends creation here, so SlotBike below has a value when it is dereferenced.
  if (TypeIn(world(), slot_s) == kEmpty) return no_bike.Run();
  if (instance_bike && !world().FindWithTag("Bike")) {
    world().Instantiate(*resources().Load<Template>(*SlotBike()),
                        {.position = defbikepos->position(), .rotation = defbikepos->rotation()});
  }
}

std::optional<std::string> SaveManager::SlotBike() const {
  const int type = TypeIn(world(), slot_s);
  return type == kEmpty ? std::nullopt : std::optional(Bikes[ValidChoice(Bikes, type)]);
}

bool SaveManager::FindPartSet() {
  const Ref<Object> holder = world().FindWithTag("Parts_Manager");
  PartManager = holder ? holder->Get<Bike_Parts>() : nullptr;
  // A part set that follows the garage is not one to load into or save from, so it counts as not
  // found.
  if (PartManager && PartManager->follows_garage) PartManager = nullptr;
  return static_cast<bool>(PartManager);
}

void SaveManager::FitWhenThere() {
  // Runs in each frame, but once PartManager is set it returns at once, so Load does not undo
  // changes that the player has yet to save.
  if (PartManager || !FindPartSet()) return;
  Load(slot_s);
  loaded.Run();
}

void SaveManager::ChangeSlot() {
  // The part set is looked up again, as the one held so far may belong to another bike.
  if (!FindPartSet()) return;
  PartManager->LoadBike();
  Load(slot_s);
}

std::array<Asset<Material>, 5> SaveManager::PaintedMaterials() const {
  return {BodyColor_Material, SideColor_Material, TopColor_Material, Rim1Color_Material, Rim2Color_Material};
}

void SaveManager::Load(int slot) {
  const auto& preferences = Use<Preferences>();
  // The body's material belongs to the part set, so it must be fetched before PaintedMaterials is
  // used; the other four are fields.
  BodyColor_Material = PartManager->BikeBodyMaterial;
  biketype = preferences.GetInt(TypeKey(slot));
  PartManager->boukala_height = boukset = preferences.GetFloat(HeightKey(slot));
  for (int index = 0; index < kPartKindCount; ++index) {
    const auto kind = static_cast<PartKind>(index);
    const int pick = preferences.GetInt(PickKey(slot, index));
    // A pick beyond the variants that this bike has becomes 0: with 3 variants, a stored 5 is
    // fitted as 0 and 2 stays 2.
    PartManager->Pick(kind) = BikeParts[index] =
        pick >= 0 && pick < PartManager->VariantCount(kind) ? pick : 0;
  }
  // All slots share the body's material, so a bike that was never painted must not keep another's colour.
  BodyColor_Material->SetColor(kWhite);
  const auto materials = PaintedMaterials();
  for (size_t i = 0; i < materials.size(); ++i) {
    const std::string key = NumberedKey(kColorKeys[i], slot);
    materials[i]->SetColor(StoredColor(preferences, key, materials[i]->color()));
  }
  // Comes after the picks have been set, since they are what it has to fit.
  PartManager->LoadParts();
  if (const auto tires = PartManager->Bike->Get<TireWhear_test>())
    tires->tire_id = PartManager->tire_front_pick;
}

void SaveManager::Save(int slot) {
  // Without a part set nothing has been loaded, and biketype would still be its initial 0, which
  // is a real bike type and not kEmpty.
  if (!PartManager) return;
  auto& preferences = Use<Preferences>();
  boukset = PartManager->boukala_height;
  preferences.SetFloat(HeightKey(slot), boukset);
  for (int index = 0; index < kPartKindCount; ++index) {
    BikeParts[index] = PartManager->Pick(static_cast<PartKind>(index));
    preferences.SetInt(PickKey(slot, index), BikeParts[index]);
  }
  const auto materials = PaintedMaterials();
  for (size_t i = 0; i < materials.size(); ++i) {
    PreferenceCodec::SetColor(preferences, NumberedKey(kColorKeys[i], slot), materials[i]->color());
  }
  PutBikeIn(world(), slot, biketype);
  // Also writes out everything set above; the slot it records is the present one, even if another
  // was saved.
  Choose(world(), slot_s);
}

// Clears all preferences of the program, not just the slots' records.
void SaveManager::DeleteAll() {
  Use<Preferences>().DeleteAll();
  Use<Preferences>().Save();
}

}  // namespace zav
