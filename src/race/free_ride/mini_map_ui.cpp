#include "platform/scene/describe.h"
#include "platform/ui/layout/ui_rect.h"
#include "race/player_bike.h"

namespace zav {

// Shows where the bike is, on a picture of the world from above whose centre is the world's origin.
class MiniMapUI : public Component {
 public:
  bool MoveMap_MiniMap = true;  // The map moves under the arrow; otherwise the arrow moves over the map.
  bool RotateMap = false;       // The heading is always up.
  Ref<UiRect> MapTexture, RiderArrow;
  Ref<Object> Bike;
  float mapoff = 1;  // Map units to one of the world.

  void OnFrame() override {
    if (!FindPlayerBike(world(), Bike)) return;
    const Vec2 place = Vec2(Bike->position().x, Bike->position().z) * mapoff;
    if (MoveMap_MiniMap) {
      MapTexture->at = -place;
    } else {
      RiderArrow->at = place;
    }
    // The arrow lies on the map, so with the map turned this leaves it upright.
    const float heading = Bike->euler().y;
    object().SetLocalEuler({0, 0, RotateMap ? heading : 0});
    RiderArrow->object().SetLocalEuler({0, 0, -heading});
  }
};

ZAV_COMPONENT(MiniMapUI) { ZAV_FIELDS(MoveMap_MiniMap, RotateMap, MapTexture, RiderArrow, mapoff); }

}  // namespace zav
