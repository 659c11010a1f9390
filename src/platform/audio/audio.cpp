/*
 * Turns the state of each active source into a gain, pitch, pan and effect levels once a frame,
 * and reports them to the mixer under the ids of the playbacks. Play positions move on afterwards,
 * with or without a mixer, so the game behaves the same on a silent machine. Recording swaps the
 * device's mixer for one that mixes into memory, and after each frame takes as many samples as the
 * frame lasted.
 */
#include "platform/audio/audio.h"

#include "platform/audio/mixer.h"
#include "platform/audio/sound_source.h"

namespace zav {
namespace {

constexpr float kSpeedOfSound = 686;   // The world is twice life size.
constexpr float kFastestSource = 200;  // Anything quicker is a jump of the camera or the source.

// With distances of 10 and 500, a source 20 away has a nearness of 10 / 20 = 0.5. The second
// factor changes nothing up to 250, then brings the gain down to exactly 0 at 500, which the
// division alone would never reach.
float Falloff(const SoundSource& source, float distance) {
  const float nearness = distance > source.min_distance ? source.min_distance / distance : 1;
  return nearness * (1 - SmoothStep(source.max_distance / 2, source.max_distance, distance));
}

}  // namespace

Audio::Audio(World& world) : world_(world) {}
Audio::~Audio() = default;

void Audio::OpenDevice() {
  // The old mixer has to be gone before the next one opens; the assignment alone would close it
  // only afterwards.
  mixer_.reset();
  mixer_ = Mixer::Open(Mixer::Output::kDevice);
  if (!mixer_) LogInfo("There is no sound device; the game will be silent.");
}

void Audio::StartRecording() {
  mixer_.reset();
  mixer_ = Mixer::Open(Mixer::Output::kMemory);
  if (!mixer_) throw std::runtime_error("the sound library cannot mix into memory");
  recording_ = true;
  recorded_seconds_ = 0;
  recorded_ = {Mixer::kRate, 2};
}

std::string Audio::StopRecording() {
  // A device's mixer stays open if nothing was being recorded, and the result is then a WAV file
  // without samples.
  if (std::exchange(recording_, false)) mixer_.reset();
  return EncodeWav(std::exchange(recorded_, {}));
}

void Audio::SetVolume(float volume) { volume_ = Clamp01(volume); }

float Audio::Level(const std::string& group) const {
  const auto found = levels_.find(group);
  return found == levels_.end() ? 0 : found->second;
}

void Audio::AfterLateFrame() {
  const float seconds = world_.clock().unscaled_delta;
  // Clips are followed before mixing, so that a newly assigned clip is heard in this frame, and
  // positions advance after it, so that a new playback is first reported at 0.
  for (SoundSource* source : sources_) source->FollowClip();
  if (mixer_) Mix(seconds);
  for (SoundSource* source : sources_) source->Advance(seconds);
}

void Audio::Mix(float seconds) {
  const Ref<Object> listener = world_.FindWithTag("MainCamera");
  for (SoundSource* source : sources_) {
    if (!source->playing()) continue;
    const Voicing voicing = Hear(*source, listener.get(), seconds);
    const auto& main = source->main_;
    if (main.sound) mixer_->Sustain(main.id, main.sound, main.position, source->loop, voicing);
    for (const auto& shot : source->one_shots_)
      mixer_->Sustain(shot.id, shot.sound, shot.position, false, voicing);
  }
  mixer_->EndFrame(volume_);
  if (!recording_) return;
  recorded_seconds_ += seconds;
  const size_t done = recorded_.samples.size();
  // The length comes from the total time, so rounding errors do not add up. At 144 frames a second
  // each frame is 306.25 samples long, and rounding each by itself would lose a quarter of a
  // sample every time.
  recorded_.samples.resize(2 * std::llround(recorded_seconds_ * Mixer::kRate));
  mixer_->Render(std::span(recorded_.samples).subspan(done));
}

Voicing Audio::Hear(SoundSource& source, const Object* listener, float seconds) const {
  // Decibels become a factor here: -20 gives 0.1, and 0 leaves the volume as it is.
  Voicing voicing{.gain = source.volume * std::pow(10.0f, Level(source.group) / 20),
                  .pitch = source.pitch,
                  .low_pass = source.low_pass,
                  .distortion = Clamp01(source.distortion),
                  .reverb = Clamp01(source.reverb)};
  if (!listener || source.spatial <= 0) return voicing;

  const Vec3 offset = listener->DirectionToLocal(source.object().position() - listener->position());
  const float distance = Length(offset);
  const float last_distance = std::exchange(source.last_distance_, distance);
  // At 60 frames a second, a change of more than about 3.3 units counts as a jump and leaves the
  // speed alone. The strict comparison also fails when `seconds` is 0, which keeps the division
  // below from dividing by it.
  if (last_distance >= 0 && std::abs(distance - last_distance) < kFastestSource * seconds) {
    Ease(source.receding_speed_, (distance - last_distance) / seconds, 10, seconds);
  }
  // Blended in decibels, or a source that is nearly spatial would be heard across the whole map.
  voicing.gain *= std::pow(Falloff(source, distance), Clamp01(source.spatial));
  voicing.pan = Normalized(offset).x * Clamp01(source.spatial) * Clamp01(1 - source.spread / 360);
  // Moving away lowers the pitch: at a speed of 100 and full doppler it is multiplied by 686 /
  // 786, about 0.87. An approaching source has a negative speed and sounds higher.
  voicing.pitch *= kSpeedOfSound / (kSpeedOfSound + source.receding_speed_ * Clamp01(source.doppler));
  return voicing;
}

}  // namespace zav
