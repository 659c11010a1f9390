/*
 * Fills store buttons and labels with product texts once IAP_MyManager reports its products
 * loaded. The base class polls that flag each frame, calls Fill a single time, and from the next
 * frame on fades its overlay out; the derived classes supply Fill. The navigation button stands
 * apart: it swaps objects and turns the pager to a stored panel index.
 */
#include "garage/choices.h"
#include "garage/purchases/iap_my_manager.h"
#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"

namespace zav {

// Shows something of a product once the store has it, under an overlay that then fades away.
class ProductDisplay : public Component {
 public:
  Ref<IAP_MyManager> IAPM;
  Ref<FadeGroup> Loading_UI;
  bool done = false;

  void OnCreate() override {
    Loading_UI->alpha = 1;
    Loading_UI->object().SetActive(true);
  }

  void OnFrame() override {
    if (!done) {
      done = IAPM->ProductsLoaded;
      if (done) Fill();
      return;
    }
    // At 2 a second, the fade from 1 down to 0.1 takes 0.45 seconds; below that the overlay is
    // switched off altogether.
    Loading_UI->alpha = MoveTowards(Loading_UI->alpha, 0, 2 * dt());
    if (Loading_UI->alpha < 0.1f) Loading_UI->object().SetActive(false);
  }

 private:
  virtual void Fill() = 0;
};
ZAV_COMPONENT(ProductDisplay) { ZAV_FIELDS(IAPM, Loading_UI, done); }

class IAP_Button_Custom : public ProductDisplay {
 public:
  std::string product_id;
  Ref<Text> title, description, price;  // Each may be left out.

  void OnProductFetched(const Product& product) {
    if (title) title->text = product.title;
    if (description) description->text = product.description;
    if (price) price->text = product.price;
  }

 private:
  void Fill() override {
    // For a product that the store does not list, the texts stay as they were, though the overlay
    // still fades.
    if (const Product* product = IAPM->storeController->Find(product_id)) OnProductFetched(*product);
  }
};
ZAV_COMPONENT(IAP_Button_Custom) {
  type.Base<ProductDisplay>();
  ZAV_FIELDS(product_id, title, description, price);
}

class Small_Window_Button_IAP : public ProductDisplay {
 public:
  Ref<Text> Price_Label;
  std::string Product_Android;

 private:
  void Fill() override {
    Price_Label->object().SetActive(true);
    Price_Label->text = IAPM->GetProductPrice(Product_Android).value_or("");
  }
};
ZAV_COMPONENT(Small_Window_Button_IAP) {
  type.Base<ProductDisplay>();
  ZAV_FIELDS(Price_Label, Product_Android);
}

// Leads to one panel of the store's paged view.
class IAPNavigationButtonUI : public Component {
 public:
  List<Ref<Object>> Enable_Objects, Disable_Objects;
  Ref<Pager> pager;
  int NavToValue = 0;

  void GoNav() {
    for (const Ref<Object>& shown : Enable_Objects) Show(shown);
    // Hiding comes second, so an object in both lists ends up hidden.
    for (const Ref<Object>& hidden : Disable_Objects) Show(hidden, false);
    pager->GoTo(NavToValue);
  }
  // Sets the panel without moving the pager, which turns when GoNav runs. An id that is no cash
  // pack keeps the present value.
  void navTo(const std::string& navto) {
    if (IAP_MyManager::IsCashPack(navto)) NavToValue = 0;
  }
  void NavToReturn(Ref<Object> r) { Show(r); }
};
ZAV_COMPONENT(IAPNavigationButtonUI) {
  ZAV_FIELDS(Enable_Objects, Disable_Objects, pager, NavToValue);
  ZAV_ACTIONS(GoNav, navTo, NavToReturn);
}

}  // namespace zav
