/*
 * Sets the clip, volume, pitch and distortion of the engine's sound sources from rpm, throttle and
 * rear-wheel contact. The two-stroke and four-stroke paths run in the same order: start or silence
 * the layers, pick a note, mix the volumes, then set distortion and pitch. The computer bike and
 * the remote copy are mixed more simply, with one audible source. EngineSwitchsound ties the calls
 * together: SilenceEngine arms it, the note choosers leave the starter clip in place while it is
 * set, and FinishStarterClip clears it.
 */
#include "bike/ride/ride.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/wheel.h"

namespace zav {
namespace {

// Indices into RpmSoundDef, so the order here must match the order of that list.
enum Clip { kIdle, kHigh, kExhaust, kEngine };

constexpr float kIdleBand = 50;      // rpm above idle that still sound like it.
constexpr float kLimiterBand = 140;  // rpm below the limiter that already sound like it.
constexpr float kHelmetCutoff = 5000;

// Also clears low_pass, so a muffle set by ChangeAudioClips does not outlast the next
// SoundRemoteCopy on the three engine sources.
void PlaceInWorld(SoundSource& source, float min_distance, float doppler) {
  source.low_pass = 0;
  source.spatial = 0.95f;
  source.min_distance = min_distance;
  source.max_distance = 1500;
  source.doppler = doppler;
  source.spread = 180;
  source.KeepPlaying();
}

}  // namespace

void Ride::ChangeAudioClips(bool muffled) {
  for (const Ref<SoundSource>& source : {Sound_Engine, Sound_Engine2, Sound_Exhaust, Wind, Sound_Tire}) {
    source->low_pass = muffled ? kHelmetCutoff : 0;
  }
}

// Both ends are exclusive. At exactly Engine_limiter the mixers take neither the limiter branch
// nor the in-band mix, but the low-rev one.
bool Ride::InPowerBand() const { return Engine_Rpm > 5000 && Engine_Rpm < Engine_limiter; }
// Half throttle at half the limiter gives 0.5 + 0.25 + 0.2 = 0.95. The 0.2 keeps an idling engine
// audible with the throttle closed.
float Ride::Load(float rpm) const { return acceleration + rpm / Engine_limiter * 0.5f + 0.2f; }

void Ride::SoundFourStroke() {
  swap_eng_exh_snd = cockpit ? 0.3f : 0;
  if (!Engine_Switch) {
    SilenceEngine();
  } else if (!EngineSwitchsound) {
    StartEngineLayers();
  } else {
    // The starter waits for some throttle, and the playing() test keeps it from being restarted on
    // later calls while it runs.
    if (acceleration > 0 && !Sound_Engine->playing()) {
      Sound_Engine->clip = audioswitchclip;
      Sound_Engine->Play();
    }
    FinishStarterClip();
  }
  // Choosing the note also assigns the clips, so this comes after the starter has had its chance
  // to finish.
  const float note = ChooseFourStrokeNote();
  MixEngineLayers(false);
  Distortion_S = acceleration / 3;
  Sound_Engine->distortion = Distortion_S;
  Sound_Exhaust->distortion = Distortion_S / 3;

  const bool grounded = RearWheelTouchGround();
  // Looped clips hold a fixed pitch, except with the clutch pulled on the ground, where free revs
  // should be heard.
  if (loop && !(grounded && clutch > 0)) {
    Sound_Engine->pitch = Sound_Engine2->pitch = 1.01f - (grounded ? wheeldumppitch : 0);
    return;
  }
  SetPitches(note + (!grounded ? -0.09f : clutch > 0 ? -0.01f : 0.01f - 0.5f * wheeldumppitch));
  // SetPitches has just bent all three sources; the starter clip must still sound at its own
  // pitch.
  if (grounded && EngineSwitchsound) Sound_Engine->pitch = 1;
}

void Ride::SoundTwoStroke() {
  swap_eng_exh_snd = cockpit ? 0.3f : 0;
  if (Engine_Switch) {
    // The starter clip has to be in place before StartEngineLayers sets the source playing. Unlike
    // the four-stroke, this path does not wait for throttle.
    if (EngineSwitchsound) Sound_Engine->clip = audioswitchclip;
    StartEngineLayers();
    if (EngineSwitchsound) FinishStarterClip();
  } else {
    SilenceEngine();
  }
  ChooseTwoStrokeNote();
  MixEngineLayers(true);
  EaseDistortion();

  const bool grounded = RearWheelTouchGround();
  if (loop && !(grounded && clutch > 0)) {
    Sound_Engine->pitch = Sound_Engine2->pitch = grounded ? 1.01f - wheeldumppitch : 0.9f;
  } else {
    SetPitches(tempPitch - (!grounded ? 0.2f : clutch > 0 ? 0.09f : 0.1f + wheeldumppitch / 3));
  }
}

void Ride::StartEngineLayers() {
  Sound_Exhaust->clip = RpmSoundDef[kExhaust];
  for (const Ref<SoundSource>& source : {Sound_Tire, Sound_Engine, Sound_Engine2, Sound_Exhaust})
    source->KeepPlaying();
}

// The stroke methods go on to mix volumes after this, so it is Stop, not the zero volume, that
// keeps a switched-off engine quiet.
void Ride::SilenceEngine() {
  for (const Ref<SoundSource>& source : {Sound_Engine, Sound_Engine2, Sound_Exhaust}) {
    source->volume = 0;
    source->Stop();
  }
  EngineSwitchsound = true;
}

void Ride::FinishStarterClip() {
  const bool cranking = Sound_Engine->clip == audioswitchclip;
  // Without a starter clip there is nothing to wait for, and testing that first keeps length() off
  // a null clip. A 2 s clip hands over once past 1.9 s, before it can run out between two calls.
  if (!audioswitchclip || (cranking && Sound_Engine->position() > audioswitchclip->length() - 0.1f)) {
    EngineSwitchsound = false;
  }
}

float Ride::ChooseFourStrokeNote() {
  // The added 1000 keeps the note above zero at a standstill: with a maximum of 10000 and Pitch 1,
  // 0 rpm gives 0.1 and 4000 rpm gives 0.5.
  const float by_revs = (Visual_Rpm + 1000) / Engine_MaxRpm * Pitch;
  if (Engine_Rpm < Engine_IdleRpm + kIdleBand) {
    if (!EngineSwitchsound) {
      Sound_Engine->clip = RpmSoundDef[kHigh];
      Sound_Engine2->clip = nullptr;
    }
    return by_revs;
  }
  if (Engine_Rpm > Engine_limiter - kLimiterBand) {
    return IsElectric() ? Pitch * Clamp(acceleration + 0.35f, 0, 1.1f) : by_revs;
  }
  if (EngineSwitchsound) return 1;
  Sound_Engine->clip = RpmSoundDef[kHigh];
  Sound_Engine2->clip = RpmSoundDef[kEngine];
  // An electric motor's note follows the rear wheel, reaching full Pitch at 500 wheel rpm.
  return IsElectric() ? Pitch * Clamp01(Wheel_f->rpm() * 0.002f) : by_revs;
}

// Near the limiter, or while the starter is pending above idle, tempPitch keeps its last value. In
// between it eases towards the revs: at 65% of Engine_MaxRpm the target is 0.65 / 1.3 + 0.65 =
// 1.15.
void Ride::ChooseTwoStrokeNote() {
  if (Engine_Rpm < Engine_IdleRpm + kIdleBand) {
    tempPitch = 1;
    if (!EngineSwitchsound) Sound_Engine->clip = RpmSoundDef[kIdle];
  } else if (Engine_Rpm <= Engine_limiter - kLimiterBand && !EngineSwitchsound &&
             Visual_Rpm <= Engine_limiter - 540) {
    Ease(tempPitch, Visual_Rpm / Engine_MaxRpm / 1.3f + 0.65f, 13, dt());
    Sound_Engine->clip = RpmSoundDef[kHigh];
    Sound_Engine2->clip = RpmSoundDef[kEngine];
  }
}

// A four-stroke answers the throttle at once; a two-stroke takes a moment to come on the pipe.
void Ride::MixEngineLayers(bool two_stroke) {
  const auto answer = [&](SoundSource& source, float volume, float rate) {
    two_stroke ? source.EaseVolume(volume, rate) : source.SetVolume(volume);
  };
  if (Engine_Rpm > Engine_limiter) {
    // If the limiter is not meant to be heard, the volumes simply stay where they were.
    if (Southing_limiter) Sound_Engine->EaseVolume(0, 25);
    return;
  }
  if (!InPowerBand()) {
    answer(*Sound_Engine, 2 * Load(Visual_Rpm), 25);
    Sound_Engine2->EaseVolume(0, 7);
    return Sound_Exhaust->EaseVolume(0, 7);
  }
  const float revs = Engine_Rpm / Engine_MaxRpm;
  const float swap = two_stroke ? 0 : swap_eng_exh_snd;
  const bool pulling = acceleration > 0.4f;
  // In the cockpit a four-stroke at 0.8 revs under power gets 0.8 - 0.3 = 0.5 here, 0.3 + 0.16 =
  // 0.46 on the second layer and 0.2 on the exhaust.
  pulling ? answer(*Sound_Engine, revs - swap, 17) : Sound_Engine->EaseVolume(0.4f - swap, 7);
  Sound_Engine2->EaseVolume(pulling ? swap + revs / 5 : Load(Visual_Rpm) / 2, 7);
  acceleration > 0.1f ? answer(*Sound_Exhaust, 1 - revs, 17)
                      : Sound_Exhaust->EaseVolume(0, two_stroke ? 17 : 5);
}

void Ride::SetPitches(float pitch) {
  Sound_Engine->pitch = Sound_Engine2->pitch = Sound_Exhaust->pitch = pitch;
}

void Ride::EaseDistortion() {
  Ease(Distortion_S, acceleration / 3, 20, dt());
  Sound_Engine->distortion = Distortion_S;
  Sound_Exhaust->distortion = acceleration / 5;
}

void Ride::SoundComputerBike() {
  SoundSource& engine = *Sound_Engine;
  if (!Engine_Switch) {
    engine.volume = 0;
    return engine.Stop();
  }
  float note = 1;
  if (Engine_Rpm < Engine_IdleRpm + kIdleBand) {
    engine.clip = RpmSoundDef[kIdle];
  } else if (Engine_Rpm > Engine_limiter - kLimiterBand) {
    note = 1.11f;
  } else {
    note = Visual_Rpm / Engine_MaxRpm * Pitch;
    engine.clip = RpmSoundDef[kHigh];
  }
  engine.pitch = note - wheeldumppitch + 0.1f;
  engine.KeepPlaying();

  if (Engine_Rpm > Engine_limiter) {
    if (Southing_limiter) engine.EaseVolume(0, 4);
  } else if (!InPowerBand()) {
    engine.EaseVolume(2 * Load(Visual_Rpm), 7);
  } else if (acceleration > 0.4f) {
    // The band starts above 5000 rpm, so the full-volume case arises only with a limiter above
    // 9500, as 9500 / 1.9 = 5000.
    engine.EaseVolume(Engine_Rpm > Engine_limiter / 1.9f ? Engine_Rpm / Engine_MaxRpm : 1, 17);
  } else {
    engine.EaseVolume(1, 7);
  }
}

void Ride::SoundRemoteCopy() {
  SoundSource& engine = *Sound_Engine;
  engine.clip = RpmSoundDef[kHigh];
  Sound_Engine2->clip = RpmSoundDef[kEngine];
  Sound_Exhaust->clip = RpmSoundDef[kExhaust];
  PlaceInWorld(engine, 20, 0.55f);
  PlaceInWorld(*Sound_Engine2, 10, 0.4f);
  PlaceInWorld(*Sound_Exhaust, 25, 0.4f);

  if (Engine_Rpm > Engine_limiter) {
    if (Southing_limiter) engine.EaseVolume(0, 25);
  } else if (!InPowerBand()) {
    engine.EaseVolume(2 * Load(Engine_Rpm), 25);
  } else {
    acceleration > 0.4f ? engine.EaseVolume(Engine_Rpm / Engine_MaxRpm, 17) : engine.EaseVolume(0.4f, 7);
  }
  Sound_Engine2->volume = Sound_Exhaust->volume = 0;
  EaseDistortion();
  const float revs = Engine_Rpm * Pitch / Engine_MaxRpm;
  // Zero revs, or a division by a zero Engine_MaxRpm, fall back to 0.91, so no infinite or
  // undefined pitch reaches the sources. Revs of 0.5 give 0.61.
  SetPitches((revs != 0 && std::isfinite(revs) ? revs + 0.2f : 1) - 0.09f);
}

}  // namespace zav
