#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class LocalFileHandler;
class Text;

// "12,500": rounded to a whole number, with thousands separators.
std::string GroupedDigits(double amount, const char* separator = ",");
// The same, with the separator of the player's language.
std::string LocalDigits(World& world, double amount);

// The garage cash, and the buying of whatever item is on show. On the garage's camera.
class MarketplaceScript : public Component {
 public:
  static constexpr int kAlwaysOwned = -1;
  static constexpr int kSoldForMoney = -3;  // Opens the in-app store.
  static constexpr float kStartingCash = 15000;

  // A reward that has been added to "Cash" elsewhere, and that the garage has yet to show.
  static inline bool Cash_Reward = false;
  static inline int Cash_Reward_Amount = 0;

  Ref<LocalFileHandler> FileHandler;
  Ref<Object> Cash_Reward_Window_UI;
  Ref<Text> Cash_Reward_Text_UI;
  float Cash = 0;
  Ref<Object> BuyingPanel;
  Ref<Object> IAPPanel;
  Ref<Text> ItemPrice_Label;
  bool purchaseCompleted = true;  // The item on show may stay: it is owned, or was just bought.
  float ItemPrice = 0;
  int Item_Id = 0;
  Ref<Text> Cash_Label;
  std::string BuySoundEffect;   // "Gear", "Parts" or "Paint".
  bool requires_cloud = false;  // A purchase has not been uploaded yet.

  void OnFirstFrame() override;
  void SetCash();
  void GiveCash(float amount);

  void SetPrice(float price);
  void Checking(int id);
  void BuyButton();
  bool checkifowned(int id) const;
  void CloudSaveFinalReturn();

 private:
  void LoadCash();
  void StoreCash();
  void ShowReward(float amount);
};

}  // namespace zav
