#include "race/host/game_setup.h"

#include "garage/tuning/save_manager.h"
#include "platform/net/room_client.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"

namespace zav {
namespace {

constexpr const char* kRespawnCall = "RespawnPlayer";
constexpr float kSpawnClearance = 3;
// Far enough that the newcomer's chase view, some 5 m behind its bike, lies clear in front of the bike that
// held the place: a step of 3 m would put that view into the other rider's back.
constexpr float kSpawnStep = 8;

std::string PathOf(const std::string& bike) { return "BikePrefabs/" + bike; }

}  // namespace

ZAV_COMPONENT(GameSetup) {
  ZAV_FIELDS(Offline, Bikes, Bike, Bike_Testing, Bike_To_Test, CurrentPlayer);
  ZAV_ACTIONS(StartGame, CreatePlayer, OfflineSwitch);
}

Ref<GameSetup> GameSetup::Find(World& world) {
  const Ref<Object> host = world.Find("GameSetup");
  return host ? host->Get<GameSetup>() : nullptr;
}

void GameSetup::OnCreate() {
  RoomClient& room = Use<RoomClient>();
  room.on_call.Listen(*this, [this](const RemoteCall& call) { OnRemoteCall(call); });
  // A peer may make only the ride host's bikes here.
  room.may_create = [&world = world()](const std::string& path) {
    const Ref<GameSetup> host = Find(world);
    return host && std::ranges::count(host->Bikes, path, PathOf) > 0;
  };
}

void GameSetup::StartGame(bool spectator) {
  Bike = Bike_Testing ? Bike_To_Test : Use<Preferences>().GetInt("SelectedBike");
  if (!Bikes.Has(Bike) || (Bike == kSpectator && !Bike_Testing)) Bike = 0;
  CreatePlayer(spectator ? kSpectator : Bike);
}

void GameSetup::CreatePlayer(int bike) {
  if (Offline) {
    // A player who owns a bike in the free-ride world rides that one there.
    const Ref<SaveManager> slots = bike == kSpectator ? nullptr : world().FindFirst<SaveManager>();
    const std::optional<std::string> owned = slots ? slots->SlotBike() : std::nullopt;
    return Spawn(owned.value_or(PathOf(Bikes[bike])), false);
  }
  RoomClient& room = Use<RoomClient>();
  room.CallAll({kRespawnCall, {room.local_actor(), PathOf(Bikes[bike])}});
}

// Nobody may respawn another player.
void GameSetup::OnRemoteCall(const RemoteCall& call) {
  if (call.name != kRespawnCall || call.arguments.size() != 2) return;
  const int* actor = std::get_if<int>(&call.arguments[0]);
  const std::string* path = std::get_if<std::string>(&call.arguments[1]);
  if (actor && path && *actor == call.sender) RespawnPlayer(*actor, *path);
}

void GameSetup::RespawnPlayer(int actorNumber, const std::string& resourcePath) {
  const bool is_bike = std::ranges::count(Bikes, resourcePath, PathOf) > 0;
  if (is_bike && actorNumber == Use<RoomClient>().local_actor()) Spawn(resourcePath, true);
}

void GameSetup::Spawn(const std::string& path, bool networked) {
  // The bike being replaced keeps no one from its place.
  const Ref<Object> replaced = CurrentPlayer;
  DestroyCurrentPlayer();
  Vec3 position;
  Quat rotation;
  if (const List<Ref<Object>> points = world().FindAllWithTag("SpawnPoint"); !points.empty()) {
    const Object& point = *points[random().Int(0, points.Count())];
    position = SafeSpawnPosition(point, replaced.get());
    rotation = point.rotation();
  }
  networked_ = networked;
  CurrentPlayer = networked ? Use<RoomClient>().Instantiate(path, position, rotation)
                            : world().Instantiate(*resources().Load<Template>(path),
                                                  {.position = position, .rotation = rotation});
}

// The bike goes out of the world at once: it would otherwise stay solid until the frame ends, and the
// physics steps still to come would throw its successor, set in its place, and the rider off.
void GameSetup::DestroyCurrentPlayer() {
  if (!CurrentPlayer) return;
  CurrentPlayer->SetActive(false);
  networked_ ? Use<RoomClient>().Destroy(*CurrentPlayer) : CurrentPlayer->Destroy();
  CurrentPlayer = nullptr;
}

// A bike near the point moves the newcomer forward along it, a step at a time, until no bike is that near:
// a third rider must not appear inside the second, nor in the chase view close behind another.
Vec3 GameSetup::GetSafeSpawnPosition(const Object& point, float minDistance, float offsetDistance,
                                     const Object* ignored) const {
  const List<Ref<Object>> bikes = world().FindAllWithTag("Bike");
  const auto taken = [&](const Vec3& place) {
    return std::ranges::any_of(bikes, [&](const Ref<Object>& bike) {
      return bike.get() != ignored && Distance(bike->position(), place) < minDistance;
    });
  };
  constexpr int kMostSteps = 16;  // Beyond a room's worth of riders.
  Vec3 place = point.position();
  for (int step = 0; step < kMostSteps && offsetDistance > 0 && taken(place); ++step)
    place += point.forward() * offsetDistance;
  return place;
}

Vec3 GameSetup::SafeSpawnPosition(const Object& point, const Object* ignored) const {
  return GetSafeSpawnPosition(point, kSpawnClearance, kSpawnStep, ignored);
}

void GameSetup::OfflineSwitch(bool value) { Offline = Use<RoomClient>().offline_mode = value; }

}  // namespace zav
