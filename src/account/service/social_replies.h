#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/service/replies.h"

// The web service's records of friend requests, notifications and profiles. Reading gives nothing when
// the text is no JSON object; members that are missing or faulty stay empty.
namespace zav::KestrinAPI {

// Whether the list holds the value.
template <class List, class T, class Projection = std::identity>
bool Holds(const List& list, const T& value, Projection projection = {}) {
  return std::ranges::find(list, value, projection) != std::ranges::end(list);
}

struct FriendRequest {
  int id = 0;
  int sender_id = 0;
  std::string sender_username;
  int sender_icon = 0;
  int is_seen = 0;
};

struct FriendRequestList {
  std::string status;
  std::string message;
  std::vector<FriendRequest> requests;

  static std::optional<FriendRequestList> FromJson(std::string_view json);
};

struct Notification {
  int id = 0;
  std::string type;
  std::string message;
  std::string data;  // JSON text.
  int is_read = 0;
  std::string created_at;
};

struct NotificationResponseWrapper {
  std::string status;
  std::optional<std::vector<Notification>> notifications;

  static std::optional<NotificationResponseWrapper> FromJson(std::string_view json);
};

// The stored list: {"notifications": [...]}, each with id, type, message, data, is_read, created_at.
std::string NotificationListJson(const std::vector<Notification>& notifications);
std::optional<std::vector<Notification>> ReadNotificationList(std::string_view json);

struct NotificationRewardData {
  int amount = 0;
  std::string type;
};
struct NotificationDataFriend {
  int friend_id = 0;
};
std::optional<NotificationRewardData> ReadRewardData(std::string_view json);
std::optional<NotificationDataFriend> ReadFriendData(std::string_view json);

// Another player's profile.
struct UserProfile {
  int id = 0;
  std::string nickname;
  int icon = 0;
  std::string lastLogin;
  std::string current_room;
  std::vector<Friend> friends;
};
// From a reply of status "success"; nothing for any other.
std::optional<UserProfile> ReadUserProfile(std::string_view json);

}  // namespace zav::KestrinAPI
