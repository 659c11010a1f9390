#include "account/service/social_replies.h"

#include <nlohmann/json.hpp>

#include "account/service/json_fields.h"

namespace zav::KestrinAPI {
namespace {

using Json = nlohmann::json;

const Json* ArrayOf(const Json& record, const char* name) {
  const auto member = record.find(name);
  return member != record.end() && member->is_array() ? &*member : nullptr;
}

std::vector<Notification> NotificationsOf(const Json& rows) {
  std::vector<Notification> notifications;
  for (const Json& row : rows) {
    if (!row.is_object()) continue;
    notifications.push_back({IntOf(row, "id"), TextOf(row, "type"), TextOf(row, "message"),
                             TextOf(row, "data"), IntOf(row, "is_read"), TextOf(row, "created_at")});
  }
  return notifications;
}

Json ParseObject(std::string_view json) {
  Json record = Json::parse(json, nullptr, false);
  return record.is_object() ? record : Json();
}

}  // namespace

std::optional<FriendRequestList> FriendRequestList::FromJson(std::string_view json) {
  const Json record = ParseObject(json);
  if (record.is_null()) return std::nullopt;
  FriendRequestList list{TextOf(record, "status"), TextOf(record, "message"), {}};
  if (const Json* rows = ArrayOf(record, "requests")) {
    for (const Json& row : *rows) {
      if (!row.is_object()) continue;
      list.requests.push_back({IntOf(row, "id"), IntOf(row, "sender_id"), TextOf(row, "sender_username"),
                               IntOf(row, "sender_icon"), IntOf(row, "is_seen")});
    }
  }
  return list;
}

std::optional<NotificationResponseWrapper> NotificationResponseWrapper::FromJson(std::string_view json) {
  const Json record = ParseObject(json);
  if (record.is_null()) return std::nullopt;
  NotificationResponseWrapper wrapper{TextOf(record, "status"), std::nullopt};
  if (const Json* rows = ArrayOf(record, "notifications")) wrapper.notifications = NotificationsOf(*rows);
  return wrapper;
}

std::string NotificationListJson(const std::vector<Notification>& notifications) {
  Json rows = Json::array();
  for (const Notification& n : notifications) {
    Json row = Json::object();
    row["id"] = n.id;
    row["type"] = n.type;
    row["message"] = n.message;
    row["data"] = n.data;
    row["is_read"] = n.is_read;
    row["created_at"] = n.created_at;
    rows.push_back(std::move(row));
  }
  return Json{{"notifications", rows}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::vector<Notification>> ReadNotificationList(std::string_view json) {
  const Json record = ParseObject(json);
  const Json* rows = record.is_null() ? nullptr : ArrayOf(record, "notifications");
  if (!rows) return std::nullopt;
  return NotificationsOf(*rows);
}

std::optional<NotificationRewardData> ReadRewardData(std::string_view json) {
  const Json record = ParseObject(json);
  if (record.is_null()) return std::nullopt;
  return NotificationRewardData{IntOf(record, "amount"), TextOf(record, "type")};
}

std::optional<NotificationDataFriend> ReadFriendData(std::string_view json) {
  const Json record = ParseObject(json);
  if (record.is_null()) return std::nullopt;
  return NotificationDataFriend{IntOf(record, "friend_id")};
}

std::optional<UserProfile> ReadUserProfile(std::string_view json) {
  const Json record = ParseObject(json);
  if (record.is_null() || TextOf(record, "status") != "success") return std::nullopt;
  const auto data = record.find("data");
  if (data == record.end() || !data->is_object()) return std::nullopt;
  UserProfile profile{IntOf(*data, "user_id"),       TextOf(*data, "nickname"),
                      IntOf(*data, "profile_icon"),  TextOf(*data, "last_login"),
                      TextOf(*data, "current_room"), {}};
  if (const Json* rows = ArrayOf(*data, "friends")) {
    for (const Json& row : *rows) {
      if (!row.is_object()) continue;
      profile.friends.push_back({IntOf(row, "id"), TextOf(row, "username"), IntOf(row, "icon"),
                                 TextOf(row, "last_login"), TextOf(row, "current_room")});
    }
  }
  return profile;
}

}  // namespace zav::KestrinAPI
