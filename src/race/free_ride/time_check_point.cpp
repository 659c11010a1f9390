/*
 * Times laps between crossings of the finish line and accepts one only when its six gates have
 * been passed. Gates report through PassGate() and cones through ConeHitting(); OnTriggerExit()
 * starts the clock or closes the lap. OnStep() shows the figures, stops the rider after a win or
 * loss and passes both flags to the race menu.
 */
#include "race/free_ride/time_check_point.h"

#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "race/menu/in_game_main_menu.h"
#include "race/player_bike.h"
#include "race/replay/replay_system.h"

namespace zav {
namespace {

constexpr int kConesAllowed = 3;
constexpr float kShortestLap = 2;  // Seconds.

std::string Hundredths(float seconds) { return fmt::format("{:.2f}", seconds); }

}  // namespace

ZAV_COMPONENT(Time_CheckPoint) {
  ZAV_FIELDS(max_laps, Time_lap, LastTime_lap, StartCounting, TimerUI, LastTimeUI, LapsUI, ConeHitsUI,
             conehits, lap, checkpointLevel, Finish, Lose, ConeHit_Effect, CheckPoint_Effect);
}

Ref<Time_CheckPoint> Time_CheckPoint::Find(World& world) {
  const Ref<Object> line = world.FindWithTag("FinishLine");
  return line ? line->Get<Time_CheckPoint>() : nullptr;
}

void Time_CheckPoint::OnFirstFrame() {
  for (int gate = 0; gate < kGates; ++gate) CheckPoints[gate] = world().Find("CheckPoint_id_" + Print(gate));
  // Level -1 stands for no gate passed yet, so gate 0 is shown. All six must have been found by
  // name, as each is switched here.
  ChangeCheckPointVisibility(-1);
}

void Time_CheckPoint::ChangeCheckPointVisibility(int level) {
  // Level 2 shows gate 3 alone; kNoGate asks for gate -1, which matches none.
  for (int gate = 0; gate < kGates; ++gate) CheckPoints[gate]->SetActive(gate == level + 1);
}

void Time_CheckPoint::CheckPointAudioClipPlay() { Get<SoundSource>()->PlayOnce(CheckPoint_Effect); }

void Time_CheckPoint::PassGate(const Object& gate) {
  // Found by identity. An object that is not in the list yields 6, and at() below throws.
  const int number =
      static_cast<int>(std::ranges::find(CheckPoints, &gate, &Ref<Object>::get) - CheckPoints.begin());
  CheckPointAudioClipPlay();
  checkpointLevel.at(number) = 1;
  ChangeCheckPointVisibility(number + 1 < kGates ? number : kNoGate);
}

void Time_CheckPoint::ConeHitting() {
  ++conehits;
  Get<SoundSource>()->PlayOnce(ConeHit_Effect);
}

void Time_CheckPoint::OnTriggerExit(Collider& other) {
  if (!IsPlayerFrame(other)) return;
  // The first crossing only starts the clock. Later ones without all the gates leave the lap
  // running.
  if (std::ranges::count(checkpointLevel, 1) == kGates) CompleteLap();
  if (std::exchange(StartCounting, true)) return;
  Time_lap = 0;
  LogInfo("Rset");
}

void Time_CheckPoint::CompleteLap() {
  // A lap of 2 seconds or less never becomes the best.
  if (Time_lap > kShortestLap && Time_lap < LastTime_lap) LastTime_lap = Time_lap;
  Time_lap = 0;
  // Compared before lap goes up: with a limit of 3, the third completed lap finishes and the label
  // stays at 3/3.
  Finish = max_laps != 0 && max_laps == lap;
  if (!Finish) ++lap;
  checkpointLevel = {};
  ChangeCheckPointVisibility(-1);
}

void Time_CheckPoint::OnStep() {
  if (StartCounting && !ReplaySystem::InPlayback()) Time_lap += dt();
  LastTimeUI->text = LastTime_lap == kNotSet ? "Not set" : Hundredths(LastTime_lap);
  TimerUI->text = Hundredths(Time_lap);
  LapsUI->text = fmt::format("{}/{}", lap, max_laps);
  ConeHitsUI->text = Print(conehits);
  // Sticks once set; the fourth cone loses.
  Lose |= conehits > kConesAllowed;
  if ((Lose || Finish) && FindPlayerBike(world(), bike)) SetRiding(bike, false);
  if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world())) {
    menu->finish = Finish;
    menu->Lose = Lose;
  }
}

}  // namespace zav
