// The notification inbox: polled while signed in, kept in the save file, and rewards paid from it.
#include <regex>

#include "account/kestrin_api_user.h"
#include "account/save/local_save.h"
#include "account/social/notifications_ui.h"
#include "account/social/social_post.h"
#include "garage/store/marketplace_script.h"
#include "platform/assets/text.h"
#include "race/main_camera.h"

namespace zav {

void KestrinAPI_User::OnActivate() {
  OnSignedIn.Listen(*this, [this] { SocialSetup(); });
  OnNotificationReceived.Listen(*this, [this](const KestrinAPI::Notification& n) { HandleNotification(n); });
}

void KestrinAPI_User::OnDeactivate() {
  OnSignedIn.Forget(*this);
  OnNotificationReceived.Forget(*this);
}

Routine KestrinAPI_User::PollNotifications() {
  co_await Seconds{4};
  while (true) {
    FetchNotifications();
    co_await Seconds{5};
  }
}

void KestrinAPI_User::FetchNotifications() {
  FetchNotificationsServer().Then(*this, [](const std::string&) {});
}

Pending<std::string> KestrinAPI_User::FetchNotificationsServer() {
  if (user.id == 0 || KestrinAPI::SavedToken(world()).empty()) {
    Pending<std::string> refused;
    refused.Complete("Invalid User or Token");
    return refused;
  }
  World& world = this->world();
  return SocialPost(*this,
                    {{"user_id", std::to_string(user.id)}, {"history", "0"}, {"get_notifications", "1"}},
                    {"notifications failed: ", "Failed parsing notifications response:\n",
                     [&world](const std::string& body, const std::string&) {
                       const auto reply = KestrinAPI::NotificationResponseWrapper::FromJson(body);
                       std::vector<KestrinAPI::Notification> added;
                       for (const KestrinAPI::Notification& n :
                            reply->notifications.value_or(std::vector<KestrinAPI::Notification>{})) {
                         if (IsNotificationFromBlockedUser(n) ||
                             KestrinAPI::Holds(notifications, n.id, &KestrinAPI::Notification::id))
                           continue;
                         notifications.push_back(n);
                         added.push_back(n);
                       }
                       // Kept before anything is paid, so that no restart can pay it again.
                       if (!added.empty()) SaveNotificationsLocally(world);
                       for (const KestrinAPI::Notification& n : added) {
                         OnNotificationReceived.Raise(n);
                         LogInfo("Notification Fetched: {} {}", n.message, n.is_read);
                       }
                       return std::string("Fetched");
                     }});
}

void KestrinAPI_User::SaveNotificationsLocally(World& world) {
  LocalSave& save = world.Use<LocalSave>();
  save.SetText("notifications", KestrinAPI::NotificationListJson(notifications));
  save.Save();
}

void KestrinAPI_User::LoadNotificationsLocally(World& world) {
  LocalSave& save = world.Use<LocalSave>();
  if (!save.Has("notifications")) return;
  if (auto stored = KestrinAPI::ReadNotificationList(save.GetText("notifications"))) notifications = *stored;
}

bool KestrinAPI_User::IsNotificationFromBlockedUser(const KestrinAPI::Notification& notification) {
  if (notification.data.empty()) return false;
  const std::optional<KestrinAPI::NotificationDataFriend> from =
      KestrinAPI::ReadFriendData(notification.data);
  return from && KestrinAPI::Holds(user.blocked_users, from->friend_id);
}

void KestrinAPI_User::HandleNotification(const KestrinAPI::Notification& notification) {
  if (notification.is_read != 0) return;
  if (notification.type == "friend_accepted") {
    Pop(notification.message, "friend_accepted", true);
    Authenticate(*this).Then(*this, [](const std::string&) { OnFriendUpdated.Raise(user.friends); });
  } else if (notification.type == "friend_request") {
    TryFetchFriendRequests();
  } else if (notification.type == "reward") {
    Pop(notification.message, "reward", true);
    NotificationReward(notification.data);
  }
  if (const Ref<NotificationsTopPanel> panel = world().FindFirst<NotificationsTopPanel>(Search::kHiddenToo))
    panel->UpdateNotificationStatus(notifications);
}

void KestrinAPI_User::NotificationReward(const std::string& data) {
  if (data.empty()) return LogWarning("Notification has no data");
  std::string text = std::regex_replace(data, std::regex(R"(\\(.))"), "$1");
  text = std::string(Trim(text));
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  const std::optional<KestrinAPI::NotificationRewardData> reward = KestrinAPI::ReadRewardData(text);
  if (!reward || reward->type.empty()) return;
  if (ToLower(reward->type) != "currency") return LogWarning("Reward type is not currency: {}", reward->type);
  if (const Ref<MarketplaceScript> market = OnMainCamera<MarketplaceScript>(world())) {
    market->GiveCash(static_cast<float>(reward->amount));
  } else {
    // A new player has no "Cash" yet, and owns the opening balance.
    LocalSave& save = Use<LocalSave>();
    save.SetFloat("Cash", save.GetFloat("Cash", MarketplaceScript::kStartingCash) + reward->amount);
    save.Save();
    MarketplaceScript::Cash_Reward_Amount = reward->amount;
    MarketplaceScript::Cash_Reward = true;
  }
  LogInfo(" Reward granted: {} cash", reward->amount);
}

}  // namespace zav
