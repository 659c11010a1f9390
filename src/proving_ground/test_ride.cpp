/*
 * Spawns a bike model at this object's pose and keeps it as the current bike, which the other
 * actions move or park. The first frame runs the started actions, then spawns, then runs the
 * to_bike actions. MoveTo and DriveCart use the spawned bike without a check, so a spawn has to
 * come before them.
 */
#include "proving_ground/test_ride.h"

#include "bike/ride/ride.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/device/device.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {

ZAV_COMPONENT(TestRide) {
  ZAV_FIELDS(bike, for_developers, started, to_cart, to_bike, body, paints);
  ZAV_ACTIONS(Spawn, MoveTo, DriveCart);
}

void TestRide::OnFirstFrame() {
  if (for_developers && !Use<Device>().developer) return;
  started.Run();
  Spawn(bike);
  to_bike.Run();
}

void TestRide::Spawn(int model) {
  bike = model;
  if (spawned_) spawned_->Destroy();
  if (body) body->SetPicture(resources().Load<Picture>(paints[bike]));
  const Placement here{.position = object().position(),
                       .rotation = object().rotation(),
                       .prepare = [](Object& copy) { copy.Get<PlayerBeh>()->Local = true; }};
  spawned_ = world().Instantiate(*resources().Load<Template>("BikePrefabs/" + std::to_string(bike)), here);
  Ride& ride = *spawned_->Get<Ride>();
  ride.init_bike();
  // The flag belongs to this component and not to the bike, so a model swapped in while the cart
  // is driven starts out parked.
  ride.Ride_Enabled = !driving_cart_;
}

void TestRide::MoveTo(Ref<Object> place) {
  spawned_->SetPose(place->position(), place->rotation());
  spawned_->Get<Ride>()->Reset();
}

void TestRide::DriveCart(bool on) {
  driving_cart_ = on;
  spawned_->Get<Ride>()->Ride_Enabled = !on;
  (on ? to_cart : to_bike).Run();
}

}  // namespace zav
