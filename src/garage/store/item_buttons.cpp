#include <algorithm>

#include "garage/choices.h"
#include "garage/store/marketplace_script.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "race/main_camera.h"

// The small components on the buttons of store items.
namespace zav {

// Puts the owned mark in the place of the price, as soon as the item is bought.
class GetIfProductOwned_UI : public Component {
 public:
  int Owned_ID = 0;
  Ref<Object> mark, price;

  void OnActivate() override {
    market_ = OnMainCamera<MarketplaceScript>(world());
    Refresh();
  }
  void OnFrame() override {
    if (market_->Item_Id == Owned_ID) Refresh();
  }

 private:
  void Refresh() {
    const bool owned = market_->checkifowned(Owned_ID);
    Show(mark, owned);
    Show(price, !owned);
  }

  Ref<MarketplaceScript> market_;
};
ZAV_COMPONENT(GetIfProductOwned_UI) { ZAV_FIELDS(Owned_ID, mark, price); }

// Writes an amount into its text as the cash is written.
class GroupedAmount : public Component {
 public:
  float amount = 0;

  void OnCreate() override { Get<Text>()->text = LocalDigits(world(), amount); }
};
ZAV_COMPONENT(GroupedAmount) { ZAV_FIELDS(amount); }

// An item that hides itself unless it fits the stored bike.
class BikeFilter : public Component {
 public:
  void OnActivate() override { object().SetActive(Fits(Use<Preferences>().GetInt("SelectedBike"))); }

 private:
  virtual bool Fits(int bike_id) = 0;
};

class AvailableOnForBike : public BikeFilter {
 public:
  List<int> AvailableOn;
  bool Exst = false;

 private:
  bool Fits(int bike_id) override { return Exst = std::ranges::count(AvailableOn, bike_id) > 0; }
};
ZAV_COMPONENT(AvailableOnForBike) { ZAV_FIELDS(AvailableOn, Exst); }

class SkinSelectionButtonUI : public BikeFilter {
 public:
  int bike = 0;

 private:
  bool Fits(int bike_id) override { return bike == bike_id; }
};
ZAV_COMPONENT(SkinSelectionButtonUI) { ZAV_FIELDS(bike); }

// On a list of items: whenever it is opened, those that hid themselves for another bike are asked again.
class ItemList : public Component {
 public:
  void OnActivate() override {
    for (const auto& item : object().GetAllInChildren<BikeFilter>(Search::kHiddenToo))
      item->object().SetActive(true);
  }
};
ZAV_COMPONENT(ItemList) {}

}  // namespace zav
