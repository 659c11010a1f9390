#pragma once

#include "platform/assets/asset.h"
#include "platform/assets/list.h"
#include "platform/scene/component.h"

namespace zav {

class KestrinAPI_User;
class Template;
class Text;

// The player's own profile on the account window: nickname, account id and avatar. Outside the garage the
// controls that only the garage serves are made unusable.
class UserManagerUI : public Component {
 public:
  Ref<KestrinAPI_User> UserMan;
  Ref<Object> UserProfile_Avatar_Holder;
  Ref<Text> UserProfile_Nickname_label, UserProfile_uid_label;
  List<Ref<Object>> Disable_These_Buttons;  // A button is made unusable, anything else hidden.

  void UserProfileUI();
  static void DisplayAvatar(Object& holder, const Template& avatar);

  void OnActivate() override;
};

}  // namespace zav
