#include "garage/parts/bike_parts.h"
#include "platform/scene/describe.h"

// Each of these hands one bike model's own variants to the part set when the model is shown, so that one part
// set serves many models.
namespace zav {

class Bike_Part_Exhaust : public Component {
 public:
  Ref<Bike_Parts> PartManager;
  List<Asset<Template>> Exhausts;
  Ref<Object> ExhaustParent;

  void OnActivate() override {
    PartManager->Exhaust_Parent = ExhaustParent;
    PartManager->Exhausts = Exhausts;
  }
};
ZAV_COMPONENT(Bike_Part_Exhaust) { ZAV_FIELDS(PartManager, Exhausts, ExhaustParent); }

class Bike_Part_Guards : public Component {
 public:
  Ref<Bike_Parts> PartManager;
  List<Asset<Template>> Guards;  // If it is empty, the part set keeps those it has.
  Ref<Object> HandGuardsParent;

  void OnActivate() override {
    PartManager->HandGuards_Parent = HandGuardsParent;
    if (!Guards.empty()) PartManager->HandGuards = Guards;
  }
};
ZAV_COMPONENT(Bike_Part_Guards) { ZAV_FIELDS(PartManager, Guards, HandGuardsParent); }

class Bike_Part_Tires : public Component {
 public:
  Ref<Bike_Parts> PartManager;
  Bike_Parts::Variants Front_Tires, Rear_Tires;

  void OnActivate() override {
    PartManager->Tires_front = Front_Tires;
    PartManager->Tires_rear = Rear_Tires;
  }
};
ZAV_COMPONENT(Bike_Part_Tires) { ZAV_FIELDS(PartManager, Front_Tires, Rear_Tires); }

}  // namespace zav
