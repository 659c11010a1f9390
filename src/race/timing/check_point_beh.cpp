#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"
#include "race/menu/in_game_main_menu.h"
#include "race/player_bike.h"
#include "race/timing/check_point_time.h"

namespace zav {

// The trigger of one gate of a timed course. Its parent carries the gate's look and sound.
class CheckPointBeh : public Component {
 public:
  Asset<Sound> Checkpoint_Sound;
  Ref<Object> NextCheckpoint;
  bool finalCheckpoint = false;  // Passing it completes a lap.
  float time = 0;                // Seconds since it was passed.
  bool timestart = false;        // It has been passed.
  Ref<CheckPointTime> CheckPointTime_script;

  void OnActivate() override {
    timestart = false;
    time = 0;
    if (CheckPointTime_script->Rally_Mode) CheckPointTime_script->Nav_Arrow_Look_At = object();
  }

  void OnTriggerEnter(Collider& other) override {
    if (!IsPlayerFrame(other)) return;
    if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world())) menu->SetRespawnMe(object());
    if (std::exchange(timestart, true)) return;
    object().parent()->Get<SoundSource>()->PlayOnce(Checkpoint_Sound);
    NextCheckpoint->SetActive(true);
    if (finalCheckpoint) CheckPointTime_script->NewLap();
  }

  void OnStep() override {
    constexpr float kLinger = 1;
    if (timestart && (time += dt()) > kLinger) object().parent()->SetActive(false);
  }
};

ZAV_COMPONENT(CheckPointBeh) {
  ZAV_FIELDS(Checkpoint_Sound, NextCheckpoint, finalCheckpoint, timestart, CheckPointTime_script);
}

}  // namespace zav
