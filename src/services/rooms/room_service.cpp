/*
 * Runs game rooms, grouped by region, for the clients connected to the link service. Each packet
 * goes from OnPacket to a short-lived Rules object, which reads it, changes the shared State and
 * sends the replies. A client must first be welcomed by a hello; after that it can watch the lobby
 * and be in one room at a time. Requests that cannot be met are answered with kFailed, while
 * unreadable or forbidden packets earn a strike. When a room's members or properties change, its
 * members hear of it and the region's lobby gets a new list. A lost connection goes through the
 * same steps as leaving.
 */
#include "services/rooms/room_service.h"

#include <algorithm>
#include <map>
#include <set>

#include <openssl/evp.h>

#include "platform/log/log.h"
#include "services/account_lookup.h"
#include "services/rooms/properties.h"
#include "services/rooms/room_protocol.h"

namespace zav {

using namespace rooms;
using wire::Packet;
using wire::Reader;
using wire::Value;

namespace {

// Must be one of kRegions, or a hello with an empty region would be refused.
constexpr const char* kDefaultRegion = "eu";
const std::set<std::string> kRegions = {"eu", "asia", "us"};
constexpr size_t kLongestPath = 96;

// The id under which friends find each other: the MD5 of the account id's text and the nickname, in hex.
std::string RealTimeUserId(const AccountLookup::Identity& who) {
  // Account 12 with the nickname "Ann" is hashed as "12Ann" and gives 32 lowercase hex digits. A
  // new nickname therefore means a new id.
  const std::string text = std::to_string(who.user_id) + who.nickname;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

// Only these two standings keep a player out; any other text passes.
bool MayPlayOnline(const AccountLookup::Identity& who) {
  return who.standing != "banned_online" && who.standing != "banned_full";
}

}  // namespace

// All that the rules share. A room lists its players by peer id, and a player names its room by
// region and name, so the two sides must change together: Enter and LeaveRoom see to that.
struct RoomService::State {
  struct Player {
    bool welcomed = false;
    std::string region;
    std::string user_id;  // The real-time one.
    int64_t account = 0;
    std::string nickname;
    Properties properties;
    std::string room;  // Empty outside a room.
    // 0 outside a room; the numbers in a room start at 1.
    int actor = 0;
    bool in_lobby = false;
  };
  struct NetObject {
    int owner = 0;
    std::string path;
    // Holds seven floats from CreateObject on; Tick replaces them by index and relies on that
    // size.
    std::vector<Value> pose;
  };
  struct Room {
    std::string name;
    int most_players = 6;
    bool open = true;
    bool visible = true;
    Properties properties;
    // Keys of the properties that the lobby is shown.
    std::vector<std::string> listed;
    std::vector<PeerId> players;  // In join order.
    // Never goes back, so a player who leaves and returns gets a new number, and with it a new
    // range of object ids.
    int next_actor = 1;
    // An actor number, not a peer id.
    int master = 0;
    std::map<int, NetObject> objects;
  };

  Options options;
  AccountLookup& accounts;
  std::map<PeerId, Player> players;
  std::map<std::string, std::map<std::string, Room>> regions;  // Region, then room name.
};

RoomService::RoomService(const Options& options, AccountLookup& accounts)
    : LinkService("room service", options.host, options.port, 4000),
      state_(new State{.options = options, .accounts = accounts}) {
  // Started last, when `state_` is ready for the first packet.
  Start();
}

// Stopped here and not left to the base class, whose destructor runs only after `state_` is gone.
RoomService::~RoomService() { Stop(); }

// The service's rule for each kind of packet.
class RoomService::Rules {
 public:
  using Player = State::Player;
  using Room = State::Room;

  Rules(RoomService& service) : service_(service), state_(*service.state_) {}

