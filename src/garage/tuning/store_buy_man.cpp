/*
 * Runs the dealer's scene: shows one bike at a time with its title and price, and sells it into a
 * slot. The slots list is a copy of the stored types, read at the start and used both for the
 * labels and to find room for a purchase. A purchase is charged through the MoneyXpUI on the same
 * object, recorded through SaveManager's static methods, and followed by a change to the game
 * scene.
 */
#include "garage/tuning/store_buy_man.h"

#include <algorithm>

#include "garage/choices.h"
#include "garage/tuning/money_xp_ui.h"
#include "garage/tuning/save_manager.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/loading/load_un_load.h"

namespace zav {

ZAV_COMPONENT(StoreBuyMan) {
  ZAV_FIELDS(slots, SlotTextUI, Bike, BikesModels, Bike_title, short_titles, Price_Bike, Bike_title_UI,
             Price_UI);
  ZAV_ACTIONS(changeBikeButton, SelecteBike, BuyButton, LoadScene, ClearSlot, ChangeSlot, loadslots,
              SetSlotsToUI);
}

void StoreBuyMan::OnCreate() {
  // Removes a bike that is already in the world, so that only the models on show remain.
  if (const Ref<Object> ridden = world().FindWithTag("Bike")) ridden->Destroy();
}

void StoreBuyMan::OnFirstFrame() {
  loadslots();
  SetSlotsToUI();
  SelecteBike(Bike);
}

void StoreBuyMan::loadslots() {
  slots.clear();
  // The number of labels decides how many slots are for sale; it must not exceed
  // SaveManager::kSlotCount, or a bike could land in a slot that SaveManager rejects on loading.
  for (int slot = 0; slot < SlotTextUI.Count(); ++slot) slots.push_back(SaveManager::TypeIn(world(), slot));
}

void StoreBuyMan::SetSlotsToUI() {
  for (int slot = 0; slot < slots.Count(); ++slot) {
    const bool empty = slots[slot] == SaveManager::kEmpty;
    SlotTextUI[slot]->text = empty ? "" : short_titles[ValidChoice(short_titles, slots[slot])];
  }
}

void StoreBuyMan::updateInfo() {
  Bike_title_UI->text = Bike_title[Bike];
  Price_UI->text = fmt::format("{}$", Price_Bike[Bike]);
}

void StoreBuyMan::ChangeBike(int id) { ShowOnly(BikesModels, id); }

void StoreBuyMan::changeBikeButton(bool forward) {
  SelecteBike(Neighbour(Bike, forward, BikesModels.Count()));
}

void StoreBuyMan::SelecteBike(int id) {
  // Validated against the models only, so Bike_title and Price_Bike need an entry for each model.
  Bike = ValidChoice(BikesModels, id);
  updateInfo();
  ChangeBike(Bike);
}

void StoreBuyMan::BuyButton() {
  const auto empty = std::ranges::find(slots, SaveManager::kEmpty);
  // The search comes before the charge, so a player with no room pays nothing. With slots 3, -1,
  // 0, -1 the bike goes into slot 1.
  if (empty == slots.end() || !Get<MoneyXpUI>()->Charge(RoundToInt(Price_Bike[Bike]))) return;
  const int slot = static_cast<int>(empty - slots.begin());
  *empty = Bike;
  SaveManager::PutBikeIn(world(), slot, Bike);
  SaveManager::Choose(world(), slot);  // Saves the bike and its price together.
  SetSlotsToUI();
  LoadScene("Game");
}

void StoreBuyMan::LoadScene(const std::string& scene) {
  TuningMenuHandler::Place = "Home";
  LoadUnLoad::Main(world())->Load(scene, false);
}

void StoreBuyMan::ClearSlot(int id) { SaveManager::ClearRecord(world(), id); }

void StoreBuyMan::ChangeSlot(int slot, int type) {
  SaveManager::PutBikeIn(world(), slot, type);
  Use<Preferences>().Save();
}

}  // namespace zav
