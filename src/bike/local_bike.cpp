/*
 * Finds the local player's bike among the tagged ones and tells whether a garage is the active
 * scene.
 */
#include "bike/local_bike.h"

#include "bike/ride/ride.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/scene/scenes.h"

namespace zav {

Ref<Object> FindLocalBike(const World& world, Among among) {
  Ref<Object> found;
  for (const Ref<Object>& bike : world.FindAllWithTag("Bike")) {
    const Ref<PlayerBeh> binding = bike->Get<PlayerBeh>();
    // With kFirst later matches are passed over; with kLast each one replaces the one before.
    if (binding && binding->Local && (!found || among == Among::kLast)) found = bike;
  }
  return found;
}

Ref<Ride> FindLocalRide(const World& world, Among among) {
  const Ref<Object> bike = FindLocalBike(world, among);
  return bike ? bike->Get<Ride>() : nullptr;
}

bool InGarage(World& world) {
  const Scene& scene = world.scenes().active();
  // A scene that comes from a bundle does not count, even under the same name.
  return scene.bundle().empty() && (scene.IsNamed("MotocrossGarage") || scene.IsNamed("game_Android"));
}

}  // namespace zav
