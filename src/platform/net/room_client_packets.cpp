// What the room client does with each packet from the service.
#include "platform/log/log.h"
#include "platform/net/room_client.h"
#include "platform/scene/template.h"
#include "services/rooms/room_protocol.h"
#include "services/wire/link.h"

namespace zav {

using namespace rooms;
using wire::Packet;
using wire::Reader;
using wire::Value;

namespace {

// Each value is read even when its kind is not kept, so that the reader stands at the next key. A
// key sent twice keeps its last value. The loop ends as soon as a read fails, and what it has by
// then is returned, so callers test in.ok() before they use the result.
std::map<std::string, PlayerValue> ReadPlayerProperties(Reader& in) {
  std::map<std::string, PlayerValue> properties;
  for (int i = in.Count(kMostProperties); i > 0 && in.ok(); --i) {
    std::string key = in.Text();
    const Value value = in.Any();
    if (const auto* text = std::get_if<std::string>(&value)) properties[key] = *text;
    if (const auto* number = std::get_if<int32_t>(&value)) properties[key] = int{*number};
  }
  return properties;
}

// Room properties are texts; anything else is left out.
RoomClient::Properties ReadRoomProperties(Reader& in) {
  RoomClient::Properties properties;
  for (int i = in.Count(kMostProperties); i > 0 && in.ok(); --i) {
    std::string key = in.Text();
    const Value value = in.Any();
    if (const auto* text = std::get_if<std::string>(&value)) properties[key] = *text;
  }
  return properties;
}

RoomPlayer ReadPlayer(Reader& in) {
  RoomPlayer player;
  player.actor = in.Int();
  player.nickname = in.Text();
  player.properties = ReadPlayerProperties(in);
  return player;
}

// The declarators run from left to right, so the floats leave the packet as x, y, z.
Vec3 ReadVec3(Reader& in) {
  const float x = in.Float(), y = in.Float(), z = in.Float();
  return {x, y, z};
}

Quat ReadQuat(Reader& in) {
  const float x = in.Float(), y = in.Float(), z = in.Float(), w = in.Float();
  return {x, y, z, w};
}

}  // namespace

// A case that returns has dealt with its packet; one that breaks ends at the warning below. Fields
// are mostly changed at once, while events go through Hold, which keeps them back in order while
// dispatching is off. Handlers can thus run later than the change that they tell of, which is why
// the lambdas carry copies of what was read.
void RoomClient::Handle(const Packet& packet) {
  Reader in(packet);
  switch (packet.kind) {
    case kWelcome:
      region_ = in.Text();
      connecting_ = false;
      connected_ = true;
      return Hold([this] { on_connected.Raise(); });
    case kRefused: {
      // The number before the text has to be taken out to reach the text.
      in.Int();
      const std::string why = in.Text();
      LogWarning("The room service refused the connection: {}", why);
      Reset();
      return Hold([this, why] { on_disconnected.Raise(why); });
    }
    // The number sent back is subtracted from the time of the previous look at the link: 1040 less
    // 1000 gives 40 ms. With a previous look at 990 it would be -10, and 0 is kept.
    case kPong:
      // The echo came after the link was last looked at, not as the frame that finds it ends: a slow frame
      // is no slow connection.
      ping_ms_ = std::max(0, previous_service_ms_ - in.Int());
      return;
    case kLobby: {
      std::vector<RoomListing> rooms;
      for (int i = in.Count(kMostRooms); i > 0 && in.ok(); --i) {
        RoomListing room{.name = in.Text()};
        room.players = in.Int();
        room.most_players = in.Int();
        room.properties = ReadRoomProperties(in);
        rooms.push_back(std::move(room));
      }
      if (!in.ok()) break;
      // rooms_ is replaced within the held event, so rooms() does not change before on_room_list
      // is due.
      return Hold([this, rooms = std::move(rooms)] {
        rooms_ = rooms;
        on_room_list.Raise();
      });
    }
    case kJoined: return OnJoined(packet);
    case kFailed: {
      const int operation = in.Int(), code = in.Int();
      const std::string text = in.Text();
      if (!in.ok()) break;
      // Whatever is neither a creation nor a random join falls to on_join_failed, so the two
      // operations that raise nothing must be sorted out before the Hold below.
      const Event<int, const std::string&>& event = operation == kCreateRoom   ? on_create_failed
                                                    : operation == kJoinRandom ? on_random_join_failed
                                                                               : on_join_failed;
      if (operation == kLeaveRoom || operation == kSetRoomProperties) return;
      // The event can be captured by reference because it is a member of this client, as is the
      // queue of held events.
      return Hold([&event, code, text] { event.Raise(code, text); });
    }
    case kLeft: {
      in_room_ = false;
      // The ids are gathered first because Forget erases from objects_, which would invalidate the
      // iterator of a loop over it.
      std::vector<int> gone;
      for (const auto& [id, net] : objects_)
        if (net.owner != actor_) gone.push_back(id);
      for (const int id : gone) Forget(id);
      players_.clear();
      room_name_.clear();
      properties_.clear();
      return Hold([this] { on_left_room.Raise(); });
    }
    case kEntered: {
      RoomPlayer player = ReadPlayer(in);
      if (!in.ok()) break;
      // Adding at the end keeps players_ in join order.
      players_.push_back(player);
      return Hold([this, player] { on_player_entered.Raise(player); });
    }
    case kGone: {
      const int actor = in.Int();
      // The new master is taken before the player is looked up, so it holds even if that player is
      // not in the list.
      master_ = in.Int();
      const auto found = std::ranges::find(players_, actor, &RoomPlayer::actor);
      if (found == players_.end()) return;
      // The copy must come before the erase, which invalidates `found`; the event needs the player
      // after that.
      const RoomPlayer player = *found;
      players_.erase(found);
      return Hold([this, player] { on_player_left.Raise(player); });
    }
    case kPlayerChanged: {
      RoomPlayer player = ReadPlayer(in);
      const auto found = std::ranges::find(players_, player.actor, &RoomPlayer::actor);
      // The player is replaced whole: a property that the packet does not name is gone afterwards.
      // An unknown actor is ignored, and no event is raised.
      if (in.ok() && found != players_.end()) *found = std::move(player);
      return;
    }
    case kRoomChanged: {
      const Properties changed = ReadRoomProperties(in);
      if (!in.ok()) break;
      // Changes are merged: with a=1 and b=2 held, a packet with b=3 leaves a=1 and b=3, and the
      // event carries b alone.
      for (const auto& [key, value] : changed) properties_[key] = value;
      return Hold([this, changed] { on_room_properties_changed.Raise(changed); });
    }
    case kCalled: {
      RemoteCall call;
      call.sender = in.Int();
      call.object = in.Int();
      call.name = in.Text();
      // Each value gives exactly one argument, with "none" for a kind that a call cannot hold, so
      // that the later arguments keep their positions.
      for (const Value& value : in.Rest()) {
        if (const auto* number = std::get_if<int32_t>(&value))
          call.arguments.push_back(int{*number});
        else if (const auto* text = std::get_if<std::string>(&value))
          call.arguments.push_back(*text);
        else
          call.arguments.push_back(std::monostate{});
      }
      if (!in.ok()) break;
      return Hold([this, call] { on_call.Raise(call); });
    }
    case kObjectCreated: {
      const int id = in.Int(), owner = in.Int();
      const std::string path = in.Text();
      const Vec3 position = ReadVec3(in);
      const Quat rotation = ReadQuat(in);
      if (!in.ok()) break;
      // The object is made when its turn among the held events comes, not on arrival.
      return Hold([=, this] { MakePeerObject(id, owner, path, position, rotation); });
    }
    case kObjectDestroyed: {
      const int id = in.Int();
      // This is held like the creation. Run at once, it could come before a creation still
      // waiting, find nothing, and leave the object standing for good.
      return Hold([this, id] { Forget(id); });
    }
    case kTicked: {
      const int id = in.Int();
      in.Int();  // The owner, which the service has checked.
      std::vector<float> motion;
      std::string block;
      for (const Value& value : in.Rest()) {
        if (const auto* number = std::get_if<float>(&value)) motion.push_back(*number);
        if (const auto* bytes = std::get_if<wire::Block>(&value)) block = bytes->bytes;
      }
      // A tick that the scene is not ready for is old by the time it would be.
      const auto found = objects_.find(id);
      // This event is raised directly and never held. A tick for an object whose creation is still
      // waiting finds no entry and is dropped.
      if (dispatching && found != objects_.end() && found->second.object)
        on_tick.Raise(*found->second.object, motion, block);
      return;
    }
    case kFriends: {
      std::vector<FriendWhereabouts> friends;
      for (int i = in.Count(kMostFriends); i > 0 && in.ok(); --i) {
        FriendWhereabouts found{.user_id = in.Text()};
        found.online = in.Int() != 0;
        found.room = in.Text();
        friends.push_back(std::move(found));
      }
      if (!in.ok()) break;
      return Hold([this, friends] { on_friends.Raise(friends); });
    }
    default: break;
  }
  LogWarning("Dropped a packet of kind {} from the room service that does not read.", int{packet.kind});
}

// Everything is read into locals first and the fields are written only after in.ok(), so a packet
// that breaks off halfway leaves the client as it was.
void RoomClient::OnJoined(const Packet& packet) {
  Reader in(packet);
  const int actor = in.Int(), master = in.Int();
  std::string name = in.Text();
  std::vector<RoomPlayer> players;
  for (int i = in.Count(kMostPlayers); i > 0 && in.ok(); --i) players.push_back(ReadPlayer(in));
  Properties properties = ReadRoomProperties(in);
  struct Made {
    int id, owner;
    std::string path;
    Vec3 position;
    Quat rotation;
  };
  std::vector<Made> objects;
  for (int i = in.Count(kMostPlayers * kMostObjectsEach); i > 0 && in.ok(); --i) {
    // Members in braces are initialized in order, so the reads happen as id, owner, path.
    Made made{.id = in.Int(), .owner = in.Int(), .path = in.Text()};
    made.position = ReadVec3(in);
    made.rotation = ReadQuat(in);
    objects.push_back(std::move(made));
  }
  if (!in.ok()) return LogWarning("Dropped a room that does not read.");
  // actor_ must be set before any object is made, since MakePeerObject compares owners with it.
  actor_ = actor;
  master_ = master;
  room_name_ = std::move(name);
  players_ = std::move(players);
  properties_ = std::move(properties);
  in_room_ = true;
  in_lobby_ = false;
  // The event is queued ahead of the objects, so its handlers run first. If one of them turns
  // dispatching off, the objects wait too.
  Hold([this] { on_joined_room.Raise(); });
  // A late joiner sees every bike, once its scene is there for them.
  for (Made& made : objects)
    Hold([this, made] { MakePeerObject(made.id, made.owner, made.path, made.position, made.rotation); });
}

void RoomClient::MakePeerObject(int id, int owner, const std::string& path, Vec3 position, Quat rotation) {
  // These are tested when the creation runs, since the room may have been left while it was held.
  // An id already present is skipped: a second object would take over its entry, and Forget could
  // no longer reach the first.
  if (!in_room_ || owner == actor_ || objects_.contains(id)) return;
  // The path comes from a peer, so permission is settled before the resources are searched for it.
  // Without a may_create every path is refused.
  if (!may_create || !may_create(path))
    return LogWarning("A peer asked for \"{}\", which it may not make here.", path);
  const Asset<Template> original = world_.resources().Find<Template>(path);
  if (!original) return LogWarning("A peer asked for \"{}\", which this game does not have.", path);
  world_.Instantiate(*original, {.position = position, .rotation = rotation, .prepare = [&](Object& object) {
                                   objects_[id] = {object, owner};
                                 }});
}

void RoomClient::Forget(int id) {
  const auto found = objects_.find(id);
  if (found == objects_.end()) return;
  // The object may be gone already by other means; then only the entry is removed. An unknown id
  // does nothing.
  if (found->second.object) found->second.object->Destroy();
  objects_.erase(found);
}

}  // namespace zav
