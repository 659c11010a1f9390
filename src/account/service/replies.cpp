#include "account/service/replies.h"

#include <nlohmann/json.hpp>

#include "account/service/json_fields.h"

namespace zav::KestrinAPI {
namespace {

using Json = nlohmann::json;

std::vector<Friend> FriendsOf(const Json& record) {
  std::vector<Friend> friends;
  const auto rows = record.find("friends");
  if (rows == record.end() || !rows->is_array()) return friends;
  for (const Json& row : *rows) {
    if (!row.is_object()) continue;
    friends.push_back({IntOf(row, "id"), TextOf(row, "username"), IntOf(row, "icon"),
                       TextOf(row, "last_login"), TextOf(row, "current_room")});
  }
  return friends;
}

}  // namespace

std::optional<ServerResponse> ServerResponse::FromJson(std::string_view json) {
  const Json record = Json::parse(json, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  ServerResponse response{TextOf(record, "status"), TextOf(record, "message"), {}};
  const auto found = record.find("data");
  if (found == record.end() || !found->is_object()) return response;
  const Json& data = *found;
  UserData& user = response.data;
  user.token = TextOf(data, "token");
  user.user_id = IntOf(data, "user_id");
  user.logged_in = data.value("logged_in", Json(false)).is_boolean() && data.value("logged_in", false);
  user.nickname = TextOf(data, "nickname");
  user.profile_icon = IntOf(data, "profile_icon");
  user.last_login = TextOf(data, "last_login");
  user.current_room = TextOf(data, "current_room");
  user.friends = FriendsOf(data);
  user.recovery_key = TextOf(data, "recovery_key");
  user.account_standing = TextOf(data, "account_standing");
  user.ban_type = TextOf(data, "ban_type");
  user.ban_end_date = TextOf(data, "ban_end_date");
  if (const auto blocked = data.find("blocked_users"); blocked != data.end() && blocked->is_array()) {
    for (const Json& id : *blocked) {
      if (id.is_number_integer()) user.blocked_users.push_back(id.get<int>());
    }
  }
  return response;
}

Message Message::FromJson(std::string_view json) {
  const Json record = Json::parse(json, nullptr, false);
  return {TextOf(record, "status"), TextOf(record, "message")};
}

Leaderboard::LeaderboardData Leaderboard::LeaderboardData::FromJson(std::string_view json) {
  const Json record = Json::parse(json, nullptr, false);
  const auto rows = record.find("leaderboard");
  LeaderboardData data;
  if (rows == record.end() || !rows->is_array()) return data;
  for (const Json& row : *rows) {
    data.leaderboard.push_back(
        {TextOf(row, "username"), TextOf(row, "score"), TextOf(row, "motorcycle"), TextOf(row, "user_type")});
  }
  return data;
}

}  // namespace zav::KestrinAPI
