#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class Template;

// A profile avatar is a number; its picture is the template "UI/Profile_Icons/avatars/avatar_" and the
// number, or the default one where there is none.
Asset<Template> GetAvatarPrefabByID(Resources& resources, int id);
// Empties the holder and creates the avatar in it.
void UpdateAvatar(Object& holder, int id);

// One fixed avatar, shown while it is; such as the avatar that the store's buying panel offers.
class PopSelectedAvatar : public Component {
 public:
  int avatar_id = 0;
  Ref<Object> Avatar_Icon_Parent;

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace zav
