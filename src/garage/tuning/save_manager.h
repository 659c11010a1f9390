#pragma once

#include <array>

#include "garage/parts/bike_parts.h"
#include "platform/scene/action_list.h"

namespace zav {

// The records of the free-ride world's bikes: one in each numbered slot, with its parts and paint.
class SaveManager : public Component {
 public:
  static constexpr int kSlotCount = 11;
  static constexpr int kEmpty = -1;  // As a bike type.

  static inline int slot_s = 0;  // The present slot.

  // kEmpty if the slot holds no bike.
  static int TypeIn(World& world, int slot);
  static void PutBikeIn(World& world, int slot, int type);
  // Its upgrades and owned parts stay.
  static void ClearRecord(World& world, int slot);
  // Makes it the present slot, also for the next scene, and saves.
  static void Choose(World& world, int slot);

  int biketype = 0;
  std::array<int, kPartKindCount> BikeParts{};
  float boukset = 0;  // The suspension height.
  Asset<Material> BodyColor_Material, SideColor_Material, TopColor_Material, Rim1Color_Material,
      Rim2Color_Material;
  Ref<Bike_Parts> PartManager;
  List<std::string> Bikes;  // The paths of their templates, by type.
  Ref<Object> defbikepos;
  bool instance_bike = true;  // If not, something else brings the bike, perhaps later.
  Asset<Template> music_player;
  ActionList no_bike;  // Runs on creation if the slot is empty.
  ActionList loaded;   // Runs whenever a bike of the slot has arrived and has been fitted out.

  void OnCreate() override;
  void OnFirstFrame() override { FitWhenThere(); }
  void OnFrame() override { FitWhenThere(); }

  // The template of the present slot's bike; nothing if the slot is empty.
  std::optional<std::string> SlotBike() const;
  void Load(int slot);
  void Save(int slot);
  void SaveCurrentSlot() { Save(slot_s); }
  void ChangeSlot();
  void DeleteAll();

 private:
  bool FindPartSet();
  void FitWhenThere();
  std::array<Asset<Material>, 5> PaintedMaterials() const;
};

}  // namespace zav
