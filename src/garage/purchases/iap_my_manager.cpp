/*
 * Runs a purchase from the button to the payout. OnCreate starts the services, listens to the
 * store and starts it with the product ids; PurchaseMyProduct then shows the loading panel and
 * begins a purchase. The store answers through its events, which hide the panel and, on success,
 * lead to Thank if the receipt is new.
 */
#include "garage/purchases/iap_my_manager.h"

#include "garage/store/marketplace_script.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"

namespace zav {
namespace {

// Thank's texts spell this amount out, so they must change with it.
constexpr float kPackCash = 10000;

}  // namespace

ZAV_COMPONENT(IAP_MyManager) {
  ZAV_FIELDS(storeController, myProductID_Consumable, Final_Purshase_Window, Final_Purshase_Window_Title,
             MarketPS, environment, Purchase_Loading_UI, UGS, ProductsLoaded);
  ZAV_ACTIONS(PurchaseMyProduct);
}
ZAV_COMPONENT(FinalizeButton) { ZAV_FIELDS(ThankYouPanel, ThankYouText); }

bool IAP_MyManager::IsCashPack(const std::string& product_id) {
  return product_id == "in_game_cash_10k" || product_id == "in_game_cash_10k_ios";
}

void IAP_MyManager::OnCreate() {
  UGS = storeController->StartServices(environment);
  // Without the services the store is not started, so Find knows no product and PurchaseMyProduct
  // begins nothing.
  if (!UGS) return LogError("Issue initializing UGS");
  // Comes before the store is started, so that no start event is missed.
  Listen();
  InitializePurchasing();
}

void IAP_MyManager::Listen() {
  PurchaseService& store = *storeController;
  store.on_started.Listen(*this, [this] { ProductsLoaded = true; });
  store.on_start_failed.Listen(*this, [](const std::string& reason, const std::string& message) {
    LogInfo("Initialization failed. Error: {}{}", reason, message.empty() ? "" : ", message: " + message);
  });
  store.on_purchase.Listen(*this, [this](const Purchase& purchase) {
    LogInfo("Process Purchase Completed {}", purchase.product_id);
    OnPurchaseComplete_Button(purchase);
  });
  store.on_failed.Listen(*this, [this](const std::string& product_id, const std::string& reason) {
    LogInfo("Purchase of {} failed. Reason: {}", product_id, reason);
    OnPurchaseFailed_Button();
  });
  // The store can report one purchase here as well as through on_purchase, with the same receipt.
  store.on_button_completed.Listen(*this,
                                   [this](const Purchase& purchase) { OnPurchaseComplete_Button(purchase); });
  store.on_button_failed.Listen(*this, [this] { OnPurchaseFailed_Button(); });
}

void IAP_MyManager::PurchaseMyProduct(const std::string& productID) {
  const Product* product = storeController->Find(productID);
  const bool starts = product && product->available;
  // An unknown or unavailable product hides the panel, as no event would follow to close it.
  Purchase_Loading_UI->SetActive(starts);
  if (starts) storeController->BeginPurchase(*product);
}

std::optional<std::string> IAP_MyManager::GetProductPrice(const std::string& productID) const {
  const Product* product = storeController->Find(productID);
  return product ? std::optional(product->price) : std::nullopt;
}

void IAP_MyManager::OnPurchaseComplete_Button(const Purchase& purchase) {
  Purchase_Loading_UI->SetActive(false);
  // The insert succeeds only for a new receipt. If receipt 1 arrives twice, the second call just
  // hides the panel, and the player gets 10000, not 20000.
  if (granted_receipts_.insert(purchase.receipt).second) Thank(purchase);
}

void IAP_MyManager::Thank(const Purchase& purchase) {
  const bool cash = IsCashPack(purchase.product_id);
  Final_Purshase_Window_Title->text = cash ? "10.000 $ In-Game Cash" : "Thank you for purchase";
  Final_Purshase_Window->ShowThankYou(
      cash ? "Your 10.000 in-game cash has been redeemed! \nThank you for your purchase" : "");
  if (cash) MarketPS->GiveCash(kPackCash);
  InitializePurchasing();
}

void FinalizeButton::ShowThankYou(const std::string& text) {
  ThankYouText->text = text;
  ThankYouPanel->SetActive(true);
}

}  // namespace zav
