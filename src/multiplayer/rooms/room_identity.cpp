/*
 * Builds and takes apart the texts that name a room, and hands the player's identity to the room
 * client. ComposeRoomName joins its fields with "_" and FromRoomName counts them from the right,
 * so a scene may itself contain "_" while the three fields after it may not. NicknameForRoomName
 * keeps the nickname to that rule.
 */
#include "multiplayer/rooms/room_identity.h"

#include "account/service/web_client.h"
#include "multiplayer/rooms/safe_string.h"
#include "platform/log/log.h"
#include "platform/net/room_client.h"
#include "platform/storage/digests.h"

namespace zav {

RoomInfoData RoomInfoData::FromRoomName(const std::string& roomName) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = roomName.find('_', start);
    parts.push_back(roomName.substr(start, end == roomName.npos ? roomName.npos : end - start));
    if (end == roomName.npos) break;
    start = end + 1;
  }
  if (parts.size() <= 3) {
    LogWarning("Room name format is invalid: {}", roomName);
    return {};
  }
  RoomInfoData data{
      .roomId = parts[parts.size() - 3], .nickname = parts[parts.size() - 2], .region = parts.back()};
  // All parts before the last three belong to the scene, with the "_" between them put back:
  // "Motocross_3_12_Ann_eu" has five parts, and the first two give "Motocross_3".
  for (size_t i = 0; i + 3 < parts.size(); ++i) data.sceneName += (i ? "_" : "") + parts[i];
  return data;
}

namespace RoomIdentity {

std::string CalculateMD5Hash(const std::string& input) { return Md5Hex(input); }

std::string RealTimeUserId(const MultiplayerInfo& info) {
  // The nickname is hashed too, so a renamed player gets a different id.
  return CalculateMD5Hash(info.user_id + info.user_nickname);
}

std::string NicknameForRoomName(const std::string& nickname) {
  std::string written = SafeString::Sanitize(nickname, 100);
  // Must follow Sanitize, which itself writes "_" for characters it rejects; done earlier, those
  // would be read as separators.
  std::ranges::replace(written, '_', '-');
  return written;
}

std::string ComposeRoomName(const std::string& scene, int number, const std::string& nickname,
                            const std::string& region) {
  const std::string joined =
      scene + "_" + std::to_string(number) + "_" + NicknameForRoomName(nickname) + "_" + region;
  LogInfo("Room: {}", joined);
  std::string name = SafeString::Sanitize(joined, 100);
  LogInfo("Room Sanitized: {}", name);
  return name;
}

void PrepareCredentials(World& world, const MultiplayerInfo& info) {
  RoomClient& room = world.Use<RoomClient>();
  // An id text that does not start with a number gives account 0, since atoi reports no error.
  room.credentials = {.user_id = RealTimeUserId(info),
                      .account_id = std::atoi(info.user_id.c_str()),
                      .token = KestrinAPI::SavedToken(world)};
}

void PublishPlayer(RoomClient& room, const MultiplayerInfo& info) {
  room.SetLocalPlayer(info.user_nickname, {{"play_id", info.user_id}, {"play_picture", info.user_avatar}});
}

}  // namespace RoomIdentity

}  // namespace zav
