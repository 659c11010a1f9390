#pragma once

#include <cstdint>

// The packets of the chat service, by kind. docs/rooms_wire.md gives each one's values.
namespace zav::chat {

enum Kind : uint8_t {
  // From a client.
  kHello = 1,
  kSubscribe = 2,
  kUnsubscribe = 3,
  kPublish = 4,
  kPrivate = 5,
  kAddFriends = 6,
  kRemoveFriends = 7,
  kSetStatus = 8,
  // From the service.
  kWelcome = 101,
  kRefused = 102,
  kSubscribed = 103,
  kUnsubscribed = 104,
  kMessage = 105,
  kPrivateMessage = 106,
  kStatus = 107,
};

enum Refusal : int32_t { kWrongVersion = 1, kUnknownApp = 2, kBadToken = 3, kBanned = 4, kNameTaken = 5 };

inline constexpr int kHistory = 100;  // Lines a channel keeps.
inline constexpr int kMostChannels = 32;
inline constexpr int kMostFriends = 256;
inline constexpr int kLongestName = 100;
inline constexpr int kLongestLine = 500;
inline constexpr int kMostStatus =
    6;  // 0 offline, 1 invisible, 2 online, 3 away, 4 busy, 5 looking, 6 playing.

}  // namespace zav::chat
