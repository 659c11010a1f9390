/*
 * Keeps the client's side of a room service: the link, the current room with its players, and the
 * networked objects by id. Requests that expect an answer leave through Ask, which counts them in
 * awaited_, and other packets through Send. Each frame, BeginFrame takes in packets, handles those
 * that are due and then delivers the held events. Changes of connection and room are queued with
 * Hold, so their handlers run from DeliverHeld and not inside the call that caused them. In
 * offline_mode there is no link, and the methods change the local state themselves, with the
 * player as actor 1.
 */
#include "platform/net/room_client.h"

#include "platform/hosted/backend.h"
#include "platform/log/log.h"
#include "platform/scene/template.h"
#include "platform/storage/settings.h"
#include "services/rooms/room_protocol.h"
#include "services/wire/link.h"

namespace zav {

using namespace rooms;
using wire::Packet;
using wire::Value;

namespace {

constexpr auto kPingEvery = std::chrono::seconds(1);
constexpr auto kGoodbyeTime = std::chrono::seconds(2);

// What answers a request.
bool IsAnswer(int kind) {
  // Has to name each kind that settles an Ask. If one were left out, awaited_ would stay too high
  // and WaitForReplies would block up to its limit.
  return kind == kWelcome || kind == kRefused || kind == kLobby || kind == kJoined || kind == kFailed ||
         kind == kLeft || kind == kFriends;
}

int Millis() {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
}

// A value that is neither a number nor a text travels as None.
Value ToWire(const RemoteValue& value) {
  if (const int* number = std::get_if<int>(&value)) return int32_t{*number};
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return wire::None{};
}

}  // namespace

RoomClient::RoomClient(World& world) : world_(world) {}
RoomClient::~RoomClient() = default;

std::string RoomClient::ServiceAddress() {
  const std::string& address = world_.Use<Settings>().Get("room_service_address");
  return address.empty() ? world_.Use<Backend>().RoomServiceAddress() : address;
}

void RoomClient::Connect(const std::string& region) {
  if (offline_mode) {
    // The exchange makes a repeated Connect raise nothing while already connected offline.
    if (!std::exchange(connected_, true)) Hold([this] { on_connected.Raise(); });
    return;
  }
  if (!idle()) return;
  std::string host;
  int port = 0;
  if (!wire::SplitAddress(ServiceAddress(), host, port)) {
    LogWarning("The room service's address is not host:port.");
    return;
  }
  link_ = wire::Link::Client();
  peer_ = link_->Connect(host, port);
  connecting_ = peer_ != 0;
  // The best region is the one the setting names, else the service's default.
  asked_region_ = region.empty() ? world_.Use<Settings>().Get("room_best_region") : region;
}

void RoomClient::Disconnect() {
  // Read before Reset clears the flags, because they decide which events are due.
  const bool was_in_room = in_room_, was_connected = connected_ || connecting_;
  // The goodbye is taken in while the link lives on, so that the others hear at once that this player left.
  if (link_ && peer_) {
    link_->Disconnect(peer_);
    link_->Flush();
    // ServiceClosing keeps this link running until the other side confirms or kGoodbyeTime has
    // passed, while link_ is already free for a new Connect.
    closing_.push_back({std::move(link_), std::chrono::steady_clock::now() + kGoodbyeTime});
  }
  link_.reset();
  peer_ = 0;
  Reset();
  if (was_in_room) Hold([this] { on_left_room.Raise(); });
  if (was_connected && !offline_mode) Hold([this] { on_disconnected.Raise("by the client"); });
  // Delivery is switched on again, so the events held above do not wait behind an earlier pause.
  dispatching = true;
}

// Leaves link_ to its callers, and leaves the held events alone, so those queued earlier are still
// delivered.
void RoomClient::Reset() {
  connecting_ = connected_ = in_lobby_ = in_room_ = false;
  room_name_.clear();
  region_.clear();
  properties_.clear();
  players_.clear();
  rooms_.clear();
  // Only the objects of other players are destroyed. This player's own ones merely lose their ids
  // and stay in the world.
  for (auto& [id, net] : objects_)
    if (net.object && net.owner != actor_) net.object->Destroy();
  objects_.clear();
  arriving_.clear();
  awaited_ = 0;
  ping_ms_ = 0;
}

int RoomClient::ping() const {
  if (!connected_) return 0;
  // At least 1 while connected, so that 0 means there is no connection.
  return offline_mode ? 1 : std::max(1, ping_ms_);
}

void RoomClient::Send(const Packet& packet, bool reliable) {
  if (link_ && connected_) link_->Send(peer_, packet, reliable);
}

void RoomClient::Ask(const Packet& packet) {
  if (!link_ || !connected_) return;
  // The time is that of the oldest unanswered stretch: further requests do not move it, so they
  // cannot prolong the wait in WaitForReplies.
  if (awaited_++ == 0) awaited_since_ = std::chrono::steady_clock::now();
  Send(packet);
}

void RoomClient::JoinLobby() {
  if (!connected_) return;
  in_lobby_ = true;
  Ask({kJoinLobby, {}});
}

bool RoomClient::CreateRoom(std::string name, Properties properties, const RoomOptions& options) {
  // True means only that the request was made. Online, the outcome comes later as an answer, and
  // in_room_ is not touched here.
  if (!connected_ || in_room_) return false;
  if (offline_mode) {
    in_room_ = true;
    actor_ = master_ = 1;
    room_name_ = std::move(name);
    properties_ = std::move(properties);
    players_ = {{.actor = 1}};
    Hold([this] { on_joined_room.Raise(); });
    return true;
  }
  Packet packet{kCreateRoom,
                {name, options.most_players, options.open ? 1 : 0, options.visible ? 1 : 0,
                 static_cast<int32_t>(properties.size())}};
  // Properties and listed keys each follow their own count. One property "map" = "ice" that is
  // also listed gives 1, "map", "ice", 1, "map" after the two flags.
  for (const auto& [key, value] : properties) packet.values.insert(packet.values.end(), {key, value});
  packet.values.push_back(static_cast<int32_t>(options.listed.size()));
  for (const std::string& key : options.listed) packet.values.push_back(key);
  Ask(packet);
  return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
  if (!connected_ || in_room_ || offline_mode) return false;
  Ask({kJoinRoom, {name}});
  return true;
}

bool RoomClient::JoinRandomRoom() {
  if (!connected_ || in_room_ || offline_mode) return false;
  Ask({kJoinRandom, {}});
  return true;
}

void RoomClient::LeaveRoom() {
  if (!in_room_) return;
  if (offline_mode) {
    in_room_ = false;
    Hold([this] { on_left_room.Raise(); });
    return;
  }
  Ask({kLeaveRoom, {}});
}

std::string RoomClient::RoomProperty(const std::string& key) const {
  const auto found = properties_.find(key);
  return found == properties_.end() ? "" : found->second;
}

bool RoomClient::SetRoomProperties(const Properties& properties) {
  if (!in_room_) return false;
  // Applied here before it is sent, so RoomProperty returns the new values at once. Keys that are
  // not named keep theirs.
  for (const auto& [key, value] : properties) properties_[key] = value;
  if (offline_mode) return true;
  Packet packet{kSetRoomProperties, {static_cast<int32_t>(properties.size())}};
  for (const auto& [key, value] : properties) packet.values.insert(packet.values.end(), {key, value});
  Send(packet);
  return true;
}

const RoomPlayer* RoomClient::Player(int actor) const {
  for (const RoomPlayer& player : players_)
    if (player.actor == actor) return &player;
  return nullptr;
}

void RoomClient::SetLocalPlayer(const std::string& nickname,
                                const std::map<std::string, PlayerValue>& properties) {
  // CreateRoom has put a single player in the list, and this replaces it whole. The Send below
  // then does nothing, as there is no link offline.
  if (offline_mode && !players_.empty())
    players_[0] = {.actor = 1, .nickname = nickname, .properties = properties};
  Packet packet{kSetPlayer, {nickname, static_cast<int32_t>(properties.size())}};
  for (const auto& [key, value] : properties) {
    packet.values.push_back(key);
    std::visit([&](const auto& v) { packet.values.push_back(Value(v)); }, value);
  }
  Send(packet);
}

void RoomClient::CallAll(RemoteCall call) {
  if (!in_room_) return;
  // Set for the local handlers only; the packet does not carry the sender.
  call.sender = local_actor();
  if (!offline_mode) {
    Packet packet{kCall, {int32_t{kToAll}, 0, call.object, call.name}};
    for (const RemoteValue& value : call.arguments) packet.values.push_back(ToWire(value));
    Send(packet);
  }
  // The caller's own copy runs at once, inside this call, and does not pass through the held
  // events.
  on_call.Raise(call);
}

void RoomClient::CallActor(int actor, RemoteCall call) {
  if (!in_room_ || offline_mode) return;
  Packet packet{kCall, {int32_t{kToActor}, actor, call.object, call.name}};
  for (const RemoteValue& value : call.arguments) packet.values.push_back(ToWire(value));
  Send(packet);
}

void RoomClient::CallOwner(RemoteCall call) {
  if (!in_room_ || offline_mode) return;
  // The slot that holds the actor in CallActor holds the object's id here.
  Packet packet{kCall, {int32_t{kToOwner}, call.object, call.object, call.name}};
  for (const RemoteValue& value : call.arguments) packet.values.push_back(ToWire(value));
  Send(packet);
}

Object& RoomClient::Instantiate(const std::string& path, Vec3 position, const Quat& rotation) {
  // Each actor has its own range of ids. Were kIdsEach 1000, actor 2 would use 2001 to 2999 and
  // then start again at 2001. The added 1 keeps multiples of kIdsEach unused, and with them 0,
  // which IdOf returns for "none".
  const int id = local_actor() * kIdsEach + 1 + (last_object_++ % (kIdsEach - 1));
  Object& made =
      world_.Instantiate(*world_.resources().Load<Template>(path),
                         {.position = position, .rotation = rotation, .prepare = [&](Object& object) {
                            // Registered in this callback and not after Instantiate returns, so
                            // that IdOf and Owns know the object from here on.
                            objects_[id] = {object, local_actor()};
                          }});
  Send({kCreateObject,
        {id, path, position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}});
  return made;
}

void RoomClient::Destroy(Object& object) {
  if (const int id = IdOf(object); id != 0) {
    // Only the owner tells the service; for anyone else the object goes away just locally.
    if (objects_[id].owner == actor_) Send({kDestroyObject, {id}});
    objects_.erase(id);
  }
  object.Destroy();
}

int RoomClient::IdOf(const Object& object) const {
  for (const auto& [id, net] : objects_)
    if (net.object.get() == &object) return id;
  return 0;
}

int RoomClient::OwnerOf(const Object& object) const {
  const int id = IdOf(object);
  // An object without an id counts as this player's own, so Owns is true for purely local objects.
  return id == 0 ? actor_ : objects_.at(id).owner;
}

bool RoomClient::Owns(const Object& object) const { return offline_mode || OwnerOf(object) == actor_; }

void RoomClient::SendTick(const Object& object, std::vector<float> motion, const std::string& block) {
  const int id = IdOf(object);
  if (id == 0 || offline_mode || !in_room_) return;
  Packet packet{kTick, {id}};
  for (const float value : motion) packet.values.push_back(value);
  packet.values.push_back(wire::Block{block});
  // Sent unreliably: a lost tick is not worth repeating when a newer one replaces it.
  Send(packet, false);
}

void RoomClient::FindFriends(const std::vector<std::string>& user_ids) {
  Packet packet{kFindFriends, {static_cast<int32_t>(user_ids.size())}};
  for (const std::string& id : user_ids) packet.values.push_back(id);
  Ask(packet);
}

void RoomClient::Hold(std::function<void()> event) { held_.push_back(std::move(event)); }

// Held events come last, so what this frame's packets queue is delivered in the same frame.
void RoomClient::BeginFrame() {
  if (!closing_.empty()) ServiceClosing();
  if (link_) ServiceLink();
  DeliverHeld();
}

void RoomClient::DeliverHeld() {
  // `dispatching` is tested before each event, because a handler may switch it off; the rest then
  // wait in order. An event leaves the queue before it runs, so a handler may hold further ones.
  while (dispatching && !held_.empty()) {
    std::function<void()> event = std::move(held_.front());
    held_.pop_front();
    event();
  }
}

void RoomClient::ServiceClosing() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(closing_, [&](Closing& closing) {
    // Serviced even when the time is up, and whatever else still arrives on a closing link is
    // dropped.
    const std::vector<wire::Link::Event> events = closing.link->Service(0);
    return now >= closing.until || std::ranges::any_of(events, [](const wire::Link::Event& event) {
             return event.type == wire::Link::Event::kDisconnected;
           });
  });
}