  void Handle(PeerId peer, const Packet& packet) {
    // A peer's first packet creates its entry, which is not yet welcomed.
    Player& player = state_.players[peer];
    Reader in(packet);
    // Until the welcome only a hello is let through. Afterwards a second hello falls to the
    // default case below and is dropped.
    if (!player.welcomed)
      return packet.kind == kHello ? Hello(peer, player, in) : Drop(peer, "a packet before hello");
    switch (packet.kind) {
      case kPing: return Pong(peer, in);
      case kJoinLobby: return JoinLobby(peer, player);
      case kLeaveLobby: player.in_lobby = false; return;
      case kCreateRoom: return CreateRoom(peer, player, in);
      case kJoinRoom: return JoinRoom(peer, player, in);
      case kJoinRandom: return JoinRandom(peer, player);
      case kLeaveRoom: return LeaveRoom(peer, player, true);
      case kSetPlayer: return SetPlayer(peer, player, in);
      case kSetRoomProperties: return SetRoomProperties(peer, player, in);
      case kCall: return Call(peer, player, in);
      case kCreateObject: return CreateObject(peer, player, in);
      case kDestroyObject: return DestroyObject(peer, player, in);
      case kTick: return Tick(peer, player, in);
      case kFindFriends: return FindFriends(peer, player, in);
      default: return Drop(peer, "an unknown kind of packet");
    }
  }

  void Gone(PeerId peer) {
    const auto found = state_.players.find(peer);
    if (found == state_.players.end()) return;
    // Leaves without an answer, as the peer is no longer there to get one. This has to come before
    // the erase, because LeaveRoom still uses the player's room and actor number.
    LeaveRoom(peer, found->second, false);
    state_.players.erase(found);
  }

 private:
  // Connect: version, app id, region, real-time user id, account id, token.
  void Hello(PeerId peer, Player& player, Reader& in) {
    const int32_t version = in.Int();
    // The declarations are evaluated from left to right, which is the order of the values in the
    // packet, so they cannot be rearranged.
    const std::string app = in.Text(), region = in.Text(), user_id = in.Text();
    const int32_t account = in.Int();
    const std::string token = in.Text();
    if (!in.ok()) return Drop(peer, "a hello that does not read");
    if (version != wire::kProtocolVersion)
      return Refuse(peer, kWrongVersion, "This game is too old or too new.");
    if (app != state_.options.app_id) return Refuse(peer, kUnknownApp, "Unknown application.");
    // The welcome carries the region chosen here, so a client that sent none learns that it is in
    // "eu".
    const std::string place = region.empty() ? kDefaultRegion : region;
    if (!kRegions.contains(place)) return Refuse(peer, kUnknownRegion, "Unknown region.");
    const std::optional<AccountLookup::Identity> who = state_.accounts.FromToken(token);
    if (!who) return Refuse(peer, kBadToken, "Please sign in again.");
    // The token decides who the player is. The account id and the real-time id sent beside it must
    // both match that identity.
    if (who->user_id != account || user_id != RealTimeUserId(*who))
      return Refuse(peer, kNotYourUserId, "That is not your user id.");
    if (!MayPlayOnline(*who)) return Refuse(peer, kBanned, "You are banned from online play.");
    // Replaces the whole entry, so every field not named here starts from its default.
    player = {.welcomed = true,
              .region = place,
              .user_id = user_id,
              .account = who->user_id,
              .nickname = who->nickname};
    Reply(peer, {kWelcome, {place}}, true);
  }

  // The reason is sent before the connection is cut. The player stays unwelcomed, so no packet
  // other than a hello would be handled for it.
  void Refuse(PeerId peer, Refusal why, const std::string& text) {
    LogInfo("room service: refused client {}: {}", peer, text);
    Reply(peer, {kRefused, {static_cast<int32_t>(why), text}}, true);
    CutOff(peer);
  }

  void Pong(PeerId peer, Reader& in) {
    const int32_t stamp = in.Int();
    if (!in.ok()) return Drop(peer, "a ping without its stamp");
    Reply(peer, {kPong, {stamp}}, true);
  }

  // Names are unique within a region only: "Quarry" can exist in "eu" and in "us" at once.
  std::map<std::string, Room>& RoomsOf(const Player& player) { return state_.regions[player.region]; }

  // Null outside a room. The pointer stays good while other rooms come and go, since a map does
  // not move its elements, but not once this room is erased.
  Room* RoomOf(const Player& player) {
    if (player.room.empty()) return nullptr;
    auto& rooms = RoomsOf(player);
    const auto found = rooms.find(player.room);
    return found == rooms.end() ? nullptr : &found->second;
  }

  void JoinLobby(PeerId peer, Player& player) {
    player.in_lobby = true;
    Reply(peer, LobbyPacket(player.region), true);
  }

