#include "platform/scene/describe.h"
#include "race/gate_race/moto_race_beh.h"
#include "race/menu/in_game_main_menu.h"
#include "race/player_bike.h"

namespace zav {

// One gate of the chain that the player must ride in a race. Only the next one is ever shown.
class checkpointPlayer : public Component {
 public:
  bool FinishLine = false;
  Ref<Object> NextCheckPoint;

  void OnTriggerEnter(Collider& other) override {
    if (!MotoRaceBeh::Race || !IsPlayerFrame(other)) return;
    InGame_MainMenu::Find(world())->SetRespawnMe(object());
    MotoRaceBeh& race = *object().GetInParents<MotoRaceBeh>();
    if (FinishLine) race.CountLap();
    race.UpdatePlacement();
    NextCheckPoint->SetActive(true);
    object().SetActive(false);
  }
};

ZAV_COMPONENT(checkpointPlayer) { ZAV_FIELDS(FinishLine, NextCheckPoint); }

}  // namespace zav
