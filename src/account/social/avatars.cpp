#include "account/social/avatars.h"

#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {

ZAV_COMPONENT(PopSelectedAvatar) { ZAV_FIELDS(avatar_id, Avatar_Icon_Parent); }

Asset<Template> GetAvatarPrefabByID(Resources& resources, int id) {
  if (Asset<Template> avatar =
          resources.Find<Template>("UI/Profile_Icons/avatars/avatar_" + std::to_string(id)))
    return avatar;
  return resources.Load<Template>("UI/Profile_Icons/avatars/default");
}

void UpdateAvatar(Object& holder, int id) {
  holder.DestroyChildren();
  holder.world().Instantiate(*GetAvatarPrefabByID(holder.world().resources(), id), {.parent = &holder});
}

void PopSelectedAvatar::OnActivate() { UpdateAvatar(*Avatar_Icon_Parent, avatar_id); }

void PopSelectedAvatar::OnDeactivate() {
  if (Avatar_Icon_Parent) Avatar_Icon_Parent->DestroyChildren();
}

}  // namespace zav
