/*
 * Finds the local player's bike and does to it what races and missions need: locking the controls,
 * ending a fall, placing it at a marker. Calls that take a reference accept an unset one, and a
 * bike without a Ride is left unlocked and unhalted.
 */
#include "race/player_bike.h"

#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/physics/collider.h"
#include "race/display/fall_ui.h"
#include "race/main_camera.h"

namespace zav {

bool FindPlayerBike(World& world, Ref<Object>& bike) {
  if (!bike) bike = FindLocalBike(world);
  return static_cast<bool>(bike);
}

Ref<Ride> RideOf(const Ref<Object>& bike) { return bike ? bike->Get<Ride>() : nullptr; }

void SetRiding(const Ref<Object>& bike, bool enabled) {
  if (const Ref<Ride> ride = RideOf(bike)) ride->Ride_Enabled = enabled;
}

bool EndFall(Object& bike) {
  const Ref<Ride> ride = RideOf(bike);
  if (!ride || !ride->RiderDown()) return false;
  ride->Rider_Script->Remount();
  if (const Ref<FallUI> overlay = OnMainCamera<FallUI>(bike.world())) overlay->Close();
  return true;
}

void PlaceBike(Object& bike, const Object& marker) { PlaceBike(bike, marker, marker.position()); }

void PlaceBike(Object& bike, const Object& marker, Vec3 position) {
  // The rider must be back on before the bike is moved; Halt comes last, so that no speed from
  // before carries over to the new place.
  EndFall(bike);
  bike.SetPose(position, marker.rotation());
  if (const Ref<Ride> ride = RideOf(bike)) ride->Halt();
}

bool IsPlayerFrame(const Collider& collider) {
  if (collider.object().tag() != "BikeCols") return false;
  // Other players' bikes may carry the same collider tag, so the binding above it decides whether
  // this one is local.
  const Ref<PlayerBeh> binding = collider.object().GetInParents<PlayerBeh>();
  return binding && binding->Local && binding->object().tag() == "Bike";
}

}  // namespace zav