// True if the connection was made or lost, not if mere packets came in. Packets are only queued in
// arriving_; ServiceLink handles them.
bool RoomClient::Receive(int milliseconds) {
  bool came = false;
  for (wire::Link::Event& event : link_->Service(milliseconds)) {
    if (event.type == wire::Link::Event::kConnected) {
      // A service that is out of reach is not waited for; one that took the connection answers the hello.
      Hold([this] {
        // Counted and sent by hand, because Ask refuses to send anything before connected_ is set.
        ++awaited_;
        awaited_since_ = std::chrono::steady_clock::now();
        link_->Send(peer_, {kHello,
                            {wire::kProtocolVersion, world_.Use<Settings>().Get("room_app_id"), asked_region_,
                             credentials.user_id, credentials.account_id, credentials.token}});
      });
      came = true;
      continue;
    }
    if (event.type == wire::Link::Event::kDisconnected) {
      const bool was_in_room = in_room_;
      Reset();
      link_.reset();
      if (was_in_room) Hold([this] { on_left_room.Raise(); });
      Hold([this] { on_disconnected.Raise("the service is gone"); });
      // The link whose events these are is gone, so nothing after this may touch it.
      return true;
    }
    // Bytes that do not decode are dropped. With added_lag_ms at 100, a packet received at 5.00
    // seconds is handled by the first ServiceLink from 5.10 on.
    if (std::optional<Packet> packet = wire::Decode(event.bytes))
      arriving_.push_back(
          {std::chrono::steady_clock::now() + std::chrono::milliseconds(added_lag_ms), std::move(*packet)});
  }
  return came;
}

