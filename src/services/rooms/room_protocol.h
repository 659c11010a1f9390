#pragma once

#include <cstdint>

// The packets of the room service, by kind. docs/rooms_wire.md gives each one's values.
namespace zav::rooms {

enum Kind : uint8_t {
  // From a client.
  kHello = 1,
  kPing = 2,
  kJoinLobby = 3,
  kLeaveLobby = 4,
  kCreateRoom = 5,
  kJoinRoom = 6,
  kJoinRandom = 7,
  kLeaveRoom = 8,
  kSetPlayer = 9,
  kSetRoomProperties = 10,
  kCall = 11,
  kCreateObject = 12,
  kDestroyObject = 13,
  kTick = 14,
  kFindFriends = 15,
  // From the service.
  kWelcome = 101,
  kRefused = 102,
  kPong = 103,
  kLobby = 104,
  kJoined = 105,
  kFailed = 106,
  kLeft = 107,
  kEntered = 108,
  kGone = 109,
  kPlayerChanged = 110,
  kRoomChanged = 111,
  kCalled = 112,
  kObjectCreated = 113,
  kObjectDestroyed = 114,
  kTicked = 115,
  kFriends = 116,
};

// Why a connection is refused.
enum Refusal : int32_t {
  kWrongVersion = 1,
  kUnknownApp = 2,
  kBadToken = 3,
  kNotYourUserId = 4,
  kBanned = 5,
  kUnknownRegion = 6,
};

// Why a room operation failed.
enum Failure : int32_t {
  kNameTaken = 1,
  kRoomMissing = 2,
  kRoomFull = 3,
  kRoomClosed = 4,
  kNoRandomRoom = 5,
  kNotAllowed = 6,  // Already in a room, or not in one; a request that breaks the limits.
};

// Whom a remote call goes to.
enum Target : int32_t { kToAll = 0, kToActor = 1, kToOwner = 2 };

inline constexpr int kMostPlayers = 16;
inline constexpr int kMostProperties = 16;
inline constexpr int kMostObjectsEach = 4;
inline constexpr int kMostFriends = 256;
inline constexpr int kMostRooms = 1000;
inline constexpr int kLongestRoomName = 100;
inline constexpr const char* kObjectFolder = "BikePrefabs/";
inline constexpr int kIdsEach = 1000;  // Actor n numbers its objects from n * 1000 + 1.

}  // namespace zav::rooms
