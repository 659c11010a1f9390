#pragma once

#include <string>

#include "platform/scene/event.h"

namespace zav {

class Text;

struct Product {
  std::string id, title, description, price;
  bool available = true;
  ZAV_RECORD(id, title, description, price, available)
};

struct Purchase {
  std::string product_id;
  int receipt = 0;  // The same in every report of one purchase.
};

// Stands in for a platform's in-app store: a dialog to confirm or cancel, in which no money moves. The
// preference "StandInStore" makes it misbehave as a real one can: "no_services", "no_store", "fail" or
// "twice".
class PurchaseService : public Component {
 public:
  List<Product> listing;
  Ref<Object> dialog;
  Ref<Text> question;

  Event<> on_started;
  Event<const std::string& /*reason*/, const std::string& /*message*/> on_start_failed;
  Event<const Purchase&> on_purchase;
  Event<const std::string& /*product id*/, const std::string& /*reason*/> on_failed;
  // The reports for the button that began the purchase.
  Event<const Purchase&> on_button_completed;
  Event<> on_button_failed;

  bool StartServices(const std::string& environment);
  // Answers a moment later, with on_started or on_start_failed.
  void StartStore(const List<std::string>& product_ids);
  // Null unless the store was started with it and lists it.
  const Product* Find(const std::string& product_id) const;
  void BeginPurchase(const Product& product);

  void Confirm();
  void Cancel() { Fail("UserCancelled"); }
  void SetBehaviour(const std::string& behaviour);

 private:
  bool Behaves(const char* behaviour) const;
  void Fail(const std::string& reason);

  List<std::string> started_with_;
  Purchase running_;
};

}  // namespace zav