  Packet LobbyPacket(const std::string& region) {
    Packet packet{kLobby, {}};
    // Gathered first because their count goes before the rooms in the packet. Full and closed
    // rooms are shown too; only invisible ones are left out.
    std::vector<const Room*> shown;
    for (const auto& [name, room] : state_.regions[region])
      if (room.visible) shown.push_back(&room);
    packet.values.push_back(static_cast<int32_t>(shown.size()));
    for (const Room* room : shown) {
      // A room "Quarry" with 2 of 6 players and one listed property "map" = "a" becomes "Quarry",
      // 2, 6, 1, "map", "a".
      packet.values.insert(packet.values.end(), {room->name, static_cast<int32_t>(room->players.size()),
                                                 static_cast<int32_t>(room->most_players)});
      Properties listed;
      for (const std::string& key : room->listed) {
        // A listed key that has no property at the moment is skipped, so the count that
        // WriteProperties puts in front stays right.
        const auto found = std::ranges::find(room->properties, key, &Properties::value_type::first);
        if (found != room->properties.end()) listed.push_back(*found);
      }
      WriteProperties(packet.values, listed);
    }
    return packet;
  }

  // Each change of a room is told to the lobby of its region.
  void TellLobby(const std::string& region) {
    const Packet packet = LobbyPacket(region);
    for (const auto& [peer, player] : state_.players)
      if (player.in_lobby && player.region == region) Reply(peer, packet, true);
  }

  // For a readable request that cannot be met. The operation's kind tells the client which request
  // failed, and unlike Drop this brings no strike.
  void Fail(PeerId peer, Kind operation, Failure code, const std::string& text) {
    Reply(peer, {kFailed, {static_cast<int32_t>(operation), static_cast<int32_t>(code), text}}, true);
  }

  // Name, most players, open, visible, properties, the count of listed keys and the keys.
  void CreateRoom(PeerId peer, Player& player, Reader& in) {
    std::string name = in.Text();
    const int32_t most = in.Int();
    const bool open = in.Int() != 0, visible = in.Int() != 0;
    Properties properties = ReadProperties(in, kMostProperties);
    std::vector<std::string> listed;
    for (int i = in.Count(kMostProperties); i > 0 && in.ok(); --i) listed.push_back(in.Text());
    // Checked before anything is changed. The name's length counts in bytes, and `most` may be 1
    // to 16.
    if (!in.ok() || name.empty() || name.size() > kLongestRoomName || most < 1 || most > kMostPlayers)
      return Drop(peer, "a room that breaks the limits");
    if (!player.room.empty()) return Fail(peer, kCreateRoom, kNotAllowed, "You are in a room already.");
    auto& rooms = RoomsOf(player);
    if (rooms.contains(name))
      return Fail(peer, kCreateRoom, kNameTaken, "A room of that name exists already.");
    // The limit holds for each region by itself: with 1000 rooms there, the next one is refused.
    if (rooms.size() >= kMostRooms) return Fail(peer, kCreateRoom, kNotAllowed, "There are too many rooms.");
    // The index creates the room. Merging into its empty list, instead of copying, leaves out
    // values of none and settles repeated keys.
    Merge(rooms[name].properties, properties);
    Room& room = rooms[name];
    // Moved only after its last use as the key. The room's name must equal its key, since RoomOf
    // finds the room and LeaveRoom erases it by that name.
    room.name = std::move(name);
    room.most_players = most;
    room.open = open;
    room.visible = visible;
    room.listed = std::move(listed);
    // The creator enters like any other player, and becomes actor 1 and the master because the
    // room is empty.
    Enter(peer, player, room);
  }

  void JoinRoom(PeerId peer, Player& player, Reader& in) {
    const std::string name = in.Text();
    if (!in.ok()) return Drop(peer, "a join without a name");
    if (!player.room.empty()) return Fail(peer, kJoinRoom, kNotAllowed, "You are in a room already.");
    auto& rooms = RoomsOf(player);
    const auto found = rooms.find(name);
    if (found == rooms.end()) return Fail(peer, kJoinRoom, kRoomMissing, "There is no such room.");
    Room& room = found->second;
    // Visibility is not asked for: an invisible room can be joined by whoever knows its name. A
    // room both closed and full is reported as closed.
    if (!room.open) return Fail(peer, kJoinRoom, kRoomClosed, "The room is closed.");
    if (static_cast<int>(room.players.size()) >= room.most_players)
      return Fail(peer, kJoinRoom, kRoomFull, "The room is full.");
    Enter(peer, player, room);
  }

