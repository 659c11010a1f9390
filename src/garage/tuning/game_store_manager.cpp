/*
 * Runs the buying side of the tuning garage: every frame it works out the tier, prices what is
 * selected and refreshes the labels. Quote reads the open menu page and the pending upgrade and
 * fills ItemPrice, finalPrice and Buy, on which the dialog and the purchase rely. Buying settles
 * the answer, clears the pending upgrade and closes the window. The static wallet is held
 * multiplied by kObscuring, so it is decoded before it is compared or shown.
 */
#include "garage/tuning/game_store_manager.h"

#include "garage/choices.h"
#include "garage/tuning/colorize_material.h"
#include "garage/tuning/price_lists.h"
#include "garage/tuning/save_manager.h"
#include "garage/tuning/tune_performance.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace zav {
namespace {

enum Effect { kCancelSound, kPaidSound, kRefusedSound };

// The bounds are exclusive: 2000 is still tier 0 and 15000 still tier 1, while 15001 gives tier 2.
int TierOf(int experience) { return experience > 15000 ? 2 : experience > 2000 ? 1 : 0; }

}  // namespace

ZAV_COMPONENT(GameStoreManager) {
  ZAV_FIELDS(price_lists, Cash, Experience, slot, PriceRate, ItemPrice, finalPrice, Buy, ShowOnlyBoughtItems,
             PartsLevelint, Categ, ItemDescr, Cat_UI, Price_UI, Descr_UI, UICash, UIXp, dialog_price,
             UIXpFill, BuyWindow, Store_Buy, Store_Cancel, debug, Debug_UI, addxp, addCash);
  ZAV_ACTIONS(BuyingDialog, Buying, SetDebug, Describe);
}

void GameStoreManager::OnFirstFrame() {
  SetDebug(debug);
  slot = SaveManager::slot_s;
  PartManager = world().FindWithTag("Parts_Manager")->Get<Bike_Parts>();
  // `slot` must be set by now, because the price lists are stored per slot.
  LoadOwnedParts();
  LoadStuff();
  SaveStuff();
  PartsFind();
  BuyingDialog(false);
}

void GameStoreManager::OnFrame() {
  if (debug) {
    Experience = addxp;
    Cash = addCash;
  }
  PartsLevelint = TierOf(Experience);
  PartsLevel(PartsLevelint);
  Quote();
  ShowStatus();
}

void GameStoreManager::SetDebug(bool on) {
  debug = on;
  Show(Debug_UI, on);
}

void GameStoreManager::Describe(const std::string& name, const std::string& description) {
  PartManager->ItemName = name;
  PartManager->ItemDescription = ItemDescr = description;
}

float* GameStoreManager::TriedPrice() {
  const PriceList* list = PriceListOf(MenuT);
  return list ? PriceOf(list->name, PartManager->Pick(list->kind)) : nullptr;
}

// An upgrade that has been asked for comes before the part on show.
void GameStoreManager::Quote() {
  const TunePerformance& upgrades = *Get<TunePerformance>();
  MenuT = Get<TuningMenuHandler>()->MenuTun;
  TuningMenuT = upgrades.MenuTun;
  const float* part_price = TriedPrice();
  ItemPrice = TuningMenuT > 0 ? upgrades.PendingCost() : part_price ? *part_price : 0;
  // PriceRate is obscured too: its default of 32 decodes to 1 and leaves the listed price as it
  // is.
  finalPrice = ItemPrice * DecodeMoneyValue(PriceRate);
  // An owned entry holds -1, so with a positive rate its final price is negative and there is
  // nothing to buy.
  Buy = finalPrice > 0;
}

void GameStoreManager::ShowStatus() {
  Cat_UI->text = Categ;
  Price_UI->text = ItemPrice == kOwned ? "Owned" : fmt::format("{}$", finalPrice);
  dialog_price->text = Price_UI->text;
  Descr_UI->text = ItemDescr;
  UICash->text = fmt::format("{}", DecodeMoneyValue(Cash));
  UIXp->text = std::to_string(Experience / kLevelExperience);
  Ease(UIXpFill->amount, LevelProgress(Experience), 1, dt());
}

void GameStoreManager::BuyingDialog(bool on) {
  Quote();
  BuyWindow->SetActive(on && Buy);
}

void GameStoreManager::Buying(bool accept) {
  Quote();
  const bool pays = accept && finalPrice < DecodeMoneyValue(Cash);
  AudioEffect(pays ? kPaidSound : accept ? kCancelSound : kRefusedSound);
  if (Buy) pays ? Charge() : Refuse();
  // Cleared before BuyingDialog quotes again, so that a settled upgrade no longer comes before the
  // part on show.
  Get<TunePerformance>()->MenuTun = 0;
  BuyingDialog(false);
}

// What was bought, what it cost and, for a part, that it is fitted reach the file in one write.
void GameStoreManager::Charge() {
  Cash -= ConvertMoneyValue(finalPrice);
  WriteWallet();
  // Past this line the price came from a part, so TriedPrice has an entry to mark as owned.
  if (TuningMenuT > 0) return Get<TunePerformance>()->ApplyPendingUpgrade();
  *TriedPrice() = kOwned;
  WriteOwnedParts();
  Get<SaveManager>()->SaveCurrentSlot();
  Use<Preferences>().Save();  // In case the slot's record could not be written.
}

void GameStoreManager::Refuse() {
  if (TuningMenuT > 0) return;
  // Buy without a pending upgrade means that the page has a price list, so the pointer is not null
  // here.
  PartManager->Change(PriceListOf(MenuT)->kind, 0);
  Get<ColorizeMaterial>()->MainMaterials.clear();
  Describe("", "");
}

void GameStoreManager::AudioEffect(int id) {
  if (id == kCancelSound) Get<SoundSource>()->PlayOnce(Store_Cancel);
  if (id == kPaidSound || id == kRefusedSound) Get<SoundSource>()->PlayOnce(Store_Buy);
}

}  // namespace zav
