#include "account/social/presence.h"

#include <fmt/format.h>

#include "account/service/dates.h"

namespace zav {

std::string GetTimeAgo(std::string_view last_login, int64_t now, std::string_view suffix) {
  const std::optional<int64_t> then = KestrinAPI::ReadUtcDate(last_login);
  if (!then) return "Unknown";
  const int64_t seconds = now - *then;
  if (seconds < 60) return "Just now";
  const auto say = [&](int64_t count, const char* unit) {
    return fmt::format("{} {}{}{}", count, unit, count == 1 ? "" : "s", suffix);
  };
  const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  if (minutes < 60) return say(minutes, "minute");
  if (hours < 24) return say(hours, "hour");
  if (days < 30) return say(days, "day");
  if (days < 365) return say(days / 30, "month");
  return say(days / 365, "year");
}

bool IsOnline(std::string_view last_login, int64_t now) {
  const std::optional<int64_t> then = KestrinAPI::ReadUtcDate(last_login);
  return then && now - *then < 5 * 60;
}

std::string RoomScene(std::string_view room) {
  // Scene, room number, nickname and region; the scene's own name may hold "_".
  size_t end = room.size();
  for (int part = 0; part < 3; ++part) {
    end = room.rfind('_', end - 1);
    if (end == room.npos || end == 0) return "";
  }
  return std::string(room.substr(0, end));
}

}  // namespace zav