  void JoinRandom(PeerId peer, Player& player) {
    if (!player.room.empty()) return Fail(peer, kJoinRandom, kNotAllowed, "You are in a room already.");
    // Takes the first fitting room in the order of names, so the same rooms give the same choice.
    for (auto& [name, room] : RoomsOf(player)) {
      if (room.open && room.visible && static_cast<int>(room.players.size()) < room.most_players)
        return Enter(peer, player, room);
    }
    Fail(peer, kJoinRandom, kNoRandomRoom, "There is no room to join.");
  }

  // Expects a player outside any room and a room with a free place; the callers check both.
  void Enter(PeerId peer, Player& player, Room& room) {
    player.room = room.name;
    player.actor = room.next_actor++;
    player.in_lobby = false;
    if (room.players.empty()) room.master = player.actor;
    // Sent before the newcomer joins the list, so only the others get kEntered.
    for (const PeerId other : room.players) Reply(other, PlayerPacket(kEntered, player), true);
    room.players.push_back(peer);
    // Comes after the newcomer is listed, so the packet's player count and list include it, in
    // last place.
    Reply(peer, JoinedPacket(player, room), true);
    TellLobby(player.region);
  }

  Packet PlayerPacket(Kind kind, const Player& player) {
    Packet packet{kind, {static_cast<int32_t>(player.actor), player.nickname}};
    WriteProperties(packet.values, player.properties);
    return packet;
  }

  // The actor, the master, the room's name, its players, its properties and its living objects.
  Packet JoinedPacket(const Player& player, const Room& room) {
    Packet packet{kJoined,
                  {static_cast<int32_t>(player.actor), static_cast<int32_t>(room.master), room.name,
                   static_cast<int32_t>(room.players.size())}};
    for (const PeerId other : room.players) {
      const Player& them = state_.players[other];
      packet.values.insert(packet.values.end(), {static_cast<int32_t>(them.actor), them.nickname});
      WriteProperties(packet.values, them.properties);
    }
    WriteProperties(packet.values, room.properties);
    packet.values.push_back(static_cast<int32_t>(room.objects.size()));
    for (const auto& [id, object] : room.objects) {
      // The pose follows without a count, as it has seven values for every object.
      packet.values.insert(packet.values.end(),
                           {static_cast<int32_t>(id), static_cast<int32_t>(object.owner), object.path});
      packet.values.insert(packet.values.end(), object.pose.begin(), object.pose.end());
    }
    return packet;
  }

  // `answer` is true for a client's own request and false for a lost connection, which gets
  // neither kLeft nor kFailed.
  void LeaveRoom(PeerId peer, Player& player, bool answer) {
    Room* room = RoomOf(player);
    if (!room) {
      if (answer) Fail(peer, kLeaveRoom, kNotAllowed, "You are in no room.");
      return;
    }
    // Done first, so that the loops below reach only those who stay.
    std::erase(room->players, peer);
    // The ids are collected before erasing, since erasing inside the loop would invalidate its
    // iterator. They are needed again for the packets.
    std::vector<int> gone_objects;
    for (const auto& [id, object] : room->objects)
      if (object.owner == player.actor) gone_objects.push_back(id);
    for (const int id : gone_objects) room->objects.erase(id);
    // The longest present player takes over: if actors 1, 2 and 4 are in the room and master 1
    // leaves, 2 becomes the master.
    if (room->master == player.actor && !room->players.empty())
      room->master = state_.players[room->players[0]].actor;
    // The others hear of the lost objects first, then of the player, together with the master that
    // now holds.
    for (const PeerId other : room->players) {
      for (const int id : gone_objects) Reply(other, {kObjectDestroyed, {static_cast<int32_t>(id)}}, true);
      Reply(other, {kGone, {static_cast<int32_t>(player.actor), static_cast<int32_t>(room->master)}}, true);
    }
    // The last player out ends the room with its properties and its numbering. `room` points to
    // nothing after this line.
    if (room->players.empty()) RoomsOf(player).erase(room->name);
    player.room.clear();
    // Cleared only now, because the steps above still look up and report the old number.
    player.actor = 0;
    if (answer) Reply(peer, {kLeft, {}}, true);
    TellLobby(player.region);
  }