void RoomClient::ServiceLink() {
  previous_service_ms_ = std::exchange(last_service_ms_, Millis());
  Receive(0);
  if (!link_) return;
  const auto now = std::chrono::steady_clock::now();
  // Only the front is looked at, which keeps the packets in order even if the added lag is lowered
  // while some are waiting.
  while (!arriving_.empty() && arriving_.front().due <= now) {
    Packet packet = std::move(arriving_.front().packet);
    arriving_.pop_front();
    // Stops at 0, so an answer that no request was waiting for cannot hide a later one.
    if (IsAnswer(packet.kind)) awaited_ = std::max(0, awaited_ - 1);
    Handle(packet);
  }
  if (connected_ && now >= next_ping_) {
    next_ping_ = now + kPingEvery;
    Send({kPing, {Millis()}});
  }
  if (link_) link_->Flush();
}

// Added lag, if any, is then still to pass.
bool RoomClient::AnswerHasArrived() const {
  return std::ranges::any_of(arriving_, [](const Arrival& arrival) { return IsAnswer(arrival.packet.kind); });
}

void RoomClient::WaitForReplies(float real_seconds) {
  // Counts from the oldest open request, not from this call: if that was sent 3 seconds ago, a
  // limit of 5 leaves 2.
  const auto until = awaited_since_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<float>(real_seconds));
  while (link_ && awaited_ > 0 && !AnswerHasArrived() && std::chrono::steady_clock::now() < until) {
    // Returns on a change of connection, so that the next frame can deliver its events; after a
    // connect, the hello itself is one of those.
    if (Receive(5)) return;
  }
}

}  // namespace zav
