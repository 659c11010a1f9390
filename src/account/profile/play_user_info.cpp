#include "account/profile/play_user_info.h"

#include "account/kestrin_api_user.h"
#include "account/social/avatars.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "shell/language/ui_language_ref.h"

namespace zav {

ZAV_COMPONENT(PlayUserInfo) {
  ZAV_FIELDS(UserName_UI, UserAvatar_UI, User_Loading, Offline);
  ZAV_ACTIONS(AutoInit);
}

void PlayUserInfo::LoadUserInfo(const std::string& nickname, int avatar) {
  const bool signed_in = !nickname.empty();
  if (UserName_UI) UserName_UI->text = nickname;
  if (Offline) {
    Offline->SetActive(!signed_in);
    if (Offline->children().size() > 1) {
      if (const auto label = Offline->children()[1]->Get<Text>())
        ShowTranslated(*label, world().scenes().active().IsNamed("MotocrossGarage") ? "Sign-in" : "Offline");
    }
  }
  if (UserAvatar_UI) UpdateAvatar(*UserAvatar_UI, avatar);
  if (User_Loading) User_Loading->SetActive(false);
}

void PlayUserInfo::AutoInit() {
  const SignedInUser& user = KestrinAPI_User::user;
  LoadUserInfo(user.isLoggedIn ? user.nickname : "", user.Icon);
}

}  // namespace zav
