/*
 * Runs a gate race from the countdown to the prize. OnFrame() drives it through flags:
 * StartCounting begins the countdown, DropGate() sets Race_Start, and CountLap(), called by the
 * player's gates, sets Race_Finish after the last lap. PayAndLeave() then pays and exits through
 * the race menu. The rivals follow AI_C::RaceBegin, which copies Race_Start.
 */
#include "race/gate_race/moto_race_beh.h"

#include "bike/camera/camera_ride.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "race/main_camera.h"
#include "race/menu/in_game_main_menu.h"
#include "race/player_bike.h"
#include "race/progress.h"
#include "race/replay/replay_system.h"
#include "race/rivals/ai_c.h"
#include "race/selection/menu_race_pick.h"
#include "race/time_text.h"

namespace zav {

ZAV_COMPONENT(MotoRaceBeh) {
  type.Order(10);  // After the bike, which sets its own constraints in every frame.
  ZAV_FIELDS(Race, Current_Lap, PlayerPlace, laps, P_Time, Race_Start, playerStartingPoint, Bikes,
             ChallengeTriggers, StartDroper, DropSound, CountDown, StartCounting, Hide_UI, Canvas_Race,
             Placement_UI, Laps_UI, Time_UI, countdown_label);
}

Ref<MotoRaceBeh> MotoRaceBeh::Find(World& world) {
  const Ref<Object> engine = world.Find("RaceEngine");
  return engine ? engine->Get<MotoRaceBeh>() : nullptr;
}

float MotoRaceBeh::PrizeFor(int place) {
  return place == 1 ? 1500 : place == 2 ? 1000 : place == 3 ? 500 : 300;
}

void MotoRaceBeh::OnCreate() {
  Current_Lap = PlayerPlace = 0;
  // Static, so it would otherwise carry over from an earlier race.
  AI_C::RaceBegin = false;
}

void MotoRaceBeh::OnFrame() {
  if (ReplaySystem::InPlayback()) return;
  if (ChallengeTriggers) ChallengeTriggers->SetActive(!Race);
  Bikes->SetActive(Race);
  Race ? RunRace() : Canvas_Race->SetActive(false);
  if (Race_Finish) PayAndLeave();
}

void MotoRaceBeh::RunRace() {
  if (!Hide_UI) Canvas_Race->SetActive(StartCounting);
  AI_C::RaceBegin = Race_Start;
  // Comes before the countdown, so in the frame where DropGate() runs the drop is the last word;
  // Race_Start keeps the gate from rising again.
  if (!Race_Start) RaiseGate();
  if (FindPlayerBike(world(), Player) && !Race_Start) ResetPosPlayer();
  if (StartCounting && !Race_Start) return RunCountDown();
  P_Time += dt();
  Time_UI->text = RaceTimeText(P_Time);
  // CountDown is about 0 when the gate drops and runs on to -1, so "GO!" stays for about a second.
  countdown_label->text = Race_Start && Current_Lap <= 1 && (CountDown -= dt()) > -1 ? "GO!" : "";
}

void MotoRaceBeh::ResetPosPlayer() {
  constexpr float kLeeway = 3;
  // Small movements are left alone, so the bike is not placed anew in every frame.
  if (Distance(Player->position(), playerStartingPoint->position()) > kLeeway)
    PlaceBike(*Player, *playerStartingPoint);
}

void MotoRaceBeh::RunCountDown() {
  P_Time = 0;
  Time_UI->text = "0.000";
  Current_Lap = 0;
  UpdatePlacement();
  CountDown -= dt();
  // Rounded up, 2.4 shows as 3; the lower bound keeps a 0 from appearing in the frame that drops
  // the gate.
  countdown_label->text = Print(std::max(1, static_cast<int>(std::ceil(CountDown))));
  // Must also run in the last frame, with false, since nothing releases the bike after Race_Start
  // is set.
  HoldPlayer(CountDown > 0);
  if (CountDown <= 0) DropGate();
}

void MotoRaceBeh::HoldPlayer(bool held) {
  if (const Ref<CameraRide> camera = OnMainCamera<CameraRide>(world())) camera->RaceStartCamera = held;
  const Ref<RigidBody> body = Player ? Player->Get<RigidBody>() : nullptr;
  if (!body) return;
  body->frozen_position = {.x = held, .z = held};
  // Rotation about z stays frozen after the release as well.
  body->frozen_rotation = {.x = held, .z = true};
}

// It lies flat until there is a race, so that free riders can cross it.
void MotoRaceBeh::RaiseGate() {
  StartDroper->Get<BoxCollider>()->SetEnabled(true);
  StartDroper->Get<Animator>()->Play("Raised");
}

void MotoRaceBeh::DropGate() {
  StartDroper->Get<BoxCollider>()->SetEnabled(false);
  StartDroper->Get<Animator>()->Play("StartingGateDrop");
  Get<SoundSource>()->PlayOnce(DropSound);
  Race_Start = true;
}

void MotoRaceBeh::UpdatePlacement() {
  // Current_Lap ends one above laps, hence the cap.
  Laps_UI->text = fmt::format("{} / {}", std::min(Current_Lap, laps), laps);
  Placement_UI->text = PlayerPlace > 0 ? Print(PlayerPlace) : "-";
}

void MotoRaceBeh::CountLap() {
  P_Time = 0;
  // The count starts at 0 and the first crossing makes it 1, so with 3 laps the race ends on the
  // fourth crossing. P_Time restarts each time and thus holds the time of the current lap.
  if (++Current_Lap <= laps) return;
  Race = Race_Start = false;
  Race_Finish = true;
}

void MotoRaceBeh::PayAndLeave() {
  Menu_RacePick::Reward = PrizeFor(PlayerPlace);
  Menu_RacePick::Placement = PlayerPlace;
  Menu_RacePick::ComingFromRace = true;
  PayReward(world(), Menu_RacePick::Reward);
  // Cleared so that another frame before the exit takes effect cannot pay again.
  Race_Finish = Race = false;
  InGame_MainMenu::Find(world())->Buttons(InGame_MainMenu::kExit);
}

}  // namespace zav
