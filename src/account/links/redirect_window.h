#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Text;

// Asks before the player is sent to a web page, and pays the one-time reward of the game's social pages. The
// caller shows the window.
class RedirectWindow : public Component {
 public:
  static constexpr float kReward = 4000;

  std::string URL;
  Ref<Text> TextString;
  Ref<Object> Normal_Button;
  Ref<Object> Reward_Button;  // Shown by a caller that offers the reward.

  void OnActivate() override;
  void RedirectTo(const std::string& urlx);
  // Shows the window, with its reward button, for the social page that has this claim key.
  void OfferReward(const std::string& claim_key);
  void ContinueButton();
  void ContinueRewardButton();
};

}  // namespace zav
