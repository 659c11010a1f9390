// The course of a run: countdown, laps and reward.
#include "race/timing/check_point_time.h"

#include "account/kestrin_api_user.h"
#include "account/leaderboard/kestrin_api_leaderboard.h"
#include "account/service/security_utils.h"
#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "garage/catalogue/bike_data.h"
#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "race/main_camera.h"
#include "race/menu/in_game_main_menu.h"
#include "race/missions/missions_beh.h"
#include "race/player_bike.h"
#include "race/progress.h"
#include "race/replay/replay_system.h"

namespace zav {
namespace {

using KestrinAPI::SecurityUtils::CrypedTime;

constexpr const char* kCountDownState = "CameraCountDownAnimation";
constexpr float kRevAt = 0.87f;  // Shares of the countdown.
constexpr float kGoAt = 0.99f;

}  // namespace

ZAV_COMPONENT(CheckPointTime) {
  ZAV_FIELDS(Finish, Rally_Mode, Mission_Object, Checkpoints_Group, StartingPosition, Max_Laps, Rally_Reward,
             Rally_Goal_Time, StageLevel, Nav_Arrow, CountDownAnimationCameraObject, SubmitToLeaderboard_UI,
             SubmitToLeaderboard_UI_End, Nav_Arrow_Look_At, CountDown, activate_acc, Start_R, Current_Time,
             Current_Lap, new_best_lap, Best_Lap, Personal_Best_Lap, Final_Final_Time);
  ZAV_ACTIONS(CheckIfNewBestTimeUI, SubmitHighScore);
}

void CheckPointTime::OnFirstFrame() {
  // Finish is static and outlives the scene, so a run that ended on an earlier map would still
  // show here.
  Finish = false;
  // With no stored best the field stays at kNoTime, which a real lap beats.
  if (const auto best = LoadPersonalBest(world(), world().scenes().active().name()))
    Personal_Best_Lap = best->time;
  if (Nav_Arrow) Nav_Arrow->SetActive(false);
  if (Rally_Mode) PointArrow();
}

void CheckPointTime::OnFrame() {
  // The clock adds up in the scaled unit, so it compares directly with the stored bests. It stands
  // still during a replay.
  if (Start_R && !ReplaySystem::InPlayback()) Current_Time += CrypedTime(dt());
  if (KestrinAPI_Object) return;
  LogInfo("Looking for kestrin api object...");
  KestrinAPI_Object = world().Find("KestrinAPI");
}

// The order matters. The bike is looked up before the countdown uses it, and the lists are made
// before ShowRunningLap writes to them, which lets a run that starts in this step show its time at
// once.
void CheckPointTime::OnStep() {
  FindPlayerBike(world(), RiderBeh);
  if (CountDown && !ReplaySystem::InPlayback()) StepCountDown();
  if (Start_R && !first_init) StartLists();
  if (Start_R && Rally_Mode) PointArrow();
  ShowRunningLap();
  Checkpoints_Group->SetActive(Start_R);
  if (Start_R && !std::exchange(CheckpointsHasReset, true)) ResetGates();
}

void CheckPointTime::EnterCountDown() {
  CountDown = true;
  BeginRun();
  // Has to follow BeginRun, which clears Finish; UpdateUI hides the result panel only while Finish
  // is false.
  if (first_init) UpdateUI();  // Takes the last run's result down.
  CountDownAnimationCameraObject->SetActive(true);
  camera_ = FindRideCamera(world());
  camera_->Get<CameraRide>()->CameraIsAnimated = true;
  // With a zero local pose the camera rides exactly on the animated object. StartTimeAttack
  // detaches it again.
  camera_->SetParent(CountDownAnimationCameraObject);
  camera_->SetLocalPose({}, {});
}

// Runs twice for each run, on entering the countdown and at the start itself, so the bike is back
// on the starting position and the clock at zero when timing begins.
void CheckPointTime::BeginRun() {
  Finish = false;
  Current_Time = 0;
  Current_Lap = 0;
  if (RiderBeh) PlaceBike(*RiderBeh, *StartingPosition);
  // Or a respawn before the first gate would go to the last gate of the run before.
  if (const Ref<InGame_MainMenu> menu = InGame_MainMenu::Find(world())) menu->SetRespawnMe(StartingPosition);
  ResetGates();
}

// Leaves only the first gate open; each gate opens the next one when it is passed. The group must
// have at least one child.
void CheckPointTime::ResetGates() {
  for (const Ref<Object>& gate : Checkpoints_Group->Children()) gate->SetActive(false);
  Checkpoints_Group->Child(0).SetActive(true);
}

void CheckPointTime::StepCountDown() {
  if (const Ref<Ride> ride = RideOf(RiderBeh)) {
    if (activate_acc) {
      ride->clutch = ride->Gear = ride->netrual = 1;
      ride->PrepearedForRace = true;
    }
    ride->Ride_Enabled = activate_acc;
    // The front brake is held through the whole countdown, also while the engine may be revved,
    // and RidersStart releases it.
    ride->frontbraking = true;
  }
  camera_->Get<CameraRide>()->cameraint = 0;

  Animator& path = *CountDownAnimationCameraObject->Get<Animator>();
  // The state's time is read only once the animator is in the countdown state, so the step that
  // starts the animation ends here.
  if (!path.IsIn(kCountDownState)) return path.Play(kCountDownState);
  // Once set, the flag stays set until RidersStart. At a share of 0.90 it is set and the bike
  // responds from the next step; at 0.995 the run starts.
  activate_acc |= path.StateTime() > kRevAt;
  if (path.StateTime() <= kGoAt) return;
  StartTimeAttack();
  RidersStart();
  CountDown = false;
}

void CheckPointTime::StartTimeAttack() {
  camera_->SetParent(nullptr);
  camera_->Get<CameraRide>()->CameraIsAnimated = false;
  CountDownAnimationCameraObject->SetActive(false);
  BeginRun();
  Start_R = true;
  // The first run gets its row from StartLists instead, because the lists are not known yet.
  if (first_init) AddListRows();  // A later run of the same visit gets its own row.
}

void CheckPointTime::RidersStart() {
  activate_acc = false;
  const Ref<Ride> ride = RideOf(RiderBeh);
  if (!ride) return;
  ride->clutch = ride->netrual = 0;
  ride->Ride_Enabled = true;
  ride->frontbraking = ride->PrepearedForRace = false;
  // The countdown forced cameraint to 0 on each step, so the view has to be set again.
  ride->CameraChangeTo(camera_->Get<CameraRide>()->TempCameraInt);
}

// A rally needs Nav_Arrow to be set, while a time attack can do without it. The arrow is attached
// again only when the ride camera is not its parent; otherwise it is just turned towards the gate
// that was activated last.
void CheckPointTime::PointArrow() {
  const Ref<Object> camera = FindRideCamera(world());
  if (camera && Nav_Arrow->parent() != camera) {
    Nav_Arrow->SetParent(camera, Keep::kLocalPose);
    Nav_Arrow->SetLocalPose({0, 0.27f, 0.51f}, {});
  }
  Nav_Arrow->SetActive(Start_R && Nav_Arrow_Look_At);
  if (Nav_Arrow_Look_At) Nav_Arrow->LookAt(Nav_Arrow_Look_At->position());
}

// The bests, the panels and the rally time all read Current_Time, so they come before it is set to
// zero. With Max_Laps at 3, the first two laps add a row each and the third brings Current_Lap to
// 3 and ends the run.
void CheckPointTime::NewLap() {
  RecordBestLaps();
  UpdateUI();
  ShowRunningLap();  // The finished lap's row keeps exactly the time that counted.
  if (Rally_Mode) Final_Final_Time = Current_Time;
  Current_Time = 0;
  ++Current_Lap;
  if (Max_Laps <= -1) return;
  Max_Laps == Current_Lap ? EndTimeAttack() : AddListRows();
}

void CheckPointTime::RecordBestLaps() {
  Best_Lap = std::min(Best_Lap, Current_Time);
  // A lap that only equals the personal best does not count. With a best of 50, a lap of 55
  // changes Best_Lap alone, and a following 48 is saved and sets new_best_lap.
  if (Best_Lap >= Personal_Best_Lap) return;
  Personal_Best_Lap = Best_Lap;
  new_best_lap = true;
  SavePersonalBest(world(), world().scenes().active().name(), {Personal_Best_Lap, VehicleText()});
}

std::string CheckPointTime::VehicleText() const {
  const Ref<Ride> ride = RideOf(RiderBeh);
  if (!ride || !ride->Bike_Data) return "";
  // Doubled braces are fmt's escape for single ones, so the text reads "{Maker} {Model}". It is
  // stored with the best and sent with a score; the leaderboard rows split such text into its two
  // parts.
  return fmt::format("{{{}}} {{{}}}", ride->Bike_Data->Manufacturer, ride->Bike_Data->Model_Name);
}

void CheckPointTime::EndTimeAttack() {
  // Clearing Start_R first means that a second call, or one before the start, ends here and the
  // reward is paid once per run.
  if (!std::exchange(Start_R, false)) return;
  Finish = true;
  if (Mission_Object->StartNPC) Mission_Object->StartNPC->SetActive(true);
  if (Mission_Object->EndNPC) Mission_Object->EndNPC->SetActive(false);
  if (Nav_Arrow) Nav_Arrow->SetActive(false);
  FinishReward();
}

void CheckPointTime::FinishReward() {
  // Three completed laps pay 3 * 370 = 1110. A rally replaces this amount below.
  float amount = kCashPerLap * Current_Lap;
  if (Rally_Mode) {
    // The goal is set in plain seconds and must be scaled before it is compared with the rally's
    // time.
    const float goal = CrypedTime(Rally_Goal_Time);
    LogInfo("{} goal: {}", Final_Final_Time, goal);
    // Without a completed lap Final_Final_Time is still 0 or left from an earlier run, and would
    // pass by mistake.
    const bool passed = Current_Lap > 0 && Final_Final_Time <= goal;
    amount = passed ? Rally_Reward : kFailedStageCash;
    if (passed) UnlockStage(world(), StageLevel + 1);
    ShowRallyResult(passed, amount);
  } else {
    ShowTimeAttackResult(amount);
  }
  PayReward(world(), amount);
}

void CheckPointTime::SubmitHighScore() {
  const auto& user = KestrinAPI_User::user;
  // KestrinAPI_Object stays null until OnFrame has found it.
  if (!new_best_lap || !user.isLoggedIn || !KestrinAPI_Object) return;
  KestrinAPI_Object->Get<KestrinAPI_Leaderboard>()
      ->SubmitScore({.playerId = Print(user.id),
                     .username = user.nickname,
                     .score = Personal_Best_Lap,
                     .map = world().scenes().active().name(),
                     .motorcycle = VehicleText(),
                     .usertype = Use<Device>().developer ? "Developer" : "PlayGames"})
      .Then(*this, [this](const KestrinAPI::Reply& reply) { OnScoreSubmitted(reply); });
}

}  // namespace zav
