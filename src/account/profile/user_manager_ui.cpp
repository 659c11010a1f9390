#include "account/profile/user_manager_ui.h"

#include "account/kestrin_api_user.h"
#include "account/social/avatars.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(UserManagerUI) {
  ZAV_FIELDS(UserMan, UserProfile_Avatar_Holder, UserProfile_Nickname_label, UserProfile_uid_label,
             Disable_These_Buttons);
  ZAV_ACTIONS(UserProfileUI);
}

void UserManagerUI::OnActivate() {
  if (!world().scenes().active().IsNamed("MotocrossGarage")) {
    for (const Ref<Object>& control : Disable_These_Buttons) {
      if (!control) continue;
      if (const Ref<Button> button = control->Get<Button>()) {
        button->SetInteractable(false);
      } else {
        control->SetActive(false);
      }
    }
  }
  if (UserMan) UserMan->CheckStatusAndUpdateUI();
  UserProfileUI();
}

void UserManagerUI::UserProfileUI() {
  const SignedInUser& user = KestrinAPI_User::user;
  if (UserProfile_Nickname_label) UserProfile_Nickname_label->text = user.nickname;
  if (UserProfile_uid_label) UserProfile_uid_label->text = "UID: " + std::to_string(user.id);
  if (UserProfile_Avatar_Holder) UpdateAvatar(*UserProfile_Avatar_Holder, user.Icon);
}

void UserManagerUI::DisplayAvatar(Object& holder, const Template& avatar) {
  holder.DestroyChildren();
  holder.world().Instantiate(avatar, {.parent = &holder});
}

}  // namespace zav
