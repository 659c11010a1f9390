/*
 * Measures online play over loopback with a room service inside the same process. The game joins
 * as one account, and a bare client that draws nothing joins as the other, through the same
 * service. BikeStream lets the game ride and counts the tick bytes that reach the client;
 * CopyDelay turns this round, the client sending a bike's places and the game showing the copy.
 * Game and client are both driven from the calling thread, so a measuring loop has to run frames
 * and pump the client, or one of them stands still.
 */
#include "bench/room_figures.h"

#include <chrono>
#include <map>

#include "drive/command.h"
#include "drive/player.h"
#include "multiplayer/binding/bike_record.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/net/room_client.h"
#include "platform/storage/digests.h"
#include "platform/storage/settings.h"
#include "race/host/game_setup.h"
#include "services/account_lookup.h"
#include "services/rooms/room_protocol.h"
#include "services/rooms/room_service.h"
#include "services/wire/link.h"

namespace zav::bench {
namespace {

using namespace rooms;
using Clock = std::chrono::steady_clock;

constexpr const char* kApp = "zav-rooms";
constexpr const char* kRoom = "Motocross_3_1_Bench_eu";
// The pace at which CopyDelay sends; in BikeStream the game sets its own.
constexpr int kTicksASecond = 15;

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// Two accounts, the game's and the one that speaks the wire itself.
class Accounts : public AccountLookup {
 public:
  std::optional<Identity> FromToken(std::string_view token) override {
    if (token == "game") return Identity{.user_id = 1, .nickname = "Game", .standing = "Good"};
    if (token == "raw") return Identity{.user_id = 2, .nickname = "Raw", .standing = "Good"};
    return std::nullopt;
  }
  bool AreFriends(int64_t, int64_t) override { return false; }
  std::vector<int64_t> Friends(int64_t) override { return {}; }
};

// A player of the room that speaks the wire itself, and counts what reaches it.
class RawPlayer {
 public:
  // Returns only once the service has welcomed it, so a caller may send room requests at once. The
  // digest is of the account id and nickname run together, "2Raw" for account 2 named Raw, as
  // "1Game" is for the game.
  explicit RawPlayer(int port) : link_(wire::Link::Client()), peer_(link_->Connect("127.0.0.1", port)) {
    Until([&] { return connected_; });
    Send(kHello, {wire::kProtocolVersion, std::string(kApp), std::string("eu"), Md5Hex("2Raw"), 2,
                  std::string("raw")});
    Until([&] { return Took(kWelcome); });
  }
  void Send(uint8_t kind, std::vector<wire::Value> values, bool reliable = true) {
    link_->Send(peer_, {kind, std::move(values)}, reliable);
    link_->Flush();
  }
  void Pump(int milliseconds = 0) {
    for (wire::Link::Event& event : link_->Service(milliseconds)) {
      if (event.type == wire::Link::Event::kConnected) connected_ = true;
      if (event.type != wire::Link::Event::kReceived) continue;
      if (std::optional<wire::Packet> packet = wire::Decode(event.bytes)) {
        if (packet->kind == kTicked) tick_bytes_ += event.bytes.size();
        kinds_.push_back(packet->kind);
      }
    }
  }
  // Whether a packet of that kind has come, which it then forgets.
  bool Took(uint8_t kind) {
    const auto found = std::ranges::find(kinds_, kind);
    if (found == kinds_.end()) return false;
    // Drops the packets before the found one too, so waits must be made in the order in which the
    // packets come.
    kinds_.erase(kinds_.begin(), found + 1);
    return true;
  }
  void Until(const std::function<bool()>& holds) {
    for (const auto end = Clock::now() + std::chrono::seconds(5); !holds(); Pump(5))
      if (Clock::now() > end) throw std::runtime_error("the room service did not answer");
  }
  size_t tick_bytes() const { return tick_bytes_; }

 private:
  std::unique_ptr<wire::Link> link_;
  wire::Link::PeerId peer_;
  bool connected_ = false;
  std::vector<uint8_t> kinds_;
  size_t tick_bytes_ = 0;
};

// The game on a map, online through its own room service, with nothing drawn.
class Online : public drive::Player {
 public:
  explicit Online(const Trial& trial)
      : Player({.data_folder = trial.data_folder, .window = {.offscreen = true}}, 60) {
    realtime = true;  // The copy keeps to the game's clock, and its owner to the wall's.
    world().Use<Settings>().Set("room_service_address", "127.0.0.1:" + std::to_string(service_.port()));
    Load("Motocross_3");
    drive::RunCommand(*this, {"wait-until", "tagged", "Bike", "==", "1", "30"});
    GameSetup::Find(world())->Offline = false;
    room().offline_mode = false;
    room().credentials = {.user_id = Md5Hex("1Game"), .account_id = 1, .token = "game"};
    room().Connect("eu");
    Until([&] { return room().connected(); });
  }
  RoomClient& room() { return world().Use<RoomClient>(); }
  int port() const { return service_.port(); }
  void Until(const std::function<bool()>& holds) {
    for (const auto end = Clock::now() + std::chrono::seconds(10); !holds(); RunFrames())
      if (Clock::now() > end) throw std::runtime_error("the game did not get there");
  }

