#include "account/links/redirect_window.h"
#include "account/save/local_save.h"
#include "garage/choices.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/button.h"

namespace zav {

// The button of a social page, which offers its reward until that has been claimed.
class Freebies : public Component {
 public:
  bool Reward_Claimed = false;
  std::string reward_key = "freebies_IG_reward";
  Ref<Button> Reward_btn;
  Ref<Object> Active_Icon, Active_Icon2, Inactive_Icon, Inactive_Icon2;
  Ref<RedirectWindow> window;

  void OnActivate() override {
    Refresh();
    LogInfo("{}{}", Reward_Claimed ? "True" : "False", reward_key);
  }
  // The claim is made in a window over this menu, which stays open.
  void OnFrame() override { Refresh(); }
  void Offer() { window->OfferReward(reward_key); }

 private:
  void Refresh() {
    Reward_Claimed = Use<LocalSave>().Has(reward_key);
    Reward_btn->interactable = !Reward_Claimed;
    Reward_btn->Get<Sprite>()->color = Reward_Claimed ? kBlack : kWhite;
    for (const Ref<Object>& icon : {Active_Icon, Active_Icon2}) Show(icon, !Reward_Claimed);
    for (const Ref<Object>& icon : {Inactive_Icon, Inactive_Icon2}) Show(icon, Reward_Claimed);
  }
};

ZAV_COMPONENT(Freebies) {
  ZAV_FIELDS(Reward_Claimed, reward_key, Reward_btn, Active_Icon, Active_Icon2, Inactive_Icon, Inactive_Icon2,
             window);
  ZAV_ACTIONS(Offer);
}

}  // namespace zav
