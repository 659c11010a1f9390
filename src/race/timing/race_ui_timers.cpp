#include "race/timing/race_ui_timers.h"

#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"

namespace zav {

ZAV_COMPONENT(RaceUI_Timers) { ZAV_FIELDS(TimerTemplate, TimerParent, Current_Timer); }

void RaceUI_Timers::AdNewTimer() {
  constexpr int kRowsShown = 6;  // The rows of every run of a visit would outgrow the screen.
  Current_Timer = world().Instantiate(*TimerTemplate, {.parent = TimerParent});
  if (const int oldest = TimerParent->ChildCount() - kRowsShown - 1; oldest >= 0)
    TimerParent->Child(oldest).SetActive(false);
}

void RaceUI_Timers::ShowInNewest(const std::string& text) { Current_Timer->Get<Text>()->text = text; }

}  // namespace zav
