#include "drive/first_screens.h"

#include "platform/assets/text.h"
#include "platform/device/host.h"
#include "shell/loading/load_un_load.h"

namespace zav::drive {
namespace {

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

}  // namespace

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

}  // namespace zav::drive
