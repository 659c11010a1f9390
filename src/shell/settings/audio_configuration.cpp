/*
 * Loads two volumes from the preferences, applies them to the audio system and the music source,
 * and writes them back on a change. The two menu actions go through Change, which applies before
 * it saves. OnFrame then sets the music's volume again each frame, as the setting plus an offset
 * that follows the bike's speed.
 */
#include "shell/settings/audio_configuration.h"

#include "bike/ride/ride.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widgets/slider.h"

namespace zav {
namespace {

constexpr const char* kMasterKey = "Audio_Config_MasterVolume";
constexpr const char* kMusicKey = "Audio_Config_MusicVolume";
constexpr float kFullMusicKmh = 15;

}  // namespace

ZAV_COMPONENT(Audio_Configuration) {
  ZAV_FIELDS(Music, MasterVolume, MusicVolume, Speedo_vol, masterslider, musicslider, Bike);
  ZAV_ACTIONS(ChangeMasterVol, ChangeVol, LoadSettings, volum);
}

void Audio_Configuration::OnFirstFrame() { LoadSettings(); }

// Only once, and not before the first step, in which the ride host brings the bike.
void Audio_Configuration::OnStep() {
  if (!std::exchange(looked_for_bike_, true)) Bike = world().FindWithTag("Bike");
}

void Audio_Configuration::OnFrame() {
  Use<Audio>().SetLevel("engine_volume", Bike_Master_Volume);
  if (!Music) return;
  if (const Ref<Ride> ride = Bike ? Bike->Get<Ride>() : nullptr) {
    // At a setting of 0.6 the offset heads for -0.5 at 15 km/h or less, so the music sinks towards
    // 0.1 and not to silence. Above that speed it heads back to 0, the full setting.
    Ease(Speedo_vol, ride->kmh > kFullMusicKmh ? 0 : -MusicVolume / 1.2f, 1, dt());
  }
  Music->SetVolume(MusicVolume + Speedo_vol);
}

float Audio_Configuration::StoredMasterVolume(World& world) {
  return Clamp01(world.Use<Preferences>().GetFloat(kMasterKey, 0.8f));
}

void Audio_Configuration::LoadSettings() {
  MasterVolume = StoredMasterVolume(world());
  MusicVolume = Use<Preferences>().GetFloat(kMusicKey, 0.6f);
  if (masterslider) masterslider->SetValue(MasterVolume);
  if (musicslider) musicslider->SetValue(MusicVolume);
  volum();
}

void Audio_Configuration::volum() {
  Use<Audio>().SetVolume(MasterVolume);
  if (Music) Music->SetVolume(MusicVolume);
}

void Audio_Configuration::Change(float& setting, float volume) {
  setting = volume;
  volum();
  // Both keys are written whichever volume changed.
  Preferences& preferences = Use<Preferences>();
  preferences.SetFloat(kMasterKey, MasterVolume);
  preferences.SetFloat(kMusicKey, MusicVolume);
  preferences.Save();
}

}  // namespace zav
