#pragma once

#include <optional>
#include <string>
#include <vector>

// What the web service answers. Reading never fails: what is missing or faulty stays empty.
namespace zav::KestrinAPI {

// The text of a reply; nothing if the request failed.
using Reply = std::optional<std::string>;

struct Message {
  std::string status;
  std::string message;

  static Message FromJson(std::string_view json);
};

// The account records of the service. Reading gives nothing when the text is no JSON object.
struct Friend {
  int id = 0;
  std::string username;
  int icon = 0;
  std::string last_login;
  std::string current_room;
};

struct UserData {
  std::string token;
  int user_id = 0;
  bool logged_in = false;
  std::string nickname;
  int profile_icon = 0;
  std::string last_login;
  std::string current_room;
  std::vector<Friend> friends;
  std::string recovery_key;
  std::string account_standing;
  std::string ban_type;
  std::string ban_end_date;
  std::vector<int> blocked_users;
};

struct ServerResponse {
  std::string status;
  std::string message;
  UserData data;

  static std::optional<ServerResponse> FromJson(std::string_view json);
};

namespace Leaderboard {

struct LeaderboardEntry {
  std::string username;
  std::string score;  // In the scaled time unit.
  std::string motorcycle;
  std::string user_type;
};

struct LeaderboardData {
  std::vector<LeaderboardEntry> leaderboard;

  static LeaderboardData FromJson(std::string_view json);
};

}  // namespace Leaderboard
}  // namespace zav::KestrinAPI
