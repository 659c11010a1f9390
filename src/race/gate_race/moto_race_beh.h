#pragma once

#include "platform/scene/component.h"

namespace zav {

class Sound;
class Text;

// Runs a start-gate race: the countdown, the drop, the lap timer and the prize.
class MotoRaceBeh : public Component {
 public:
  static inline bool Race = false;    // This ride is a race.
  static inline int Current_Lap = 0;  // The player's; 0 until the line is first crossed.
  static inline int PlayerPlace = 0;  // 1 leads.

  int laps = 1;
  float P_Time = 0;          // Seconds of the lap in progress.
  bool Race_Start = false;   // The gate has dropped.
  bool Race_Finish = false;  // The prize is due.
  Ref<Object> Player;
  Ref<Object> playerStartingPoint;
  Ref<Object> Bikes;              // The computer riders.
  Ref<Object> ChallengeTriggers;  // The zones that start a race.
  Ref<Object> StartDroper;        // The starting gate.
  Asset<Sound> DropSound;
  float CountDown = 10;  // Seconds left before the drop.
  bool StartCounting = false;
  bool Hide_UI = false;
  Ref<Object> Canvas_Race;
  Ref<Text> Placement_UI, Laps_UI, Time_UI;
  Ref<Text> countdown_label;

  static Ref<MotoRaceBeh> Find(World& world);
  static float PrizeFor(int place);

  void UpdatePlacement();
  void ResetPosPlayer();
  // The player has crossed the finish line.
  void CountLap();

  void OnCreate() override;
  void OnFirstFrame() override { UpdatePlacement(); }
  void OnFrame() override;

 private:
  void RunRace();
  void RunCountDown();
  void RaiseGate();
  void DropGate();
  void HoldPlayer(bool held);
  void PayAndLeave();
};

}  // namespace zav
