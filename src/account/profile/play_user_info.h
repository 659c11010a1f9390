#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Text;

// The signed-in badge: the nickname and avatar, or "Sign-in" in the garage and "Offline" elsewhere.
class PlayUserInfo : public Component {
 public:
  Ref<Text> UserName_UI;
  Ref<Object> UserAvatar_UI;  // Holds the avatar.
  Ref<Object> User_Loading;
  Ref<Object> Offline;  // Its child 1, when there is one, is a text.

  void LoadUserInfo(const std::string& nickname, int avatar);
  // With the signed-in account.
  void AutoInit();

  void OnFirstFrame() override { AutoInit(); }
};

}  // namespace zav
