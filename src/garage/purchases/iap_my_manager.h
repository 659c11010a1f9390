/*
 * Declares the purchase handling: IAP_MyManager passes requests to the PurchaseService, and its
 * results to the FinalizeButton window and the MarketplaceScript, which receives the cash.
 */
#pragma once

#include <optional>
#include <set>

#include "garage/purchases/purchase_service.h"

namespace zav {

class FinalizeButton;
class MarketplaceScript;

// Sells the cash pack through the in-app store, and pays each purchase out once.
class IAP_MyManager : public Component {
 public:
  static bool IsCashPack(const std::string& product_id);

  Ref<PurchaseService> storeController;
  List<std::string> myProductID_Consumable = {"in_game_cash_10k"};
  Ref<FinalizeButton> Final_Purshase_Window;
  Ref<Text> Final_Purshase_Window_Title;
  Ref<MarketplaceScript> MarketPS;
  std::string environment = "production";
  Ref<Object> Purchase_Loading_UI;
  bool UGS = false;  // The platform's services have started.
  // Set when the store raises on_started, not when OnCreate asks it to start.
  bool ProductsLoaded = false;

  void OnCreate() override;
  // Runs at creation and again at the end of Thank.
  void InitializePurchasing() { storeController->StartStore(myProductID_Consumable); }
  void PurchaseMyProduct(const std::string& productID);
  std::optional<std::string> GetProductPrice(const std::string& productID) const;
  void OnPurchaseComplete_Button(const Purchase& purchase);
  void OnPurchaseFailed_Button() { Purchase_Loading_UI->SetActive(false); }

 private:
  void Listen();
  void Thank(const Purchase& purchase);

  // Receipts already passed to Thank; one that is reported again is found here and not paid twice.
  std::set<int> granted_receipts_;
};

// The thank-you window.
class FinalizeButton : public Component {
 public:
  Ref<Object> ThankYouPanel;
  Ref<Text> ThankYouText;

  void ShowThankYou(const std::string& text);
};

}  // namespace zav