  // The service keeps the account's nickname: a player cannot take another's name.
  void SetPlayer(PeerId peer, Player& player, Reader& in) {
    in.Text();  // The nickname that the client believes in.
    const Properties changes = ReadProperties(in, kMostProperties);
    if (!in.ok()) return Drop(peer, "player properties that do not read");
    Merge(player.properties, changes);
    // The cut comes after the merge, as removals can make space. With 15 properties held and 3 new
    // ones there are 18, and the last 2 are dropped.
    if (player.properties.size() > kMostProperties) player.properties.resize(kMostProperties);
    // The sender gets the packet too. It carries the full set of properties, not just the changes.
    if (Room* room = RoomOf(player))
      for (const PeerId other : room->players) Reply(other, PlayerPacket(kPlayerChanged, player), true);
  }

  void SetRoomProperties(PeerId peer, Player& player, Reader& in) {
    const Properties changes = ReadProperties(in, kMostProperties);
    if (!in.ok()) return Drop(peer, "room properties that do not read");
    Room* room = RoomOf(player);
    if (!room) return Fail(peer, kSetRoomProperties, kNotAllowed, "You are in no room.");
    // Any member may change them, not the master alone.
    Merge(room->properties, changes);
    if (room->properties.size() > kMostProperties) room->properties.resize(kMostProperties);
    Packet packet{kRoomChanged, {}};
    // Only the changes are sent, with none for a removed key, so members have to merge them into
    // what they hold.
    WriteProperties(packet.values, changes);
    for (const PeerId other : room->players) Reply(other, packet, true);
    TellLobby(player.region);
  }

  // Gives 0 for an absent actor, which the callers test as false.
  PeerId PeerOfActor(const Room& room, int actor) {
    for (const PeerId other : room.players)
      if (state_.players[other].actor == actor) return other;
    return 0;
  }

  // Target, the actor or the object it is for, the object it concerns, the name and its arguments.
  void Call(PeerId peer, Player& player, Reader& in) {
    // `whom` is an actor number for kToActor and an object id for kToOwner; kToAll ignores it.
    const int32_t target = in.Int(), whom = in.Int(), object = in.Int();
    const std::string name = in.Text();
    std::vector<Value> arguments = in.Rest();
    Room* room = RoomOf(player);
    // Being outside a room counts as a forbidden packet here, where LeaveRoom and
    // SetRoomProperties answer with kFailed.
    if (!in.ok() || name.empty() || !room) return Drop(peer, "a call that does not read, or outside a room");
    Packet packet{kCalled, {static_cast<int32_t>(player.actor), object, name}};
    packet.values.insert(packet.values.end(), arguments.begin(), arguments.end());
    if (target == kToAll) {  // The sender has had its own copy.
      for (const PeerId other : room->players)
        if (other != peer) Reply(other, packet, true);
    } else if (target == kToActor) {
      // Unlike a call to all, an aimed call can come back to its sender, if that is the actor or
      // the owner meant.
      if (const PeerId to = PeerOfActor(*room, whom)) return Reply(to, packet, true);
      Drop(peer, "a call for an absent actor");
    } else if (target == kToOwner) {
      const auto found = room->objects.find(whom);
      if (found == room->objects.end()) return Drop(peer, "a call for an absent object");
      // LeaveRoom removes a leaving player's objects, so a listed object has its owner in the
      // room.
      if (const PeerId to = PeerOfActor(*room, found->second.owner)) Reply(to, packet, true);
    } else {
      Drop(peer, "a call for nobody");
    }
  }

  // The id, the path and the pose: position x, y, z and rotation x, y, z, w.
  void CreateObject(PeerId peer, Player& player, Reader& in) {
    const int32_t id = in.Int();
    const std::string path = in.Text();
    std::vector<Value> pose;
    for (int i = 0; i < 7; ++i) pose.push_back(in.Float());
    Room* room = RoomOf(player);
    if (!in.ok() || !room) return Drop(peer, "an object that does not read, or outside a room");
    // Actor 3 may use 3001 to 3999; both ends are excluded. Ranges of different actors do not
    // meet, so clients can pick ids without asking.
    const bool own_id = id > player.actor * kIdsEach && id < (player.actor + 1) * kIdsEach;
    // One plain name inside the folder: "BikePrefabs/Red" passes, "BikePrefabs/a/b" does not. The
    // search for a slash starts behind the folder's own.
    const bool plain_path = path.starts_with(kObjectFolder) && path.size() <= kLongestPath &&
                            path.find("..") == path.npos && path.find('\\') == path.npos &&
                            path.find('/', std::string_view(kObjectFolder).size()) == path.npos;
    const int owned = static_cast<int>(std::ranges::count_if(
        room->objects, [&](const auto& entry) { return entry.second.owner == player.actor; }));
    // An id in use is refused, not replaced, and a player who owns 4 objects must destroy one
    // before making another.
    if (!own_id || !plain_path || room->objects.contains(id) || owned >= kMostObjectsEach)
      return Drop(peer, "an object that it may not make");
    room->objects[id] = {player.actor, path, pose};
    Packet packet{kObjectCreated, {id, static_cast<int32_t>(player.actor), path}};
    packet.values.insert(packet.values.end(), pose.begin(), pose.end());
    // The sender is left out, as it named the object itself.
    for (const PeerId other : room->players)
      if (other != peer) Reply(other, packet, true);
  }

