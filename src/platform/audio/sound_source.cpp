/*
 * Keeps count of what one component is playing and how far along it is, without making any sound
 * itself. While active it is listed with Audio, which in each frame calls FollowClip, reads the
 * playbacks and then calls Advance. Every start takes a new id, so the mixer hears a restart as a
 * new voice and lets the old one fade.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(SoundSource) {
  ZAV_FIELDS(clip, loop, autoplay, volume, pitch, low_pass, distortion, reverb, group, spatial, min_distance,
             max_distance, doppler, spread, playing, position);
  ZAV_ACTIONS(Play, Stop, PlayOnce, SetVolume);
}

void SoundSource::OnActivate() {
  Use<Audio>().sources_.push_back(this);
  if (autoplay) Play();
}

void SoundSource::OnDeactivate() {
  std::erase(Use<Audio>().sources_, this);
  Stop();
}

SoundSource::Playback SoundSource::Begin(const Asset<Sound>& sound) const {
  // The empty result makes Play stop the current clip and PlayOnce add nothing.
  if (!sound || sound->length() == 0 || !enabled() || !object().active()) return {};
  return {sound, 0, ++Use<Audio>().last_playback_};
}

void SoundSource::Play() { main_ = Begin(clip); }

void SoundSource::KeepPlaying() {
  if (!main_.sound) Play();
}

void SoundSource::Stop() {
  main_ = {};
  one_shots_.clear();
}

void SoundSource::PlayOnce(const Asset<Sound>& sound) {
  if (Playback shot = Begin(sound); shot.sound) one_shots_.push_back(std::move(shot));
}

void SoundSource::FollowClip() {
  SetVolume(volume);
  if (main_.sound && main_.sound != clip) Play();
}

void SoundSource::Advance(float seconds) {
  const float played = pitch > 0 ? seconds * pitch : 0;
  const auto reaches_end = [played](Playback& playback) {
    // Moves the playback as well as testing it, so it must run once per playback and frame.
    playback.position += played;
    return playback.position >= playback.sound->length();
  };
  std::erase_if(one_shots_, reaches_end);
  if (!main_.sound || !reaches_end(main_)) return;
  if (loop) {
    // Keeps the overshoot, so that loops stay in time: 2.1 seconds into a clip of 2 becomes 0.1.
    main_.position = std::fmod(main_.position, main_.sound->length());
  } else {
    main_ = {};
  }
}

}  // namespace zav
