#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

// How long ago a last login was, as the friends screen and profiles say it: "Just now", "3 minutes",
// "1 hour"..., each followed by `suffix`; "Unknown" for a text that is no date. Dates are UTC.
std::string GetTimeAgo(std::string_view last_login, int64_t now, std::string_view suffix = "");
// Online: a last login less than five minutes ago.
bool IsOnline(std::string_view last_login, int64_t now);
// The riding scene that a room's name names.
std::string RoomScene(std::string_view room);

}  // namespace zav
