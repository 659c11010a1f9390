/*
 * Loads and stores the wallet and the price lists, and decides which store entries can be pressed.
 * Ownership has no record of its own: a bought variant's price is replaced by kOwned, so storing a
 * slot's price lists also stores what it owns. The two Write methods leave the final Save to their
 * callers. Earn is static and starts from the stored wallet, so it needs no store in the scene.
 */
#include <algorithm>

#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/wallet_keys.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/button.h"
#include "shell/settings/preference_codec.h"

// What the parts store keeps between visits, and which of its entries it offers.
namespace zav {
namespace {

std::string PricesKey(const GameStoreManager::Prices& list, int slot) {
  return fmt::format("Store_{}_{}", list.name, slot);
}

// Hidden ones too: all pages but one are hidden at any time.
void CollectTagged(Object& object, std::string_view tag, List<Ref<Object>>& found) {
  if (object.tag() == tag) found.push_back(object);
  for (Object* child : object.children()) CollectTagged(*child, tag, found);
}

}  // namespace

void GameStoreManager::Earn(World& world, float cash, int experience) {
  auto& preferences = world.Use<Preferences>();
  // With no cash stored yet, earning 100 gives 5000 * 32 + 100 * 32 = 163200.
  Cash = preferences.GetFloat(kTuningCashKey, ConvertMoneyValue(kStartingCash)) + ConvertMoneyValue(cash);
  Experience = preferences.GetInt(kExperienceKey) + experience;
  preferences.SetFloat(kTuningCashKey, Cash);
  preferences.SetInt(kExperienceKey, Experience);
  preferences.Save();
}

void GameStoreManager::LoadStuff() {
  Cash = Use<Preferences>().GetFloat(kTuningCashKey);
  Experience = Use<Preferences>().GetInt(kExperienceKey);
}

void GameStoreManager::WriteWallet() {
  Use<Preferences>().SetFloat(kTuningCashKey, Cash);
  Use<Preferences>().SetInt(kExperienceKey, Experience);
}

void GameStoreManager::SaveStuff() {
  WriteWallet();
  WriteOwnedParts();
  Use<Preferences>().Save();
}

// Variants that a stored list is too short for keep the scene's prices.
void GameStoreManager::LoadOwnedParts() {
  for (Prices& list : price_lists) {
    const auto stored = PreferenceCodec::GetFloats(Use<Preferences>(), PricesKey(list, slot));
    List<float>& prices = list.prices;
    // The list may grow but does not shrink: scene prices 10, 20, 30 with stored -1, 20 become -1,
    // 20, 30. Without the resize, a longer stored list would be copied past the end.
    prices.resize(std::max(prices.size(), stored.size()));
    std::ranges::copy(stored, prices.begin());
  }
}

void GameStoreManager::WriteOwnedParts() {
  for (Prices& list : price_lists) {
    PreferenceCodec::SetFloats(Use<Preferences>(), PricesKey(list, slot), list.prices);
  }
}

float* GameStoreManager::PriceOf(std::string_view list, int variant) {
  const auto found = std::ranges::find(price_lists, list, &Prices::name);
  // The pointer leads into price_lists itself, which lets Charge mark a variant as owned through
  // it. It must not be kept across a resize of that list.
  return found != price_lists.end() && found->prices.Has(variant) ? &found->prices[variant] : nullptr;
}

bool GameStoreManager::Owns(std::string_view list, int variant) {
  const float* price = PriceOf(list, variant);
  return price && *price == kOwned;
}

void GameStoreManager::PartsFind() {
  for (const auto& [tag, markers] :
       {std::pair("Parts_BasicLevel", &Basic), {"Parts_TunerLevel", &Tuner}, {"Parts_RacerLevel", &Racer}}) {
    // Emptied first, so that a repeated search does not list a marker twice.
    markers->clear();
    for (Object* root : world().Roots()) CollectTagged(*root, tag, *markers);
  }
}

void GameStoreManager::PartsLevel(int level) {
  int tier = 0;
  for (const List<Ref<Object>>* markers : {&Basic, &Tuner, &Racer}) {
    // At level 1 the basic and tuner entries can be pressed and the racer ones cannot.
    const bool reached = tier++ <= level;
    for (const Ref<Object>& marker : *markers) {
      Object& entry = *marker->parent();
      entry.Get<Button>()->interactable = reached;
      if (!ShowOnlyBoughtItems || !reached) entry.SetActive(!ShowOnlyBoughtItems);
    }
  }
}

}  // namespace zav
