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
