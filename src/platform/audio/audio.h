#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/wave.h"
#include "platform/scene/system.h"

namespace zav {

class Mixer;
class Object;
class SoundSource;
struct Voicing;

// All sound, as it is heard from the object tagged "MainCamera". It is silent, and costs next to nothing,
// until a device is opened or a recording started.
class Audio : public System {
 public:
  explicit Audio(World& world);
  ~Audio() override;

  // Having no sound device is no error.
  void OpenDevice();
  // Mixes into memory in place of the device. Stopping gives a WAV file as long as the frames that ran.
  void StartRecording();
  std::string StopRecording();

  // The listener's volume, 0..1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // The level of the sources of a group, in decibels; 0 until it is set.
  float Level(const std::string& group) const;
  void SetLevel(const std::string& group, float decibels) { levels_[group] = decibels; }

  void AfterLateFrame() override;

 private:
  friend class SoundSource;

  void Mix(float seconds);
  Voicing Hear(SoundSource& source, const Object* listener, float seconds) const;

  World& world_;
  std::unique_ptr<Mixer> mixer_;
  std::vector<SoundSource*> sources_;  // The active ones.
  std::map<std::string, float> levels_;
  float volume_ = 1;
  uint64_t last_playback_ = 0;
  bool recording_ = false;
  double recorded_seconds_ = 0;
  Wave recorded_;
};

}  // namespace zav
