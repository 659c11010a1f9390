// Buttons and decorations that last until a date.
#include <ctime>

#include "platform/assets/text.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "shell/interface/button_double_click.h"

namespace zav {
namespace {

// Whole days from today to a date written "d/M/yyyy"; negative from the day after it.
int DaysLeft(const Clock& clock, const std::string& date) {
  constexpr int kDay = 24 * 60 * 60;
  const auto numbers = Split(date, '/');
  if (numbers.size() != 3) throw std::invalid_argument("\"" + date + "\" is not a date written d/M/yyyy");
  // std::tm counts months from 0 and years from 1900, so "15/1/2023" becomes 15, 0 and 123.
  std::tm last{.tm_mday = ToInt(numbers[0]).value(),
               .tm_mon = ToInt(numbers[1]).value() - 1,
               .tm_year = ToInt(numbers[2]).value() - 1900};
  const std::time_t now = clock.Date();
  std::tm today{};
  localtime_r(&now, &today);
  // Both calendar dates are read as UTC, where each day has the same length, so a change to summer
  // time cannot shift the result. The division drops today's hours: at 18:00 on 13 January,
  // "15/1/2023" is 2 days away.
  return static_cast<int>(timegm(&last) / kDay - timegm(&today) / kDay);
}

}  // namespace

class EventButton : public Component {
 public:
  bool menuicon = false;
  Ref<Text> DateText;
  std::string expires = "15/1/2023";

  void OnActivate() override {
    // The last day itself gives 0 and still counts as open; the text changes to expired on the day
    // after.
    const int days = DaysLeft(clock(), expires);
    DateText->text = days < 0 ? "(Expired)" : Print(days) + (menuicon ? " Days Left" : " Days");
    // A menu icon is only ever switched off here, while other buttons are set both ways.
    if (days < 0 || !menuicon) Get<Button>()->interactable = days >= 0;
    if (!menuicon) Get<Button_DoubleClick>()->SetButtonInteractable(days >= 0);
  }
};

class EventDecor : public Component {
 public:
  std::string expires = "1/11/2024";

  void OnFirstFrame() override { object().Child(0).SetActive(DaysLeft(clock(), expires) >= 0); }
};

ZAV_COMPONENT(EventButton) { ZAV_FIELDS(menuicon, DateText, expires); }
ZAV_COMPONENT(EventDecor) { ZAV_FIELDS(expires); }

}  // namespace zav