 private:
  // Declared before the service, which is built with it, so that it also outlives it.
  Accounts accounts_;
  RoomService service_{{.app_id = kApp}, accounts_};
};

}  // namespace

double BikeStream(const Trial& trial) {
  Online game(trial);
  game.room().CreateRoom(kRoom, {}, {});
  game.Until([&] { return game.room().in_room(); });
  game.room().dispatching = true;
  GameSetup::Find(game.world())->StartGame(false);
  drive::RunCommand(game, {"autopilot", "on"});
  RawPlayer watcher(game.port());
  watcher.Send(kJoinRoom, {std::string(kRoom)});
  game.Until([&] {
    watcher.Pump();
    return watcher.Took(kJoined);
  });
  // Lets a second pass and takes in what has come, so that the joining traffic lies below
  // `before`.
  game.Wait(1);
  watcher.Pump();
  const size_t before = watcher.tick_bytes();
  const auto start = Clock::now();
  // Ten seconds in full. A quick trial at 0.002 would come to 0.02 seconds and is raised to 0.2.
  while (Seconds(Clock::now() - start) < std::max(0.2, 10.0 * trial.length)) {
    game.RunFrames();
    watcher.Pump();
  }
  return (watcher.tick_bytes() - before) / Seconds(Clock::now() - start);
}

double CopyDelay(const Trial& trial) {
  Online game(trial);
  RawPlayer owner(game.port());
  owner.Send(kCreateRoom, {std::string(kRoom), 6, 1, 1, 0, 0});
  owner.Until([&] { return owner.Took(kJoined); });
  const Vec3 from = game.world().FindWithTag("Bike")->position() + Vec3(6, 0, 0);
  const int id = kIdsEach + 1;
  owner.Send(kCreateObject,
             {id, std::string("BikePrefabs/0"), from.x, from.y, from.z, 0.0f, 0.0f, 0.0f, 1.0f});
  game.room().JoinRoom(kRoom);
  game.Until([&] { return game.room().in_room(); });
  game.room().dispatching = true;

  // The owner rides on at a steady speed, so that where a copy is tells when its owner was there.
  constexpr float kSpeed = 10;  // Metres a second.
  const std::string block = BikeRecord::Pack(ReplayData{}, false);
  const auto start = Clock::now();
  auto next_tick = start;
  std::vector<double> delays;
  while (Seconds(Clock::now() - start) < std::max(1.0, 10.0 * trial.length)) {
    const auto now = Clock::now();
    if (now >= next_tick) {
      // The next tick is due 66,666 microseconds after the last due time, not after now, so one
      // slow frame does not lower the average rate.
      next_tick += std::chrono::microseconds(1'000'000 / kTicksASecond);
      // Taken from the moment of sending, even if the tick is late, so place and time stay in
      // step: 2 seconds in, the bike is 20 metres on.
      const float x = from.x + kSpeed * static_cast<float>(Seconds(now - start));
      owner.Send(kTick,
                 {id, x, from.y, from.z, 0.0f, 0.0f, 0.0f, 1.0f, kSpeed, 0.0f, 0.0f, wire::Block{block}},
                 false);
    }
    owner.Pump();
    game.RunFrames();
    for (const Ref<PlayerBeh>& bike : game.world().FindAll<PlayerBeh>()) {
      if (bike->owned || bike->player_type != "bike") continue;
      // Turns the copy's place back into the time when its owner was there. A copy 20 metres on
      // shows second 2; seen at 2.15 seconds, it is 0.15 behind.
      const double shown = (bike->object().position().x - from.x) / kSpeed;
      // Leaves out the first 3 metres, where the copy may not have begun to follow.
      if (shown > 0.3) delays.push_back(Seconds(Clock::now() - start) - shown);
    }
  }
  if (delays.empty()) throw std::runtime_error("no copy followed its owner");
  std::ranges::sort(delays);
  // The median, so a few stray frames hardly move it; in milliseconds.
  return delays[delays.size() / 2] * 1000;
}

}  // namespace zav::bench
