/*
 * Turns the state of the ride into sound, light and camera shake, once per physics step on a
 * simulated bike that no computer rides. It reads speed, slip, brake powers and the tyre flags
 * that the frame code set, so it lags them slightly. Most levels are eased toward a target instead
 * of being set outright.
 */
#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace zav {
namespace {

constexpr float kGlow = 5;
constexpr float kShakeKmh = 80;

}  // namespace

void Ride::SoundSurroundings() {
  SoundChain();
  PopExhaust();
  // Silent up to 50 km/h, 0.5 at 100 and 1 at 150.
  Wind->EaseVolume(kmh > 50 ? kmh / 100 - 0.5f : 0, 1);
  OnDirt() ? SoundTyreOnDirt() : SoundTyreOnTarmac();
  // The tyre methods return early in the air without touching the volume, so it is cut here.
  if (Airborne()) Sound_Tire->volume = 0;
}

void Ride::SoundChain() {
  Chain_Audio->clip = OnDirt() ? Chain_Dirt : Chain_Asphalt;
  Chain_Audio->KeepPlaying();
  const float rpm = Back_wheelPhys->rpm();
  // Fades ten times faster once the wheel has left the ground.
  if (!RearWheelTouchGround() || rpm <= 5) return Chain_Audio->EaseVolume(0, RearWheelTouchGround() ? 1 : 10);
  Chain_Audio->volume = 0.3f;
  Chain_Audio->pitch = rpm / 100 + 0.5f;
}

void Ride::PopExhaust() {
  // The flag stays set while these conditions fail, so a pop can wait for the revs or for the
  // source to fall free.
  if (!Exhaust_Dec_bool || Engine_Rpm <= Engine_limiter - 3200 || Extra_Audio->playing()) return;
  Exhaust_Dec_bool = false;
  if (!Exhaust_Dec.empty()) Extra_Audio->PlayOnce(Exhaust_Dec[random().Int(0, Exhaust_Dec.Count() - 1)]);
}

void Ride::SoundTyreOnDirt() {
  SoundSource& tyre = *Sound_Tire;
  if (wheeloverspin || FbrakePower > 5) {
    tyre.clip = DirtSkid_Sound;
  } else if (tyre.volume < 0.1f) {
    // The rolling clip takes over only once the skid has faded below 0.1, which the last line of
    // this method brings about.
    tyre.clip = DirtSkid_Roll_Sound;
  }
  if (Airborne()) return;
  if (kmh <= 0) return tyre.EaseVolume(0, 1);
  Ease(tyre.pitch, RearSlip() / 130 + (wheeloverspin ? 1.5f : 1), 1, dt());
  if (wheeloverspin) {
    tyre.EaseVolume(FbrakePower > 50 ? 1 : RearSlip() / 10, 5);
  } else {
    tyre.clip == DirtSkid_Roll_Sound ? tyre.EaseVolume(1, 10) : tyre.EaseVolume(0, 8);
  }
}

void Ride::SoundTyreOnTarmac() {
  Sound_Tire->clip = AsphaltSkid_Sound;
  if (Airborne()) return;
  const auto& smoking = TirePhysics_Script->TireEmit;
  // The rear tyre wins when both smoke.
  const float slip = smoking[TireWhear_test::kRear]    ? RearSlip()
                     : smoking[TireWhear_test::kFront] ? FrontSlip()
                                                       : 0;
  Sound_Tire->EaseVolume(std::abs(slip) / 130, 10);
  Ease(Sound_Tire->pitch, RearSlip() / 80 + 1.2f, 1, dt());
}

void Ride::ShowLights() {
  if (frontlight) {
    frontlight->object().SetActive(lights);
    if (FrontLightMat)
      FrontLightMat->SetColor("_EmissionColor", lights ? Color{kGlow, kGlow, kGlow} : kBlack);
  }
  const bool braking = brakePower > 1 || FbrakePower > 1;
  // Braking with the engine off leaves the lamp at its last colour.
  if (!RearLightMat || (braking && !Engine_Switch)) return;
  const Color target{braking && Ride_Enabled ? kGlow : 0, 0, 0};
  RearLightMat->SetColor("_EmissionColor", Lerp(RearLightMat->GetColor("_EmissionColor"), target, 8 * dt()));
}

void Ride::ShakeCamera() {
  if (!CameraRide_Script || !Ride_Enabled) return;
  float& shake = CameraRide_Script->Shaking;
  const bool fast = kmh > kShakeKmh;
  if (cockpit && !fast) {
    shake = 0;
  } else if (!cockpit && fast && !Airborne()) {
    // 100 km/h aims for 0.02. A fast helmet view falls to the branch below and fades out instead.
    Ease(shake, kmh / 5000, 1, dt());
  } else {
    Ease(shake, 0, 10, dt());
  }
}

}  // namespace zav
