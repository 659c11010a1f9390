#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "garage/choices.h"
#include "garage/tuning/bridge_part_manager.h"
#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/scene/describe.h"
#include "platform/ui/events/pointer_target.h"
#include "platform/ui/text.h"
#include "race/main_camera.h"

// The small things that stand about in the tuning garage.
namespace zav {

// Opens a page of the tuning menu when its object is clicked.
class PickMenu : public PointerTarget {
 public:
  int pickMenu = 0;

  void OnClick() override { OnMainCamera<TuningMenuHandler>(world())->changeMenu(pickMenu); }
};
ZAV_COMPONENT(PickMenu) { ZAV_FIELDS(pickMenu); }

class BikeStats : public Component {
 public:
  Ref<Object> Bike;
  Ref<Text> Label_Name, label_hp, label_cc, label_tireWear, Part_title, Part_Description;

  void OnFirstFrame() override { Bike = world().FindWithTag("Bike"); }

  void OnFrame() override {
    if (!Bike) return;
    const Ride& ride = *Bike->Get<Ride>();
    Label_Name->text = ride.ModelName + " " + ride.ModelName2;
    label_hp->text = fmt::format("{}", ride.Engine_Hp * 2);
    label_cc->text = fmt::format("{}", ride.Engine_cc);
    label_tireWear->text = fmt::format("{}%", RoundToInt(Bike->Get<TireWhear_test>()->amount * 100));
    const Ref<BridgePartManager> bridge = OnMainCamera<BridgePartManager>(world());
    if (!bridge || !bridge->PartManager) return;
    Part_title->text = bridge->PartManager->ItemName;
    Part_Description->text = bridge->PartManager->ItemDescription;
  }
};
ZAV_COMPONENT(BikeStats) {
  ZAV_FIELDS(Label_Name, label_hp, label_cc, label_tireWear, Part_title, Part_Description);
}

// Takes the size that suits the last of some objects that is shown.
class ResizableItem : public Component {
 public:
  List<Vec3> Sizes;
  List<Ref<Object>> Combine;
  int pick = 0;

  void OnStep() override {
    for (int i = 0; i < Combine.Count(); ++i) {
      if (Combine[i]->active_self()) pick = i;
    }
    object().SetLocalScale(Sizes[ValidChoice(Sizes, pick)]);
  }
};
ZAV_COMPONENT(ResizableItem) { ZAV_FIELDS(Sizes, Combine, pick); }

// What a part is called, and a line about it.
class PartInfo : public Component {
 public:
  std::string Title, Description;

  void Present() { OnMainCamera<GameStoreManager>(world())->Describe(Title, Description); }
};
ZAV_COMPONENT(PartInfo) {
  ZAV_FIELDS(Title, Description);
  ZAV_ACTIONS(Present);
}

// Shows its first child, the stand, under any bike but one that has its own.
class BikeStand : public Component {
 public:
  void OnFirstFrame() override {
    const Ref<Object> bike = world().FindWithTag("Bike");
    object().Child(0).SetActive(!bike || bike->name().find("Bike_Pref") == std::string::npos);
  }
};
ZAV_COMPONENT(BikeStand) {}

}  // namespace zav
