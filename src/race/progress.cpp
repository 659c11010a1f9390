/*
 * Keeps the player's progress in the local save: best laps by map, the highest unlocked stage and
 * cash. Each write is saved at once. Paying a reward also leaves a notice in the marketplace's
 * static fields.
 */
#include "race/progress.h"

#include "account/save/local_save.h"
#include "garage/store/marketplace_script.h"

namespace zav {
namespace {

constexpr const char* kStageKey = "StageUnlockedLevel";

// For a map "Hill" the time is under "Hill_Personal_Best_Lap_e1" and the vehicle under the same
// key with "_Vehicle" added. Changing either loses the stored bests.
std::string BestKey(const std::string& map) { return map + "_Personal_Best_Lap_e1"; }
std::string VehicleKey(const std::string& map) { return BestKey(map) + "_Vehicle"; }

}  // namespace

std::optional<PersonalBest> LoadPersonalBest(World& world, const std::string& map) {
  const LocalSave& save = world.Use<LocalSave>();
  const float time = save.GetFloat(BestKey(map));
  // A time of 0 or less counts as no best.
  return time > 0 ? std::optional(PersonalBest{time, save.GetText(VehicleKey(map))}) : std::nullopt;
}

void SavePersonalBest(World& world, const std::string& map, const PersonalBest& best) {
  LocalSave& save = world.Use<LocalSave>();
  // Replaces the old best without comparing; that is up to the caller.
  save.SetFloat(BestKey(map), best.time);
  save.SetText(VehicleKey(map), best.vehicle);
  save.Save();
}

int UnlockedStage(World& world) { return std::max(0, world.Use<LocalSave>().GetInt(kStageKey)); }

void UnlockStage(World& world, int stage) {
  // Never lowers the stage: unlocking 2 with 5 stored keeps 5.
  world.Use<LocalSave>().SetInt(kStageKey, std::max(stage, UnlockedStage(world)));
  world.Use<LocalSave>().Save();
}

void PayReward(World& world, float amount) {
  MarketplaceScript::Cash_Reward = true;
  // The notice drops the fraction, the balance keeps it: 99.5 is announced as 99.
  MarketplaceScript::Cash_Reward_Amount = static_cast<int>(amount);
  LocalSave& save = world.Use<LocalSave>();
  save.SetFloat("Cash", save.GetFloat("Cash") + amount);
  save.Save();
}

VehicleName SplitVehicleText(std::string_view text) {
  std::vector<std::string> items;
  // Takes the text inside each pair of braces and skips what is outside: "a{Red}b{Fast}" gives Red
  // and Fast. An unclosed brace ends the search.
  for (size_t open, close;
       (open = text.find('{')) != text.npos && (close = text.find('}', open)) != text.npos;) {
    items.emplace_back(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  // Fewer than two items give an empty name; those after the second are ignored.
  return items.size() < 2 ? VehicleName() : VehicleName{items[0], items[1]};
}

}  // namespace zav
