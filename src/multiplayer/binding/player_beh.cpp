#include "multiplayer/binding/player_beh.h"

#include "bike/ride/ride.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"
#include "race/host/game_setup.h"

namespace zav {
namespace {

constexpr float kDegreesPerKmh = 45;  // A copy's wheels, each second.

}  // namespace

ZAV_COMPONENT(PlayerBeh) {
  ZAV_FIELDS(player_type, Local, AI_Bike, owned, RideActive, initOK, controller_prefix, Engine_RPM,
             Acceleration_MP, EngineKMH, Rider, FrontSpring, RearSpring, Wheels, Rider_Cockpit_Model);
}

void PlayerBeh::OnCreate() {
  if (player_type == "bike") DecideWhetherLocal();
}

void PlayerBeh::OnFirstFrame() {
  if (player_type != "bike") return;
  DecideWhetherLocal();
  InsPlr();
  if (!Local && Rider_Cockpit_Model) Rider_Cockpit_Model->Destroy();
}

void PlayerBeh::DecideWhetherLocal() {
  if (const Ref<GameSetup> host = GameSetup::Find(world())) {
    Local = host->Offline || owned;
  } else {
    LogWarning("{} has no ride host to be bound by", object().name());
  }
}

void PlayerBeh::InsPlr() {
  PlayerBK = object();
  const Ref<Ride> ride = Get<Ride>();
  if (!ride) return;
  if (AI_Bike) {
    RideActive = ride->AI = true;
    return ride->init_bike();
  }
  ride->Player_Control = controller_prefix;
  object().SetParent(nullptr);
  const Ref<GameSetup> host = GameSetup::Find(world());
  if (!host) return;
  RideActive = Local;
  ride->AI = !Local;
  if (!Local) ride->Body_Bike->kinematic = true;
  ride->init_bike();
  initOK = !host->Offline;
}

void PlayerBeh::OnStep() {
  if (Local || player_type != "bike") return;
  for (int i = 0; i < std::min(Wheels.Count(), 2); ++i)
    Wheels[i]->Rotate({EngineKMH * kDegreesPerKmh * dt(), 0, 0});
}

}  // namespace zav
