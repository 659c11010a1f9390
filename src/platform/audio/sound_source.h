#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace zav {

// Plays sounds from its object. Its play position follows the game's unscaled clock, whether or not anything
// can be heard. It falls silent when it is hidden or disabled.
class SoundSource : public Component {
 public:
  // May be assigned at any time: the same clip plays on, another takes over from its start, and none stops
  // it.
  Asset<Sound> clip;
  bool loop = false;
  bool autoplay = false;  // Plays whenever it becomes active.
  float volume = 1;       // 0..1.
  float pitch = 1;        // Also the speed; it stands still at 0 or less.
  float low_pass = 0;     // Hertz above which it is muffled; 0 for not at all.
  float distortion = 0;   // 0..1.
  float reverb = 0;       // 0..1.
  std::string group;      // The mixer level that it obeys (Audio::SetLevel).

  float spatial = 0;         // 0 is heard alike everywhere, 1 from where the object is.
  float min_distance = 10;   // Full volume within this; half at twice this.
  float max_distance = 500;  // Fades to nothing toward this.
  float doppler = 0;         // 1 is true to life.
  float spread = 0;          // Degrees; the wider, the less it leans to one ear, and at 360 not at all.

  // From the start of the clip.
  void Play();
  // Unless it is playing already.
  void KeepPlaying();
  void Stop();
  // On top of whatever else it plays.
  void PlayOnce(const Asset<Sound>& sound);

  // The clip, or a sound started with PlayOnce.
  bool playing() const { return (main_.sound && clip) || !one_shots_.empty(); }
  // Seconds into the clip.
  float position() const { return main_.sound == clip ? static_cast<float>(main_.position) : 0; }
  // Both clamp at once; a volume that is assigned is clamped at the end of the frame.
  void SetVolume(float value) { volume = Clamp01(value); }
  void EaseVolume(float target, float rate) { SetVolume(Lerp(volume, target, rate * dt())); }

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class Audio;

  struct Playback {
    Asset<Sound> sound;   // Unset while stopped.
    double position = 0;  // Seconds.
    uint64_t id = 0;      // Tells the mixer one playback from the next.
  };

  Playback Begin(const Asset<Sound>& sound) const;
  void FollowClip();
  void Advance(float seconds);

  Playback main_;
  std::vector<Playback> one_shots_;
  float last_distance_ = -1;  // From the listener; negative until it is known.
  float receding_speed_ = 0;  // Smoothed.
};

}  // namespace zav