  void DestroyObject(PeerId peer, Player& player, Reader& in) {
    const int32_t id = in.Int();
    Room* room = RoomOf(player);
    // Without a room there is no map to search, so an empty iterator fills in. It must not be
    // compared, which is why `!room` is tested before `found` below.
    const auto found = room ? room->objects.find(id) : decltype(room->objects.end()){};
    if (!in.ok() || !room || found == room->objects.end() || found->second.owner != player.actor)
      return Drop(peer, "the end of an object that is not its own");
    room->objects.erase(found);
    for (const PeerId other : room->players)
      if (other != peer) Reply(other, {kObjectDestroyed, {id}}, true);
  }

  // The object, then what its owner says of it. Only the owner ticks it.
  void Tick(PeerId peer, Player& player, Reader& in) {
    const int32_t id = in.Int();
    // May hold fewer or more values than the pose. The first seven update it where they are
    // floats, and all of them are passed on.
    std::vector<Value> state = in.Rest();
    Room* room = RoomOf(player);
    const auto found = room ? room->objects.find(id) : decltype(room->objects.end()){};
    if (!in.ok() || !room || found == room->objects.end() || found->second.owner != player.actor)
      return Drop(peer, "a tick for a foreign object");
    // A late joiner places the object where it last was.
    for (size_t i = 0; i < 7 && i < state.size(); ++i)
      if (std::holds_alternative<float>(state[i])) found->second.pose[i] = state[i];
    Packet packet{kTicked, {id, static_cast<int32_t>(player.actor)}};
    packet.values.insert(packet.values.end(), state.begin(), state.end());
    // Ticks are the one kind sent unreliably here; a later tick makes up for a lost one.
    for (const PeerId other : room->players)
      if (other != peer) Reply(other, packet, false);
  }

  // Only the asker's friends are told of: whether each is online, and in which room.
  void FindFriends(PeerId peer, Player& player, Reader& in) {
    std::vector<std::string> asked;
    for (int i = in.Count(kMostFriends); i > 0 && in.ok(); --i) asked.push_back(in.Text());
    if (!in.ok()) return Drop(peer, "a friend lookup that does not read");
    Packet packet{kFriends, {static_cast<int32_t>(asked.size())}};
    for (const std::string& user_id : asked) {
      const Player* found = nullptr;
      // The search runs to the end, so if several connections share the id, the last in peer order
      // counts.
      for (const auto& [other, them] : state_.players)
        if (them.welcomed && them.user_id == user_id) found = &them;
      // A stranger and an offline friend get the same answer, 0 and an empty room. An online
      // friend outside a room gives 1 and an empty room.
      const bool told = found && state_.accounts.AreFriends(player.account, found->account);
      // Each id asked for gets its own answer in the same order, repeated ones too, which keeps
      // the count sent in front correct.
      packet.values.insert(packet.values.end(),
                           {user_id, static_cast<int32_t>(told ? 1 : 0), told ? found->room : std::string()});
    }
    Reply(peer, packet, true);
  }

  void Reply(PeerId peer, const Packet& packet, bool reliable) { service_.Send(peer, packet, reliable); }
  void Drop(PeerId peer, const std::string& why) { service_.Strike(peer, why); }
  void CutOff(PeerId peer) { service_.CutOff(peer); }

  RoomService& service_;
  State& state_;
};

// Rules holds just two references, so making a new one for each packet loses nothing; what lasts
// is in `state_`.
void RoomService::OnPacket(PeerId peer, const Packet& packet) { Rules(*this).Handle(peer, packet); }

void RoomService::OnDisconnected(PeerId peer) { Rules(*this).Gone(peer); }

}  // namespace zav
