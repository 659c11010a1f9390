#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class MotocrossGarage;

// What the two tabbed stores share. Leaving a tab keeps the item on show if it is owned, and else takes it
// off.
class StoreTabs : public Component {
 public:
  std::string Current_Menu;  // Empty while no tab is open.
  // In the order of the tabs. A button's child 0 is its normal look and child 1 its selected one.
  List<Ref<Object>> buttons, scrolls;
  Ref<Object> Buying_Panel;

  virtual void Returning() = 0;

 protected:
  struct Tab {
    int index;
    const char* name;
    const char* shot;
    const char* sound_group;  // Null to leave it as it is.
  };

  void Open(const Tab& tab);
  MotocrossGarage& Garage() const;
};

class BikePartsSelectionMenus : public StoreTabs {
 public:
  void OnActivate() override { ChangeToGraphic(); }
  void ChangeToGraphic() { Open({0, "Graphic", "Garage_Skinside", "Paint"}); }
  void ChangeToExhaust() { Open({1, "Exhaust", "Garage_Exhaust", "Parts"}); }
  void ChangeToRims() { Open({2, "Rims", "Garage_Tires", "Parts"}); }
  void ChangeToTires();
  void ChangeToGuards() { Open({4, "Guards", "Garage_HandGuards", "Parts"}); }
  void Returning() override;
};

class GearSuitStore_UI_Controller : public StoreTabs {
 public:
  Ref<Object> IAPShop_Panel;
  Ref<Object> Rider_Mo;

  void OnActivate() override;
  void ChangeToHelmet() { Open({0, "Helmet", "Garage_Helmet", "Gear"}); }
  void ChangeToGoggles() { Open({1, "Goggles", "Garage_Helmet", "Gear"}); }
  void ChangeToSuit() { Open({2, "Suit", "Garage_Suit", "Gear"}); }
  void ChangeToInfo();
  void Returning() override;

 private:
  void Pose(int pose, bool instant);
};

}  // namespace zav
