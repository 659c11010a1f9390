// What a run shows in the riding display's two panels.
#include "account/service/security_utils.h"
#include "platform/assets/parse.h"
#include "platform/ui/text.h"
#include "race/time_text.h"
#include "race/timing/check_point_time.h"

#include "account/kestrin_api_user.h"
#include "race/timing/race_ui_timers.h"
#include "shell/language/ui_language_ref.h"

namespace zav {
namespace {

// Both panels have one layout, whose parts are reached by child position.
using Position = std::initializer_list<int>;
// Each number picks a child one level further down: kLapLimitValue goes from the panel to child 1
// and then to child 1 three more times. Reordering the children in the scene therefore breaks
// these paths. Hiding a row such as kLapLimit hides the parts below it too.
constexpr Position kBestLabel{0, 0, 0}, kBestValue{0, 0, 1};
constexpr Position kTimeRow{0, 1}, kTimeLabel{0, 1, 0}, kTimeList{0, 1, 1};
constexpr Position kGoalRow{1, 0}, kGoalValue{1, 0, 1};
constexpr Position kLapRow{1, 1}, kLapNumber{1, 1, 0, 1}, kLapLimit{1, 1, 1}, kLapLimitValue{1, 1, 1, 1};
constexpr Position kPersonalRow{1, 2}, kPersonalLabel{1, 2, 0}, kPersonalValue{1, 2, 1};
constexpr Position kReward{1, 3, 1}, kTitle{2};  // Of the result panel alone.

// Refers to a panel's root without owning it, so it is made afresh wherever it is needed. Values
// go through Write as they are, while Say passes English wording to the translation.
struct Panel {
  Object& root;

