// Commands that know the way through the application's first screens.
#include "drive/command.h"
#include "platform/assets/text.h"
#include "platform/device/host.h"
#include "shell/loading/load_un_load.h"

namespace zav::drive {
namespace {

constexpr float kGarageLimit = 120;  // Seconds.

bool InOpenGarage(Player& player) {
  return player.world().scenes().active().IsNamed(kGarageScene) && !player.world().Find("LoadUI");
}

// Takes the device's language, or else English.
void PickLanguage(Player& player) {
  std::string code = ToUpper(player.world().Use<Host>().Culture().substr(0, 2));
  if (!player.CanClick("Show" + code)) code = "EN";
  player.Click("Show" + code);
  player.Wait(0.6f);
  player.Click("Pick" + code);
}

void ReadTerms(Player& player) {
  player.input().Post(MouseMoveEvent{player.Reach("TermsScroll")});
  player.input().Post(WheelEvent{{0, -100}});
  player.RunFrames(2);
}

void AnswerWhatIsAsked(Player& player) {
  if (player.CanClick("ShowEN")) return PickLanguage(player);
  if (player.CanClick("AgeSlider")) {
    player.Click("AgeSlider");  // Its middle is an adult's age.
    return player.Click("ConfirmAge");
  }
  for (const char* button : {"Later", "Start", "SkipButton", "Refuse", "Decline", "AcceptTerms"}) {
    if (!player.world().scenes().active().IsNamed(kGarageScene) && player.CanClick(button))
      return player.Click(button);
  }
  if (player.CanClick("TermsScroll")) ReadTerms(player);
}

void GoToGarage(Player& player, Arguments&) {
  const double deadline = player.world().clock().unscaled_time + kGarageLimit;
  for (player.RunFrames(); !InOpenGarage(player); player.Wait(0.25f)) {
    if (player.world().clock().unscaled_time > deadline) throw Failure("the garage was not reached");
    AnswerWhatIsAsked(player);
  }
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"to-garage", "clicks from the launch to the garage, as an adult who declines all that is optional",
     GoToGarage},
});

}  // namespace
}  // namespace zav::drive
