#pragma once

#include <string>

namespace zav {

class RoomClient;
class World;

// Who this player is to the room service, as GarageMP.multiplayer_info holds it.
struct MultiplayerInfo {
  std::string user_id;  // The account id as decimal text.
  std::string user_nickname;
  int user_avatar = 0;
};

// A room name taken apart: scene, number, host's nickname, region.
struct RoomInfoData {
  std::string sceneName;
  std::string roomId;
  std::string nickname;
  std::string region;

  // Fewer than four "_"-separated parts give an empty record, with a warning.
  static RoomInfoData FromRoomName(const std::string& roomName);
};

namespace RoomIdentity {

// Lower-case hexadecimal MD5 of the text's bytes.
std::string CalculateMD5Hash(const std::string& input);
// MD5 of the account id's text followed by the nickname.
std::string RealTimeUserId(const MultiplayerInfo& info);
// The account's nickname, written so that the room name's "_" stay separators: each "_", and each
// character that the sanitiser would replace, becomes "-".
std::string NicknameForRoomName(const std::string& nickname);
// Scene, number, nickname and region joined by "_", sanitised to 100 characters.
std::string ComposeRoomName(const std::string& scene, int number, const std::string& nickname,
                            const std::string& region);
// Readies the room client to connect as the signed-in account, with its token from the protected store.
void PrepareCredentials(World& world, const MultiplayerInfo& info);
// The nickname and the properties "play_id" and "play_picture".
void PublishPlayer(RoomClient& room, const MultiplayerInfo& info);

}  // namespace RoomIdentity

}  // namespace zav