  Object& At(Position position) const {
    Object* object = &root;
    for (const int index : position) object = &object->Child(index);
    return *object;
  }
  void Write(Position position, std::string text) const { At(position).Get<Text>()->text = std::move(text); }
  void Say(Position position, const std::string& english) const {
    ShowTranslated(*At(position).Get<Text>(), english);
  }
  void Show(Position position, bool shown) const { At(position).SetActive(shown); }
};

// The display's first child is the panel shown while riding, its second the result.
Panel Running(Object& display) { return {display.Child(0)}; }
Panel Result(Object& display) { return {display.Child(1)}; }

std::string Shown(float scaled_time) {
  return LapTimeText(KestrinAPI::SecurityUtils::DecryptedTime(scaled_time));
}

}  // namespace

void CheckPointTime::StartLists() {
  UpdateUI();
  // UpdateUI has just looked for the display. If it is not there, first_init stays false and
  // OnStep tries again on the next step.
  if (!CheckPoint_InGame_UI) return;
  Timers_Object = Running(*CheckPoint_InGame_UI).At(kTimeList).Get<RaceUI_Timers>();
  Timers_Object_Finish = Result(*CheckPoint_InGame_UI).At(kTimeList).Get<RaceUI_Timers>();
  AddListRows();
  first_init = true;
}

// Both lists grow together, so the newest row in each stands for the same lap when ShowRunningLap
// writes to it. The text given here is a placeholder until then.
void CheckPointTime::AddListRows() {
  for (const Ref<RaceUI_Timers>& list : {Timers_Object, Timers_Object_Finish}) {
    list->AdNewTimer();
    list->ShowInNewest("The Timer");
  }
}

void CheckPointTime::ShowRunningLap() {
  if (!first_init || !CheckPoint_InGame_UI) return;
  const Panel running = Running(*CheckPoint_InGame_UI);
  running.root.SetActive(Start_R);
  // Once the run has ended nothing more is written, so the result panel's list keeps its last
  // times.
  if (!Start_R) return;
  const std::string time = Shown(Current_Time);
  Timers_Object->ShowInNewest(time);
  Timers_Object_Finish->ShowInNewest(time);
  // Current_Lap counts completed laps, so the first lap, with a count of 0, is shown as 1.
  running.Write(kLapNumber, Print(Current_Lap + 1));
}

void CheckPointTime::UpdateUI() {
  if (!CheckPoint_InGame_UI) CheckPoint_InGame_UI = world().Find("RaceUI");
  if (!CheckPoint_InGame_UI) return;
  const Panel running = Running(*CheckPoint_InGame_UI), result = Result(*CheckPoint_InGame_UI);
  if (!Finish) result.root.SetActive(false);
  for (const Panel& panel : {running, result}) {
    panel.Show(kLapLimit, Max_Laps != -1);
    panel.Write(kLapLimitValue, Print(Max_Laps));
    // kNoTime is a marker and not a time, so the label keeps the text it has until there is a real
    // one.
    if (Best_Lap != kNoTime) panel.Write(kBestValue, Shown(Best_Lap));
    if (Personal_Best_Lap != kNoTime) panel.Write(kPersonalValue, Shown(Personal_Best_Lap));
    panel.Show(kGoalRow, Rally_Mode);
    // The goal is in plain seconds and skips the conversion that Shown does.
    panel.Write(kGoalValue, LapTimeText(Rally_Goal_Time));
    panel.Show(kLapRow, !Rally_Mode);
    panel.Say(kBestLabel, Rally_Mode ? "BEST TIME" : "BEST LAP");
  }
  // Only the running panel hides this row in a rally, because ShowRallyResult uses the one on the
  // result panel for the race time.
  running.Show(kPersonalRow, !Rally_Mode);
  running.Say(kTimeLabel, Rally_Mode ? "CURRENT TIME" : "LAP TIME");
}

void CheckPointTime::ShowRallyResult(bool passed, float amount) {
  const Panel result = Result(*CheckPoint_InGame_UI);
  result.root.SetActive(true);
  result.Show(kTimeRow, false);
  result.Say(kPersonalLabel, "RACE TIME");
  // A rally ended before its lap was complete shows the time that had run so far.
  result.Write(kPersonalValue, Shown(Current_Lap > 0 ? Final_Final_Time : Current_Time));
  result.Say(kTitle, passed ? "Rally Results: Passed!" : "Rally Results: Failed");
  result.Write(kReward, Print(amount) + " $");
}

// Writes the label of the personal row but not its value, which UpdateUI has filled in if there is
// a best. The lap number is the count of completed laps, without the 1 that the running panel
// adds.
void CheckPointTime::ShowTimeAttackResult(float amount) {
  const Panel result = Result(*CheckPoint_InGame_UI);
  result.root.SetActive(true);
  result.Show(kTimeRow, true);
  result.Say(kPersonalLabel, "PERSONAL BEST");
  result.Write(kLapNumber, Print(Current_Lap));
  result.Say(kTitle, "Time Attack Results");
  result.Write(kReward, Print(amount) + " $");
}

void CheckPointTime::CheckIfNewBestTimeUI() {
  if (!new_best_lap) return;
  SubmitToLeaderboard_UI->SetActive(true);
  // The window is no riding panel, but wrapping it in a Panel lets its text be reached by child
  // position as well.
  Panel{*SubmitToLeaderboard_UI}.Write({0, 0, 1}, Shown(Personal_Best_Lap));
  // Only a signed-in player can submit.
  if (const auto submit = SubmitToLeaderboard_UI->FindChild("Content/SubmitBest"))
    submit->SetActive(KestrinAPI_User::user.isLoggedIn);
}

void CheckPointTime::OnScoreSubmitted(const KestrinAPI::Reply& reply) {
  const bool failed = !reply || reply->empty();
  if (failed) LogError("Score submission failed! ");
  const std::string message =
      failed ? "Score submission failed!" : KestrinAPI::Message::FromJson(*reply).message;
  // An empty message from the service leaves the window's former text in place. The window opens
  // in either case, so the player also learns of a failure.
  if (!message.empty()) Panel{*SubmitToLeaderboard_UI_End}.Write({1}, message);
  SubmitToLeaderboard_UI_End->SetActive(true);
}

}  // namespace zav
