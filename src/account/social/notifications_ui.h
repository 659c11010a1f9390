#pragma once

#include <string>
#include <vector>

#include "account/service/social_replies.h"
#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class Picture;
class Template;
class Text;
class UiRect;

// The account area's small bar: how many notifications are unread, and the last of them, scrolling when it
// is longer than its box.
class NotificationsTopPanel : public Component {
 public:
  Ref<Object> Loading_UI;
  Ref<Text> notification_number_label;
  Ref<Text> last_notification_label;
  Ref<UiRect> last_notification_rect;
  float scrollSpeed = 30;

  void OnFirstFrame() override;
  void UpdateNotificationStatus(const std::vector<KestrinAPI::Notification>& list);

 private:
  Routine Marquee();
  void ResetPosition();
  float MessageWidth();
  float BoxWidth();

  Task marquee_;
};

// The list of notifications. Showing them marks them read.
class NotificationsUI : public Component {
 public:
  Ref<NotificationsTopPanel> TopPanelNotifications;
  Ref<Object> Notifications_List_Parent;
  Asset<Template> Notification_List_Template;
  Asset<Picture> Default_Icon;
  std::string Resource_Path = "UI/notifications/";

  void OnActivate() override;
  void OnDeactivate() override;
  void HandleNotification(const KestrinAPI::Notification& notification);
  void LoadNotifications();
  void DeleteAllLocalNotifications();

 private:
  void AddRow(const KestrinAPI::Notification& notification);
  void Saved();
};

}  // namespace zav
