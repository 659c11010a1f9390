/*
 * Shows the stored notifications in two places: a bar with the unread count and latest unread
 * message, and a list with a row for each entry. Both work from the shared
 * KestrinAPI_User::notifications. The list draws a row first, then marks the stored entry read,
 * saves, and passes the whole list to the bar, which counts again. The order matters because a row
 * takes its look from the read mark it finds while being drawn.
 */
#include "account/social/notifications_ui.h"

#include "account/kestrin_api_user.h"
#include "account/save/local_save.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/layout/ui_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shell/language/ui_language_ref.h"

namespace zav {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

ZAV_COMPONENT(NotificationsTopPanel) {
  ZAV_FIELDS(Loading_UI, notification_number_label, last_notification_label, last_notification_rect,
             scrollSpeed);
}

ZAV_COMPONENT(NotificationsUI) {
  ZAV_FIELDS(TopPanelNotifications, Notifications_List_Parent, Notification_List_Template, Default_Icon,
             Resource_Path);
  ZAV_ACTIONS(LoadNotifications, DeleteAllLocalNotifications);
}

void NotificationsTopPanel::OnFirstFrame() {
  if (KestrinAPI_User::user.isLoggedIn) return UpdateNotificationStatus(KestrinAPI_User::notifications);
  if (Loading_UI) Loading_UI->SetActive(false);
  notification_number_label->text = "0";
  notification_number_label->color = kGrey;
  // The label's parent must have the badge sprite as its first child; UpdateNotificationStatus
  // finds it the same way.
  notification_number_label->object().parent()->Child(0).Get<Sprite>()->color = kBlack;
  ShowTranslated(*last_notification_label, "Offline");
  last_notification_label->color = kGrey;
  last_notification_label->bold = false;
}

// Entries are taken in list order, so the message shown is that of the last unread one. With a
// read "A" followed by unread "B" and "C", the bar shows 2 and "C".
void NotificationsTopPanel::UpdateNotificationStatus(const std::vector<KestrinAPI::Notification>& list) {
  int unread = 0;
  std::string last;
  for (const KestrinAPI::Notification& n : list) {
    if (n.is_read != 0) continue;
    ++unread;
    last = n.message;
  }
  notification_number_label->text = std::to_string(unread);
  if (Loading_UI) Loading_UI->SetActive(false);
  Sprite& badge = *notification_number_label->object().parent()->Child(0).Get<Sprite>();
  // A running marquee would keep moving the text after the new message is set, so it stops before
  // either branch.
  marquee_.Stop();
  if (unread > 0) {
    badge.color = {0.838f, 0, 0, 1};
    notification_number_label->color = kWhite;
    last_notification_label->text = last;
    last_notification_label->color = kWhite;
    last_notification_label->bold = true;
    // Returning here skips ResetPosition, since the marquee sets the position itself. A message
    // that fits falls through and is put back at 0.
    if (MessageWidth() > BoxWidth()) {
      marquee_ = Start(Marquee());
      return;
    }
  } else {
    badge.color = kBlack;
    notification_number_label->color = kGrey;
    ShowTranslated(*last_notification_label, "No new notifications");
    last_notification_label->color = kGrey;
    last_notification_label->bold = false;
    marquee_ = {};
  }
  ResetPosition();
}

float NotificationsTopPanel::MessageWidth() {
  // With no limit on the width, the result is the length of the message itself, whatever the size
  // of its box.
  return last_notification_label->NaturalSize(std::numeric_limits<float>::infinity()).x;
}

float NotificationsTopPanel::BoxWidth() {
  return UiRect::Of(*last_notification_rect->object().parent()).Extent().x;
}

void NotificationsTopPanel::ResetPosition() { last_notification_rect->at.x = 0; }

Routine NotificationsTopPanel::Marquee() {
  // The sizes are taken again once the frame has ended. If the message turns out to fit after all,
  // it goes back to 0 and the routine ends.
  co_await EndOfFrame{};
  const float width = MessageWidth(), box = BoxWidth();
  if (width <= box) {
    ResetPosition();
    co_return;
  }
  while (true) {
    // Each pass runs from the box's far edge until the text is 30 units beyond the near one. A
    // message of 300 in a box of 200 travels from 200 to -330, about 18 seconds at speed 30.
    // Unscaled time keeps the speed independent of the game's time scale.
    for (float x = box; x > -(width + 30); x -= clock().unscaled_delta * scrollSpeed) {
      last_notification_rect->at.x = x;
      co_await NextFrame{};
    }
    co_await RealSeconds{0.5f};
    last_notification_rect->at.x = box;
    co_await NextFrame{};
  }
}

void NotificationsUI::OnActivate() {
  KestrinAPI_User::OnNotificationReceived.Listen(
      *this, [this](const KestrinAPI::Notification& notification) { HandleNotification(notification); });
}

void NotificationsUI::OnDeactivate() { KestrinAPI_User::OnNotificationReceived.Forget(*this); }

void NotificationsUI::HandleNotification(const KestrinAPI::Notification& notification) {
  if (notification.is_read != 0) return;
  // The row comes before the marking so that it is drawn as unread. Stored entries are matched by
  // id, because the argument need not be the stored object itself.
  AddRow(notification);
  for (KestrinAPI::Notification& stored : KestrinAPI_User::notifications) {
    if (stored.id == notification.id) stored.is_read = 1;
  }
  Saved();
}

void NotificationsUI::LoadNotifications() {
  // The list is rebuilt from nothing, so rows added earlier by HandleNotification don't appear
  // twice.
  Notifications_List_Parent->DestroyChildren();
  for (KestrinAPI::Notification& notification : KestrinAPI_User::notifications) {
    AddRow(notification);
    notification.is_read = 1;
  }
  Saved();
}

void NotificationsUI::DeleteAllLocalNotifications() {
  KestrinAPI_User::notifications.clear();
  LocalSave& save = Use<LocalSave>();
  save.Delete("notifications");
  save.Save();
  Notifications_List_Parent->DestroyChildren();
  // The list is empty by now, so the bar falls back to 0 and "No new notifications".
  if (TopPanelNotifications) TopPanelNotifications->UpdateNotificationStatus(KestrinAPI_User::notifications);
}

// The template must keep its layout: the message text is child 0, and the icon sprite is the first
// child of child 1.
void NotificationsUI::AddRow(const KestrinAPI::Notification& notification) {
  Object& row = world().Instantiate(*Notification_List_Template, {.parent = Notifications_List_Parent});
  Text& message = *row.Child(0).Get<Text>();
  message.text = notification.message;
  if (notification.is_read != 0) {
    message.color = {0.369f, 0.369f, 0.369f, 1};
    message.bold = false;
    if (const Ref<Sprite> background = row.Get<Sprite>()) background->color = kBlack;
  }
  // The type completes the path: "gift" under the default folder looks up "UI/notifications/gift".
  // A type without a picture gets Default_Icon.
  const Asset<Picture> icon = resources().Find<Picture>(Resource_Path + notification.type);
  row.Child(1).Child(0).Get<Sprite>()->picture = icon ? icon : Default_Icon;
}

void NotificationsUI::Saved() {
  KestrinAPI_User::SaveNotificationsLocally(world());
  if (TopPanelNotifications) TopPanelNotifications->UpdateNotificationStatus(KestrinAPI_User::notifications);
}

}  // namespace zav
