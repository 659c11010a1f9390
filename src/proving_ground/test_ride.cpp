#include "bike/ride/ride.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {

// Puts a bike where its object is, ready to ride, in a scene that has no ride host.
class TestRide : public Component {
 public:
  int bike = 0;
  bool for_developers = false;  // Otherwise it always starts.
  ActionList started;           // Brings out the ride camera and the controls.

  // Replaces the bike with a new one of this model.
  void Spawn(int model) {
    bike = model;
    if (spawned_) spawned_->Destroy();
    spawned_ = world().Instantiate(*resources().Load<Template>("BikePrefabs/" + std::to_string(bike)),
                                   {.position = object().position(),
                                    .rotation = object().rotation(),
                                    .prepare = [](Object& copy) { copy.Get<PlayerBeh>()->Local = true; }});
    Ride& ride = *spawned_->Get<Ride>();
    ride.init_bike();
    ride.Ride_Enabled = true;
  }

  void MoveTo(Ref<Object> place) {
    spawned_->SetPose(place->position(), place->rotation());
    spawned_->Get<Ride>()->Reset();
  }

  void OnFirstFrame() override {
    if (for_developers && !Use<Device>().developer) return;
    started.Run();
    Spawn(bike);
  }

 private:
  Ref<Object> spawned_;
};

ZAV_COMPONENT(TestRide) {
  ZAV_FIELDS(bike, for_developers, started);
  ZAV_ACTIONS(Spawn, MoveTo);
}

}  // namespace zav
