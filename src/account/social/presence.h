#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zav {

class Object;

// How long ago a last login was, as the friends screen and profiles say it: "Just now", "3 minutes",
// "1 hour"..., each followed by `suffix`; "Unknown" for a text that is no date. Dates are UTC. Given an
// object below a canvas, the words are in the player's language (the table knows "{0} minutes ago").
std::string GetTimeAgo(std::string_view last_login, int64_t now, std::string_view suffix = "",
                       const Object* language = nullptr);
// Online: a last login less than five minutes ago.
bool IsOnline(std::string_view last_login, int64_t now);
// The riding scene that a room's name names.
std::string RoomScene(std::string_view room);
// The translation of an English pattern such as "({0}) Friends" for the canvas above `at`, filled.
std::string SayWith(const Object& at, const std::string& pattern, const std::string& value);

}  // namespace zav
