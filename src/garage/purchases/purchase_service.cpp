/*
 * Finds products, asks the player in a dialog and raises events with the outcome. StartStore makes
 * products available after a short delay, BeginPurchase opens the dialog, and Confirm ends in
 * on_purchase or in both failure events. A text kept in the preferences can make the services, the
 * start or the purchase fail, or have a purchase reported twice.
 */
#include "garage/purchases/purchase_service.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace zav {
namespace {

constexpr const char* kBehaviourKey = "StandInStore";
constexpr float kStartSeconds = 0.2f;

}  // namespace

ZAV_COMPONENT(PurchaseService) {
  ZAV_FIELDS(listing, dialog, question);
  ZAV_ACTIONS(Confirm, Cancel, SetBehaviour);
}

bool PurchaseService::Behaves(const char* behaviour) const {
  return Use<Preferences>().GetText(kBehaviourKey) == behaviour;
}

void PurchaseService::SetBehaviour(const std::string& behaviour) {
  Use<Preferences>().SetText(kBehaviourKey, behaviour);
}

bool PurchaseService::StartServices(const std::string& environment) {
  return !environment.empty() && !Behaves("no_services");
}

void PurchaseService::StartStore(const List<std::string>& product_ids) {
  After(kStartSeconds, [this, product_ids] {
    if (Behaves("no_store"))
      return on_start_failed.Raise("PurchasingUnavailable", "The stand-in is set to fail.");
    started_with_ = product_ids;
    on_started.Raise();
  });
}

const Product* PurchaseService::Find(const std::string& product_id) const {
  const auto product = std::ranges::find(listing, product_id, &Product::id);
  // A listed product counts only if the store was started with its id, so nothing is found before
  // the first start has finished.
  return product != listing.end() && std::ranges::count(started_with_, product_id) ? &*product : nullptr;
}

void PurchaseService::BeginPurchase(const Product& product) {
  // Each purchase gets the next receipt number, by which a listener can tell it from a repeat.
  running_ = {product.id, running_.receipt + 1};
  question->text = fmt::format("{} ({})", product.title, product.price);
  dialog->SetActive(true);
}

void PurchaseService::Confirm() {
  if (Behaves("fail")) return Fail("PaymentDeclined");
  dialog->SetActive(false);
  on_purchase.Raise(running_);
  // The repeat carries the same receipt, so IAP_MyManager does not pay it again.
  if (Behaves("twice")) on_button_completed.Raise(running_);
}

void PurchaseService::Fail(const std::string& reason) {
  dialog->SetActive(false);
  on_failed.Raise(running_.product_id, reason);
  on_button_failed.Raise();
}

}  // namespace zav
