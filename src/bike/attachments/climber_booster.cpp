#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "bike/tyres/tire_whear.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {

// In a hill-climb scene: fits a rocket to the player's bike, fired with the left Shift key.
class ClimberBooster : public Component {
 public:
  Asset<Template> booster;  // The flame is the first child of its first child.
  Asset<Material> Fire_Mat;
  Asset<Sound> Booster_Sound;
  Asset<Sound> Booster_Kick_Sound;
  Color FireBaseColor_On{1, 1, 1, 0.6588235f};
  Color FireBaseColor_Off{0, 0, 0, 0.6588235f};
  Color startingColor{0.04681373f, 0.003186275f, 0,
                      1};  // The flame's glow, doubled for each step of its heat.

  Ref<Object> Bike;
  Ref<Object> Booster_Fire;
  bool Boost = false;
  float boosterAmount = 1;   // The charge that is left.
  float scale_fire = 0;      // The flame's length,
  float scale_fire_raw = 0;  // and the same without its flicker.
  float fire_emission_int = 0;
  Color BoostColor = kClear;

  void OnFrame() override {
    const Input& input = Use<Input>();
    if (!input.Pressed(Key::kLeftShift) && !input.Released(Key::kLeftShift)) return;
    Boost = input.Held(Key::kLeftShift);
    if (!roar_) return;
    roar_->pitch = roar_->volume = 1;
    roar_->PlayOnce(Booster_Kick_Sound);
  }

  void OnStep() override {
    if (!Bike) return Fit();
    WearClimbingHelmet();
    Boost ? Burn() : Recharge();
    Show();
  }

 private:
  void Fit() {
    const Ref<Ride> ride = FindLocalRide(world(), Among::kLast);  // Not the camera drone.
    if (!ride) return;
    Bike = ride->object();
    Object& rocket = world().Instantiate(*booster, {.parent = Bike});
    rocket.SetLocalPose(Vec3(0), {});
    rocket.SetLocalScale(Vec3(1));
    Booster_Fire = rocket.Child(0).Child(0);
    roar_ = rocket.Get<SoundSource>();
  }

  // The climber rides in a helmet of his own, whatever the rider put on when he came; the player's choice
  // of helmet is left as it is.
  void WearClimbingHelmet() {
    const Ref<Ride> ride = Bike->Get<Ride>();
    Rider& rider = *ride->Rider_Script;
    if (rider.WornHelmet() >= 0 && rider.WornHelmet() != kClimbingHelmet)
      rider.SelectHelmet(kClimbingHelmet, false);
  }

  void Burn() {
    Bike->Get<TireWhear_test>()->amount = 0;
    Ease(boosterAmount, 0, 2, dt());
    RigidBody& body = *Bike->Get<RigidBody>();
    body.AddLocalForce(kForward * (30 * boosterAmount), Push::kImpulse);
    body.AddLocalForce(kUp * (25 * boosterAmount), Push::kAcceleration);
    body.AddLocalTorque(-kRight * (4 * boosterAmount), Push::kAcceleration);

    const bool strong = boosterAmount > 0.2f;
    const double phase = clock().time * (strong ? 65 : 35);
    const float flicker = static_cast<float>(std::sin(phase) + std::cos(phase)) * (strong ? 0.05f : 0.02f);
    const float length = strong ? 1 : 0.3f;
    Ease(BoostColor, FireBaseColor_On, 15, dt());
    Ease(scale_fire, length + flicker, 15, dt());
    Ease(scale_fire_raw, length, 15, dt());
    Ease(fire_emission_int, strong ? 10.3f : 5.3f, 15, dt());
  }

  void Recharge() {
    Ease(boosterAmount, 1, 1, dt());
    Ease(BoostColor, FireBaseColor_Off, 5, dt());
    Ease(scale_fire, 0, 6, dt());
    Ease(scale_fire_raw, 0, 6, dt());
    Ease(fire_emission_int, 0, 15, dt());
  }

  void Show() {
    if (Booster_Fire) Booster_Fire->SetLocalScale({1, 1, scale_fire});
    const float heat = std::exp2(fire_emission_int);
    Fire_Mat->SetColor("_EmissionColor", startingColor * Color{heat, heat, heat});
    Fire_Mat->SetColor("_BaseColor", BoostColor);
    if (!roar_) return;
    roar_->clip = Booster_Sound;
    roar_->loop = true;
    roar_->KeepPlaying();
    roar_->volume = Boost ? scale_fire_raw : 0;
    roar_->pitch = scale_fire_raw;
  }

  static constexpr int kClimbingHelmet = 5;

  Ref<SoundSource> roar_;
};

ZAV_COMPONENT(ClimberBooster) {
  ZAV_FIELDS(booster, Fire_Mat, Booster_Sound, Booster_Kick_Sound, FireBaseColor_On, FireBaseColor_Off,
             startingColor, Bike, Boost, boosterAmount);
}

}  // namespace zav
