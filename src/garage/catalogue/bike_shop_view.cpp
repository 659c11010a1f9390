/*
 * Drives the shop's screen from the garage's bike list. Making the component collects the makers'
 * scroll lists; a tab then shows one list by its index, and SetInfo fills the labels from one
 * record and hands its price to the marketplace. The garage's SelectedBike is read but never
 * changed here. ShowSelected ties both halves together, opening the list and the record of the
 * bike that the garage shows.
 */
#include "garage/catalogue/motocross_garage.h"
#include "garage/choices.h"
#include "garage/store/marketplace_script.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/toggle.h"

namespace zav {

// The bike shop: a list of models for each maker, and the record of the one on show.
class Bike_Shop_BikeView_UI : public Component {
 public:
  Ref<Object> ManufacturerScrolls_Parent;
  List<Ref<Object>> ScrollsMan;
  Ref<Text> Bike_ModelName_UI, Bike_Price_UI, Bike_Displacement_UI, Bike_Year_UI, Bike_Engine_Power_UI;
  Ref<Sprite> Bike_Manufacturer_Image_UI;
  Ref<MotocrossGarage> MotocrossGarage_Script;
  Ref<MarketplaceScript> MarketplaceScript_Script;
  Ref<Object> BikeInfoUI_Parent;
  Ref<Object> maker_tabs;

  void OnCreate() override { AddScrollsToList(); }
  // The order of the children becomes the index that ChooseManfucaturer takes.
  void AddScrollsToList() { ScrollsMan = ManufacturerScrolls_Parent->Children(); }
  void ChooseManfucaturer(int id) { ShowOnly(ScrollsMan, id); }
  // The list has no entry -1, so ShowOnly hides them all.
  void ResetView() { ShowOnly(ScrollsMan, -1); }

  // Opens the shop at the player's own bike. Each maker's tab bears the maker's name.
  void ShowSelected() {
    const MotocrossGarage& garage = *MotocrossGarage_Script;
    ResetView();
    for (const Ref<Object>& tab : maker_tabs->Children()) {
      // Compared as exact text, so a tab's object name must match the record's Manufacturer letter
      // for letter. If no tab matches, every list stays hidden, but the record is still shown.
      const bool own = tab->name() == garage.BikeData[garage.SelectedBike]->Manufacturer;
      tab->Get<Toggle>()->SetOn(own);
      // Tabs and scroll lists must stand in the same order: the third tab has sibling index 2 and
      // opens ScrollsMan[2].
      if (own) ChooseManfucaturer(tab->SiblingIndex());
    }
    SetInfo(garage.SelectedBike);
  }

  void SetInfo(int id) {
    const auto& catalogue = MotocrossGarage_Script->BikeData;
    // An id that the catalogue does not have shows bike 0, so the catalogue must hold at least one
    // bike.
    const BikeData& bike = *catalogue[ValidChoice(catalogue, id)];
    Bike_ModelName_UI->text = bike.Model_Name;
    Bike_Engine_Power_UI->text = fmt::format("{} HP", bike.engine_Power);
    Bike_Displacement_UI->text = fmt::format("{}cc", bike.Displacement);
    Bike_Year_UI->text = std::to_string(bike.Model_Year);
    Bike_Price_UI->text = LocalDigits(world(), bike.Price);
    Bike_Manufacturer_Image_UI->picture = bike.Manufacturer_Sprite;
    BikeInfoUI_Parent->SetActive(true);
    MarketplaceScript_Script->SetPrice(bike.Price);
  }
};

ZAV_COMPONENT(Bike_Shop_BikeView_UI) {
  ZAV_FIELDS(ManufacturerScrolls_Parent, Bike_ModelName_UI, Bike_Price_UI, Bike_Displacement_UI, Bike_Year_UI,
             Bike_Engine_Power_UI, Bike_Manufacturer_Image_UI, MotocrossGarage_Script,
             MarketplaceScript_Script, BikeInfoUI_Parent, maker_tabs);
  ZAV_ACTIONS(ChooseManfucaturer, ResetView, SetInfo, ShowSelected);
}

}  // namespace zav
