/*
 * Turns messages into pop-up items under a panel and logs them as warnings. Both kinds of pop-up
 * fill in a fresh copy of a template by child position, so the order of the template's children is
 * part of the contract. The extended kind also shows an icon, or a copy of an avatar in its place.
 * Storage problems are polled each frame and go out through the extended kind.
 */
#include "shell/notifications/notifications.h"

#include <cctype>

#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shell/language/ui_language_ref.h"

namespace zav {
namespace {

// Types come from the server, and must not reach outside the icons' folder.
bool IsPlainName(const std::string& name) {
  // The parameter is a uint8_t because std::isalnum is undefined for a negative char. A name such
  // as race_won passes, while ../x and an empty name do not.
  return !name.empty() &&
         std::ranges::all_of(name, [](uint8_t c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

}  // namespace

// Tells the player of files that could not be read or written.
class StorageProblems : public Component {
 public:
  void OnFrame() override {
    DataFolder* folder = world().Existing<DataFolder>();
    if (!folder) return;
    for (const std::string& problem : folder->TakeProblems()) {
      // Only a repeat of the message just before is dropped: A, A, B, A shows A, B, A.
      if (std::exchange(last_, problem) != problem)
        Get<NotificationsExtended>()->NotificationPop(problem, "error");
    }
  }

 private:
  std::string last_;
};
ZAV_COMPONENT(StorageProblems) {}

ZAV_COMPONENT(BaseNotifications) {
  ZAV_FIELDS(item, notification_Panel);
  ZAV_ACTIONS(NotificationPop);
}

ZAV_COMPONENT(NotificationsExtended) {
  ZAV_FIELDS(item, permanent_item, notification_Panel, Default_Icon, Resource_Path);
  ZAV_ACTIONS(NotificationPop);
}

void BaseNotifications::NotificationPop(const std::string& text) {
  Object& popup = world().Instantiate(*item, {.parent = notification_Panel});
  ShowTranslated(*popup.Child(0).Child(0).Get<Text>(), text);
  LogWarning("Notification: {}", text);
}

void NotificationsExtended::NotificationPop(const std::string& text, const std::string& type,
                                            Asset<Picture> CustomSprite, Ref<Object> UserAvatar,
                                            bool isPermanent) {
  Object& popup = world().Instantiate(isPermanent ? *permanent_item : *item, {.parent = notification_Panel});
  ShowTranslated(*popup.Child(1).Get<Text>(), text);
  if (UserAvatar) {
    // This empties child 2, and with it goes the icon sprite that the other branch fills in.
    DisplayAvatar(popup.Child(2), *UserAvatar);
  } else {
    popup.Child(2).Child(0).Get<Sprite>()->picture =
        CustomSprite ? CustomSprite : GetSpriteNotification(type);
  }
  LogWarning("Notification: {}", text);
}

Asset<Picture> NotificationsExtended::GetSpriteNotification(const std::string& name) const {
  // A name that is not plain is not looked up at all and gets the default icon, as does one
  // without a picture.
  const Asset<Picture> picture =
      IsPlainName(name) ? resources().Find<Picture>(Resource_Path + name) : nullptr;
  return picture ? picture : Default_Icon;
}

void NotificationsExtended::DisplayAvatar(Object& parent, const Object& avatar) {
  parent.DestroyChildren();
  // The avatar handed over may be a hidden one, made only to be copied here.
  world().Instantiate(avatar, {.parent = parent}).SetActive(true);
}

}  // namespace zav
