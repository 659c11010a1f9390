/*
 * Reads the stored tuning wallet, shows it and takes payments from it. LoadInfo refills the fields
 * from the preferences, so changed fields have to go through WriteWallet first or they are lost.
 */
#include "garage/tuning/money_xp_ui.h"

#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/wallet_keys.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace zav {

using Store = GameStoreManager;

ZAV_COMPONENT(MoneyXpUI) { ZAV_FIELDS(cash, Experience, Cash_UI, Xp_UI, UIXpFill); }

void MoneyXpUI::LoadInfo() {
  cash = Use<Preferences>().GetFloat(kTuningCashKey, Store::ConvertMoneyValue(Store::kStartingCash));
  Experience = Use<Preferences>().GetInt(kExperienceKey);
  Cash_UI->text = fmt::format("{}", Store::DecodeMoneyValue(cash));
  // Experience of 2500 shows level 2 with the bar half full.
  Xp_UI->text = std::to_string(Experience / Store::kLevelExperience);
  UIXpFill->amount = Store::LevelProgress(Experience);
}

void MoneyXpUI::WriteWallet() {
  auto& preferences = Use<Preferences>();
  preferences.SetFloat(kTuningCashKey, cash);
  preferences.SetInt(kExperienceKey, Experience);
}

bool MoneyXpUI::Charge(int amount) {
  const float price = Store::ConvertMoneyValue(amount);
  // A price equal to the cash is accepted and leaves 0.
  if (cash < price) return false;
  cash -= price;
  WriteWallet();
  LoadInfo();
  return true;
}

}  // namespace zav
