#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

// Pop-up messages, which are also written to the log. The template "Shell/Notifications" has both kinds on
// the object "Notifications". An item removes itself.
namespace zav {

class Picture;
class Template;

class BaseNotifications : public Component {
 public:
  Asset<Template> item;
  Ref<Object> notification_Panel;

  void NotificationPop(const std::string& text);
};

class NotificationsExtended : public Component {
 public:
  Asset<Template> item;
  Asset<Template> permanent_item;  // Stays until the player closes it.
  Ref<Object> notification_Panel;
  Asset<Picture> Default_Icon;
  std::string Resource_Path = "UI/notifications/";

  // The icon is the avatar, or else the custom picture, or else the type's picture.
  void NotificationPop(const std::string& text, const std::string& type = "",
                       Asset<Picture> CustomSprite = nullptr, Ref<Object> UserAvatar = nullptr,
                       bool isPermanent = false);
  Asset<Picture> GetSpriteNotification(const std::string& name) const;
  void DisplayAvatar(Object& parent, const Object& avatar);
};

}  // namespace zav
