/*
 * Keeps the player's cash and records which items are owned. An item button supplies a price
 * through SetPrice and an id through Checking, which opens the fitting panel; BuyButton then works
 * from those stored values. Cash and ownership go to the local save at once, while the upload
 * after a purchase waits for CloudSaveFinalReturn.
 */
#include "garage/store/marketplace_script.h"

#include <algorithm>

#include "account/cloud/local_file_handler.h"
#include "account/save/local_save.h"
#include "garage/choices.h"
#include "platform/assets/text.h"
#include "platform/device/host.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/chain/rating.h"
#include "shell/sound/menu_sound_effects.h"

namespace zav {
namespace {

std::string OwnershipKey(int id) { return NumberedKey("market_", id); }

int PurchaseSound(const std::string& group) {
  if (group == "Gear") return MenuSoundEffects::kGearBought;
  if (group == "Parts") return MenuSoundEffects::kPartBought;
  return group == "Paint" ? MenuSoundEffects::kPaintBought : MenuSoundEffects::kConfirm;
}

}  // namespace

ZAV_COMPONENT(MarketplaceScript) {
  ZAV_FIELDS(FileHandler, Cash_Reward_Window_UI, Cash_Reward_Text_UI, Cash, BuyingPanel, IAPPanel,
             ItemPrice_Label, purchaseCompleted, ItemPrice, Item_Id, Cash_Label, BuySoundEffect,
             requires_cloud);
  ZAV_ACTIONS(SetPrice, Checking, BuyButton, CloudSaveFinalReturn);
}

std::string GroupedDigits(double amount, const char* separator) {
  // A stored amount may be any number at all; beyond this a double has no whole numbers to show anyway.
  constexpr double kLargest = 9e15;
  // Infinity and NaN become 0, and the clamp comes before the rounding because llround has no
  // defined result for a value outside its range.
  const long long whole = std::llround(std::isfinite(amount) ? std::clamp(amount, -kLargest, kLargest) : 0);
  std::string digits = std::to_string(std::llabs(whole));
  // Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
  // 1234,567 and then 1,234,567. The sign is added last, or -500 would turn into -,500.
  for (int place = static_cast<int>(digits.size()) - 3; place > 0; place -= 3)
    digits.insert(place, separator);
  return whole < 0 ? "-" + digits : digits;
}

std::string LocalDigits(World& world, double amount) {
  const std::string language = world.Use<Host>().Culture().substr(0, 2);
  const auto among = [&](std::string_view languages) {
    return std::ranges::count(Words(languages), language) > 0;
  };
  return GroupedDigits(amount, among("da de el es id it nl pt ro tr") ? "."
                               : among("cs fi fr hu pl ru sv uk")     ? " "
                                                                      : ",");
}

void MarketplaceScript::OnFirstFrame() {
  LoadCash();
  SetCash();
  // The flag is static and outlives the scene, so it is cleared as it is read and the reward
  // window opens once. The amount is not added here, since Cash already includes it.
  if (std::exchange(Cash_Reward, false)) ShowReward(Cash_Reward_Amount);
}

void MarketplaceScript::LoadCash() {
  auto& save = Use<LocalSave>();
  if (save.Has("Cash")) {
    Cash = save.GetFloat("Cash");
    return;
  }
  // A save without cash is started afresh: it is emptied first, then given the amount from the
  // preferences, or 15000 if there is none. Emptying it after StoreCash would lose that amount.
  save.DeleteAll();
  Cash = Use<Preferences>().GetFloat("Cash", kStartingCash);
  StoreCash();
}

void MarketplaceScript::StoreCash() {
  Use<LocalSave>().SetFloat("Cash", Cash);
  Use<LocalSave>().Save();
}

void MarketplaceScript::SetCash() { Cash_Label->text = LocalDigits(world(), Cash); }

void MarketplaceScript::ShowReward(float amount) {
  Cash_Reward_Text_UI->text = GroupedDigits(amount);
  Cash_Reward_Window_UI->SetActive(true);
}

void MarketplaceScript::GiveCash(float amount) {
  ShowReward(amount);
  Cash += amount;
  // Stored before the upload is asked for, so that the local save already holds the new sum.
  StoreCash();
  FileHandler->SaveToCloud();
  SetCash();
}

void MarketplaceScript::SetPrice(float price) {
  ItemPrice = price;
  ItemPrice_Label->text = LocalDigits(world(), price);
}

bool MarketplaceScript::checkifowned(int id) const {
  // The mere presence of a key means owned, whatever its value. Marks in the preferences count
  // too, so those outlast the DeleteAll in LoadCash.
  return id == kAlwaysOwned || Use<LocalSave>().Has(OwnershipKey(id)) ||
         Use<Preferences>().Has(OwnershipKey(id));
}

void MarketplaceScript::Checking(int id) {
  purchaseCompleted = checkifowned(id);
  IAPPanel->SetActive(!purchaseCompleted && id == kSoldForMoney);
  BuyingPanel->SetActive(!purchaseCompleted && id != kSoldForMoney);
  // An owned item closes both panels and leaves Item_Id on the last item that was not owned.
  if (!purchaseCompleted) Item_Id = id;
}

void MarketplaceScript::BuyButton() {
  // A price equal to the cash is accepted and leaves 0; with less, the press does nothing and the
  // panel stays open.
  if (Cash < ItemPrice) return;
  // Set before StoreCash, whose Save then covers both the mark and the lowered cash.
  Use<LocalSave>().SetInt(OwnershipKey(Item_Id), 1);
  Cash -= ItemPrice;
  StoreCash();
  purchaseCompleted = true;
  requires_cloud = true;
  BuyingPanel->SetActive(false);
  Get<MenuSoundEffects>()->PlayEffect(PurchaseSound(BuySoundEffect));
  SetCash();
  Rating::ratingTime = true;
}

void MarketplaceScript::CloudSaveFinalReturn() {
  // Clearing the flag as it is read makes one upload serve several purchases, and leaving without
  // a purchase uploads nothing.
  if (std::exchange(requires_cloud, false)) FileHandler->SaveToCloud();
}

}  // namespace zav
