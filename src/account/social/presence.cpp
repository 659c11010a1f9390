/*
 * Turns login dates and room names into the short texts that the social screens show. Nothing is
 * stored here: the caller passes the current time in seconds, and a date that can't be read gives
 * "Unknown" or counts as offline.
 */
#include "account/social/presence.h"

#include <fmt/format.h>

#include "account/service/dates.h"
#include "shell/language/ui_language_ref.h"

namespace zav {

std::string GetTimeAgo(std::string_view last_login, int64_t now, std::string_view suffix,
                       const Object* language) {
  const auto word = [&](const std::string& english) {
    return language ? Translated(*language, english) : english;
  };
  const std::optional<int64_t> then = KestrinAPI::ReadUtcDate(last_login);
  if (!then) return word("Unknown");
  const int64_t seconds = now - *then;
  // A login dated after `now` gives a negative difference and also lands here.
  if (seconds < 60) return word("Just now");
  const auto say = [&](int64_t count, const char* unit) {
    // The number goes in after translation, so the table needs one entry per pattern and not one
    // per count. For 7200 seconds and " ago", "{0} hours ago" is looked up and becomes "2 hours
    // ago".
    const std::string pattern = fmt::format("{{0}} {}{}{}", unit, count == 1 ? "" : "s", suffix);
    std::string said = word(pattern);
    if (const size_t place = said.find("{0}"); place != said.npos)
      said.replace(place, 3, std::to_string(count));
    return said;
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
    // Stopping at 0 also keeps `end - 1` from wrapping round. "Old_Mill_7_Ann_eu" is cut three
    // times from the right and leaves "Old_Mill".
    if (end == room.npos || end == 0) return "";
  }
  return std::string(room.substr(0, end));
}

std::string SayWith(const Object& at, const std::string& pattern, const std::string& value) {
  std::string said = Translated(at, pattern);
  if (const size_t place = said.find("{0}"); place != said.npos) said.replace(place, 3, value);
  return said;
}

}  // namespace zav
