#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"
#include "race/gate_race/moto_race_beh.h"
#include "race/main_camera.h"
#include "race/menu/in_game_main_menu.h"
#include "race/player_bike.h"

namespace zav {

// A zone of the free-ride world in which standing still starts a race.
class StartChallengeInGame : public Component {
 public:
  Ref<MotoRaceBeh> RaceEngine;
  float cnt = 0;  // Seconds that the bike has stood here.

  void OnTriggerStay(Collider& other) override {
    constexpr float kStandingKmh = 5, kWait = 3;
    if (fired_ || !IsPlayerFrame(other) || other.object().GetInParents<Ride>()->kmh >= kStandingKmh) return;
    if ((cnt += dt()) <= kWait) return;
    InGame_MainMenu::Find(world())->Buttons(InGame_MainMenu::kResume);
    OnMainCamera<CameraRide>(world())->RaceIntro = false;
    fired_ = RaceEngine->StartCounting = MotoRaceBeh::Race = true;
  }

  void OnTriggerExit(Collider& other) override {
    if (IsPlayerFrame(other)) cnt = 0;
  }

  // A race begun here ends with the scene: a restart must not find it armed, with nothing to start it.
  void OnDestroy() override {
    if (fired_) MotoRaceBeh::Race = false;
  }

 private:
  bool fired_ = false;
};

ZAV_COMPONENT(StartChallengeInGame) { ZAV_FIELDS(RaceEngine, cnt); }

}  // namespace zav
