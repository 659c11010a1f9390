#pragma once

#include "platform/scene/component.h"

namespace zav {

struct RemoteCall;

// Spawns the player's bike: plainly when offline, and through the room when online.
class GameSetup : public Component {
 public:
  static constexpr int kSpectator = 19;  // The camera drone's template.

  bool Offline = true;
  List<std::string>
      Bikes;     // The templates under "BikePrefabs/", by "SelectedBike". Only the chosen one is loaded.
  int Bike = 0;  // The template of the last start.
  bool Bike_Testing = false;  // Bike_To_Test stands in for the preference.
  int Bike_To_Test = 0;
  Ref<Object> CurrentPlayer;

  // The one on the ride host.
  static Ref<GameSetup> Find(World& world);

  void StartGame(bool spectator);
  void CreatePlayer(int bike);
  void RespawnPlayer(int actorNumber, const std::string& resourcePath);
  void DestroyCurrentPlayer();
  Vec3 GetSafeSpawnPosition(const Object& point, float minDistance, float offsetDistance,
                            const Object* ignored = nullptr) const;
  // Where a bike set at `point` stands clear of the others, by the ride host's own spacing.
  Vec3 SafeSpawnPosition(const Object& point, const Object* ignored = nullptr) const;
  void OfflineSwitch(bool value);

  void OnCreate() override;

 private:
  void OnRemoteCall(const RemoteCall& call);
  void Spawn(const std::string& path, bool networked);

  bool networked_ = false;  // CurrentPlayer was made through the room, and must go through it.
};

}  // namespace zav
