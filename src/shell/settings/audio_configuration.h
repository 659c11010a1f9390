#pragma once

#include "platform/scene/component.h"

namespace zav {

class Slider;
class SoundSource;

// Keeps and applies the two volumes, and lowers the music while the bike is slow.
class Audio_Configuration : public Component {
 public:
  static inline float Bike_Master_Volume = -10;  // Decibels, of the group "engine_volume".

  Ref<SoundSource> Music;
  float MasterVolume = 0.8f;
  float MusicVolume = 0.6f;
  float Speedo_vol = 0;  // Added to the music's volume.
  Ref<Slider> masterslider, musicslider;
  Ref<Object> Bike;

  static float StoredMasterVolume(World& world);

  void ChangeMasterVol(float volume) { Change(MasterVolume, volume); }
  void ChangeVol(float volume) { Change(MusicVolume, volume); }
  void LoadSettings();
  // Applies both volumes.
  void volum();

  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  void Change(float& setting, float volume);

  bool looked_for_bike_ = false;
};

}  // namespace zav
