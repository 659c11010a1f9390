// The ways to another place: zones, map buttons and fast travel.
#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "race/main_camera.h"
#include "race/player_bike.h"
#include "shell/loading/load_un_load.h"

namespace zav {
namespace {

void Travel(World& world, const std::string& map, const std::string& place) {
  TuningMenuHandler::Place = place;
  LoadUnLoad::Main(world)->Load(map, false);
}

}  // namespace

// A zone that takes a bike which stops in it.
class Teleport : public Component {
 public:
  Ref<Object> Player;
  std::string Place;  // "Teleport" moves the bike to TeleportMe; any other is where it arrives in Map.
  std::string Map;
  bool lo = false;  // A load has started.
  Vec3 TeleportMe;

  void OnTriggerStay(Collider& other) override {
    if (lo || !IsPlayerFrame(other) || !FindPlayerBike(world(), Player) ||
        Player->Get<RigidBody>()->speed() >= 1)
      return;
    if (Place == "Teleport") return Player->SetPosition(TeleportMe);
    Travel(world(), Map, Place);
    lo = true;
  }
};

class TeleportIcon : public Component {
 public:
  std::string Place;
  std::string Map;

  void Teleport() { Travel(world(), Map, Place); }
};

class MiniMap_FastTravel : public Component {
 public:
  Ref<Object> Player;
  Ref<Object> Home_Pos, Tuning_Pos, BikeShop_Pos;  // Each faces its building.

  void FastTraver(const std::string& place) {
    if (!FindPlayerBike(world(), Player)) return;
    EndFall(*Player);
    if (const Ref<Ride> ride = RideOf(Player)) ride->Reset();
    const Ref<Object> marker = place == "Home"         ? Home_Pos
                               : place == "TuningShop" ? Tuning_Pos
                               : place == "BikeShop"   ? BikeShop_Pos
                                                       : nullptr;
    if (marker) Player->SetPose(marker->position(), Quat::Euler(marker->euler() + Vec3(0, 180, 0)));
    OnMainCamera<CameraRide>(world())->ResetCamera();
  }
};

ZAV_COMPONENT(Teleport) { ZAV_FIELDS(Place, Map, lo, TeleportMe); }

ZAV_COMPONENT(TeleportIcon) {
  ZAV_FIELDS(Place, Map);
  ZAV_ACTIONS(Teleport);
}

ZAV_COMPONENT(MiniMap_FastTravel) {
  ZAV_FIELDS(Home_Pos, Tuning_Pos, BikeShop_Pos);
  ZAV_ACTIONS(FastTraver);
}

}  // namespace zav
