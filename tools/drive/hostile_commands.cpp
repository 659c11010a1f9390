// A hacked copy of the game, beside this one: it speaks to the room service on this player's account and
// tries all that the service must not let through.
#include <chrono>
#include <cmath>
#include <limits>

#include "drive/command.h"
#include "platform/hosted/backend.h"
#include "platform/net/room_client.h"
#include "platform/storage/settings.h"
#include "services/rooms/room_protocol.h"
#include "services/wire/link.h"

namespace zav::drive {
namespace {

using namespace rooms;
using wire::Link;
using wire::Packet;

constexpr int kIdsEach = 1000;  // An actor's objects are numbered actor × 1000 + 1 to 999.

class RawClient {
 public:
  RawClient(Player& player, const std::string& address) : player_(player), link_(Link::Client()) {
    std::string host;
    int port = 0;
    if (!wire::SplitAddress(address, host, port))
      throw Failure("the room service's address is not host:port");
    peer_ = link_->Connect(host, port);
    if (!Until([&] { return connected_; })) throw Failure("the hostile client could not connect");
  }
  ~RawClient() {
    link_->Disconnect(peer_);
    link_->Flush();
  }

  void Send(Packet packet, bool reliable = true) {
    link_->Send(peer_, packet, reliable);
    link_->Flush();
  }
  void SendBytes(const std::string& bytes) {
    link_->SendRaw(peer_, bytes, true);
    link_->Flush();
  }
  // Waits for a packet of that kind, with the game running on meanwhile.
  bool Await(uint8_t kind) {
    return Until(
        [&] { return std::erase_if(arrived_, [&](const Packet& p) { return p.kind == kind; }) > 0; });
  }
  bool connected() {
    Until([] { return false; }, 0.3);
    return connected_;
  }

 private:
  template <class F>
  bool Until(F holds, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!holds()) {
      if (std::chrono::steady_clock::now() > end) return false;
      for (Link::Event& event : link_->Service(2)) {
        if (event.type == Link::Event::kConnected) connected_ = true;
        if (event.type == Link::Event::kDisconnected) connected_ = false;
        if (event.type == Link::Event::kReceived)
          if (std::optional<Packet> packet = wire::Decode(event.bytes))
            arrived_.push_back(std::move(*packet));
      }
      player_.RunFrames();
    }
    return true;
  }

  Player& player_;
  std::unique_ptr<Link> link_;
  Link::PeerId peer_ = 0;
  bool connected_ = false;
  std::vector<Packet> arrived_;
};

// Joins the room this game is in, as a second connection of its account, and sends what a hacked client
// would: bikes that are not its own, files that are not bikes, the other riders' objects moved, destroyed
// and called as if by their owners, then bytes that break the format and a flood.
void HostileClient(Player& player, Arguments&) {
  World& world = player.world();
  const RoomClient& room = world.Use<RoomClient>();
  if (!room.in_room()) throw Failure("the hostile client needs this game in a room");
  const std::string& setting = world.Use<Settings>().Get("room_service_address");
  RawClient raw(player, setting.empty() ? world.Use<Backend>().RoomServiceAddress() : setting);
  const RoomClient::Credentials& who = room.credentials;
  raw.Send({kHello,
            {wire::kProtocolVersion, world.Use<Settings>().Get("room_app_id"), room.region(), who.user_id,
             who.account_id, who.token}});
  if (!raw.Await(kWelcome)) throw Failure("the hostile client was not let in");
  raw.Send({kJoinRoom, {room.room_name()}});
  if (!raw.Await(kJoined)) throw Failure("the hostile client could not join the room");

  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const RoomPlayer& other : room.players()) {
    for (int id = other.actor * kIdsEach + 1; id <= other.actor * kIdsEach + 4; ++id) {
      Packet tick{kTick, {id}};
      for (int i = 0; i < 13; ++i) tick.values.push_back(i < 3 ? 5000.0f : nan);
      tick.values.push_back(wire::Block{std::string(64, '\xff')});
      raw.Send(tick, false);
      raw.Send({kDestroyObject, {id}});
      raw.Send({kCall, {2, id, id, std::string("RespawnPlayer"), int32_t{1}}});
      raw.Send(
          {kCreateObject, {id, std::string("BikePrefabs/Bike"), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}});
    }
  }
  raw.Send(
      {kCreateObject, {1, std::string("Scenes/MotocrossGarage"), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}});
  raw.Send({kCall, {0, 0, 0, std::string("RespawnPlayer"), int32_t{1}}});
  raw.Send({kSetRoomProperties, {1, std::string(std::string(600, 'x')), std::string("y")}});
  raw.SendBytes("\x0b\x03\xff\xff");      // A text longer than its packet.
  raw.SendBytes(std::string(1, '\x4d'));  // A kind that does not exist.
  for (int i = 0; i < 500; ++i) raw.Send({kPing, {i}}, false);
  if (raw.connected()) throw Failure("the service did not cut the hostile client off");
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"hostile-client",
     "joins this game's room as a hacked second copy of it, tries what the service must refuse, and fails "
     "unless the service cuts it off",
     HostileClient},
});

}  // namespace
}  // namespace zav::drive
