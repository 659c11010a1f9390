#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/event.h"
#include "services/rooms/room_protocol.h"
#include "services/wire/packet.h"

namespace zav {

namespace wire {
class Link;
}  // namespace wire

using RemoteValue = std::variant<int, std::string, std::monostate>;  // The last for "none".

struct RemoteCall {
  std::string name;
  std::vector<RemoteValue> arguments;
  int sender = 0;  // Stamped by the service, or by the client for its own copy.
  int object = 0;  // The networked object that it concerns; 0 for none.
};

// A text or an int32.
using PlayerValue = std::variant<std::string, int>;

struct RoomPlayer {
  int actor = 0;
  std::string nickname;  // As the service knows it: the account's.
  std::map<std::string, PlayerValue> properties;
};

// A row of the lobby.
struct RoomListing {
  std::string name;
  int players = 0;
  int most_players = 0;
  std::map<std::string, std::string> properties;  // Only those that the room lists.
};

struct FriendWhereabouts {
  std::string user_id;
  bool online = false;
  std::string room;
};

struct RoomOptions {
  int most_players = 6;
  bool open = true;
  bool visible = true;              // Shown in the lobby. Its exact name joins it either way.
  std::vector<std::string> listed;  // The keys that the lobby shows, in this order.
};

// The client of the room service. In its offline mode a room holds this player alone and nothing goes out;
// otherwise it speaks to the service at the setting room_service_address, or to the game's own.
class RoomClient : public System {
 public:
  using Properties = std::map<std::string, std::string>;
  // Who connects: the account's id and token, and the real-time user id.
  struct Credentials {
    std::string user_id;
    int account_id = 0;
    std::string token;
  };

  static constexpr int kNameTaken = rooms::kNameTaken;  // The code of a failed creation.

  explicit RoomClient(World& world);
  ~RoomClient() override;

  bool offline_mode = false;
  bool automatic_scene_sync = true;
  bool dispatching = true;  // While it is off, the events below are held back, in order.
  // Raises now, while dispatching, what was held back; each frame does so at its start.
  void DeliverHeld();
  Credentials credentials;
  int added_lag_ms = 0;  // Every packet that arrives waits this long first.

  // With the region "" the service picks one.
  void Connect(const std::string& region = "");
  void Disconnect();
  bool connected() const { return connected_; }
  // Not connected, and not on the way there.
  bool idle() const { return !connected_ && !connecting_; }
  const std::string& region() const { return region_; }
  // Milliseconds of the last echo; 0 while disconnected, at least 1 while connected.
  int ping() const;

  void JoinLobby();
  bool in_lobby() const { return in_lobby_; }
  const std::vector<RoomListing>& rooms() const { return rooms_; }

  // False if it is not connected, or is in a room already.
  bool CreateRoom(std::string name, Properties properties, const RoomOptions& options = {});
  bool JoinRoom(const std::string& name);
  bool JoinRandomRoom();
  void LeaveRoom();
  bool in_room() const { return in_room_; }
  const std::string& room_name() const { return room_name_; }
  std::string RoomProperty(const std::string& key) const;
  // False outside a room.
  bool SetRoomProperties(const Properties& properties);
  // -1 outside a room.
  int local_actor() const { return in_room_ ? actor_ : -1; }
  int master() const { return master_; }
  // In join order, this player among them.
  const std::vector<RoomPlayer>& players() const { return players_; }
  const RoomPlayer* Player(int actor) const;
  void SetLocalPlayer(const std::string& nickname, const std::map<std::string, PlayerValue>& properties);

  // To everyone in the room. The sender's own copy is delivered at once.
  void CallAll(RemoteCall call);
  void CallActor(int actor, RemoteCall call);
  // To whoever owns the call's object.
  void CallOwner(RemoteCall call);

  // An object that every client of the room has, made from the template at this path.
  Object& Instantiate(const std::string& path, Vec3 position, const Quat& rotation);
  void Destroy(Object& object);
  // Whether this client moves the object. A plain object, or any in the offline mode, is this client's.
  bool Owns(const Object& object) const;
  int OwnerOf(const Object& object) const;
  // 0 for a plain object.
  int IdOf(const Object& object) const;
  // Which paths a peer may have made here. Unset, none may.
  std::function<bool(const std::string& path)> may_create;
  // The owner's word on one of its objects: position, rotation, velocity and what else it sends.
  void SendTick(const Object& object, std::vector<float> motion, const std::string& block);

  void FindFriends(const std::vector<std::string>& user_ids);

  // Waits until what was asked of the service has been answered, or the connection asked for has come, but
  // never past this long after the asking. A clock that runs ahead of the wall's then never outruns an
  // answer; an added lag still passes after it.
  void WaitForReplies(float real_seconds);

  Event<> on_connected, on_joined_room, on_left_room, on_room_list;
  Event<const std::string&> on_disconnected;                                               // Why.
  Event<int, const std::string&> on_create_failed, on_join_failed, on_random_join_failed;  // Code, text.
  Event<const RoomPlayer&> on_player_entered, on_player_left;
  Event<const Properties&> on_room_properties_changed;
  Event<const RemoteCall&> on_call;
  Event<Object&, const std::vector<float>&, const std::string&> on_tick;  // Motion and block.
  Event<const std::vector<FriendWhereabouts>&> on_friends;

  void BeginFrame() override;

 private:
  struct Arrival {  // Held until the added lag has passed.
    std::chrono::steady_clock::time_point due;
    wire::Packet packet;
  };
  // A link that has said goodbye, kept until the service has taken it in.
  struct Closing {
    std::unique_ptr<wire::Link> link;
    std::chrono::steady_clock::time_point until;
  };
  struct NetObject {
    Ref<Object> object;
    int owner = 0;
  };

  void Hold(std::function<void()> event);
  void Send(const wire::Packet& packet, bool reliable = true);
  void ServiceLink();
  // Takes in what has come, within `milliseconds`; true for a connection that came or went.
  bool Receive(int milliseconds);
  bool AnswerHasArrived() const;
  void Ask(const wire::Packet& packet);
  void ServiceClosing();
  void Handle(const wire::Packet& packet);
  void Handled(const wire::Packet& packet);
  void OnJoined(const wire::Packet& packet);
  void MakePeerObject(int id, int owner, const std::string& path, Vec3 position, Quat rotation);
  void Forget(int id);
  void Reset();
  std::string ServiceAddress();

  World& world_;
  std::unique_ptr<wire::Link> link_;
  uint32_t peer_ = 0;
  bool connecting_ = false;
  bool connected_ = false;
  bool in_lobby_ = false;
  bool in_room_ = false;
  std::string asked_region_;
  std::string region_;
  std::string room_name_;
  Properties properties_;
  int actor_ = 1;
  int master_ = 1;
  int last_object_ = 0;
  std::vector<RoomPlayer> players_;
  std::vector<RoomListing> rooms_;
  std::map<int, NetObject> objects_;
  std::deque<std::function<void()>> held_;
  std::deque<Arrival> arriving_;
  std::vector<Closing> closing_;
  int awaited_ = 0;                                      // Requests that the service has yet to answer.
  std::chrono::steady_clock::time_point awaited_since_;  // When the oldest of them went out.
  std::chrono::steady_clock::time_point next_ping_;
  int ping_ms_ = 0;
  int previous_service_ms_ = 0, last_service_ms_ = 0;  // When the link was looked at, on the clock of pings.
};

}  // namespace zav
