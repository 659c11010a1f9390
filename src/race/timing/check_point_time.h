#pragma once

#include "account/service/replies.h"
#include "platform/scene/component.h"

namespace zav {

class MissionsBeh;
class RaceUI_Timers;

// Runs a map's time attack, or its rally stage. Lap times are in the scaled unit of SecurityUtils.
class CheckPointTime : public Component {
 public:
  static constexpr float kNoTime = 1e10f;
  static constexpr float kCashPerLap = 370;
  static constexpr float kFailedStageCash = 300;

  static inline bool Finish = false;  // A run has ended.

  bool Rally_Mode = false;
  Ref<MissionsBeh> Mission_Object;
  Ref<Object> Checkpoints_Group;  // Its first child is the first gate.
  Ref<Object> StartingPosition;
  float Max_Laps = -1;  // -1 for no limit.
  float Rally_Reward = 0;
  float Rally_Goal_Time = 0;  // Plain seconds.
  int StageLevel = 0;
  Ref<Object> Nav_Arrow;
  Ref<Object> CountDownAnimationCameraObject;
  Ref<Object> SubmitToLeaderboard_UI;      // Offers a new personal best.
  Ref<Object> SubmitToLeaderboard_UI_End;  // Shows the service's reply.

  Ref<Object> RiderBeh;  // The player's bike.
  Ref<Object> CheckPoint_InGame_UI;
  Ref<RaceUI_Timers> Timers_Object, Timers_Object_Finish;
  Ref<Object> KestrinAPI_Object;
  Ref<Object> Nav_Arrow_Look_At;
  bool CountDown = false;
  bool activate_acc = false;  // Late in the countdown the bike may be revved.
  bool Start_R = false;       // A run is being timed.
  bool first_init = false;    // The lists have their first rows.
  bool CheckpointsHasReset = false;
  float Current_Time = 0;
  int Current_Lap = 1;  // Laps completed in this run.
  bool new_best_lap = false;
  float Best_Lap = kNoTime;  // Of this visit.
  float Personal_Best_Lap = kNoTime;
  float Final_Final_Time = 0;  // Of the rally's completed lap.

  void EnterCountDown();
  void NewLap();
  void EndTimeAttack();
  void CheckIfNewBestTimeUI();
  void SubmitHighScore();
  void OnScoreSubmitted(const KestrinAPI::Reply& reply);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;

 private:
  void BeginRun();
  void StepCountDown();
  void StartTimeAttack();
  void RidersStart();
  void ResetGates();
  void PointArrow();
  void RecordBestLaps();
  void FinishReward();
  std::string VehicleText() const;

  void StartLists();
  void ShowRunningLap();
  void AddListRows();
  void UpdateUI();
  void ShowRallyResult(bool passed, float amount);
  void ShowTimeAttackResult(float amount);

  Ref<Object> camera_;  // The main one, while the countdown carries it.
};

}  // namespace zav
