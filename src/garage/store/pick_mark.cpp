/*
 * Marks the store button whose item is on show: in each late frame the component compares its own
 * pick with the index now chosen in its category and sets its sprite's border to match. The index
 * is read afresh from the part set or from the garage on the main camera, so nothing has to notify
 * the buttons when a choice changes.
 */
#include "garage/catalogue/motocross_garage.h"
#include "garage/parts/bike_parts.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "race/main_camera.h"

namespace zav {

enum class Pickable { kPart, kGuards, kBike, kSkin, kSuit, kHelmet, kGoggles };
constexpr std::string_view EnumNames(Pickable) { return "part guards bike skin suit helmet goggles"; }

// Draws the border of an item's button while that item is the one on show.
class PickMark : public Component {
 public:
  Pickable of = Pickable::kPart;
  PartKind part = PartKind::kGraphic;
  int pick = 0;
  float border = 2;

  void OnLateFrame() override { Get<Sprite>()->border = OnShow() == pick ? border : 0; }

 private:
  int OnShow() const {
    const Ref<Bike_Parts> parts = world().FindWithTag("Parts_Manager")->Get<Bike_Parts>();
    const Ref<MotocrossGarage> garage = OnMainCamera<MotocrossGarage>(world());
    switch (of) {
      // Only this case looks at `part`; the other categories have a single index each.
      case Pickable::kPart: return parts->Pick(part);
      case Pickable::kGuards: return parts->HandGuards_pick;
      case Pickable::kBike: return garage->SelectedBike;
      case Pickable::kSkin: return garage->skin_select;
      case Pickable::kSuit: return garage->suit_select;
      case Pickable::kHelmet: return garage->helmet_select;
      case Pickable::kGoggles: return garage->goggle_select;
    }
    return 0;
  }
};

ZAV_COMPONENT(PickMark) { ZAV_FIELDS(of, part, pick, border); }

}  // namespace zav
