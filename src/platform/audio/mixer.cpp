/*
 * Keeps one OpenAL source for each playback reported lately, and one buffer of samples for each
 * sound still in use. In every frame the caller reports its playbacks with Sustain and then calls
 * EndFrame, which mutes the voices that were left out and deletes them a few frames later. With a
 * memory output, Render then fetches the mixed samples. The device, context and shared effects
 * belong to Library, which has to outlive all sources and buffers.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>

#include "platform/math/scalar.h"

namespace zav {
namespace {

// The library glides to a new gain, so a voice that is turned down for a moment before it ends does not
// click.
constexpr int kFadeFrames = 4;
// Below this gain a playback is not given a source, which leaves more of them for what can be
// heard.
constexpr float kInaudible = 1e-3f;

// The values index `slots` and also number the sends of each source, so they must start at 0
// without gaps.
enum Send { kDistortion, kReverb, kSendCount };

void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

// With no sound card, every system that the library tries prints its failure: ALSA, through a handler of
// its own, and the library itself unless told otherwise. The game says it once, in plainer words.
void QuietenSoundSystems() {
  // A log level that is already in the environment is kept.
  setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Looking the function up at run time lets the program start on systems without ALSA. The handle
  // is left open so that the library, and the handler set in it, stay loaded.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler")) {
      reinterpret_cast<int (*)(Handler)>(set)(&IgnoreAlsaComplaint);
    }
  }
}

}  // namespace

// The device, and the two effects that all voices share.
struct Mixer::Library {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint filter = 0;
  std::array<ALuint, kSendCount> slots{};

  void MakeEffects() {
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alGenAuxiliaryEffectSlots(kSendCount, slots.data());
    ALuint effect = 0;
    alGenEffects(1, &effect);
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_DISTORTION);
    alEffectf(effect, AL_DISTORTION_EDGE, 0.55f);
    alEffectf(effect, AL_DISTORTION_GAIN, 0.35f);
    alEffectf(effect, AL_DISTORTION_EQCENTER, 1400);
    // A slot takes a copy of the effect's settings, so the same effect can be turned into a reverb
    // next and deleted at the end.
    alAuxiliaryEffectSloti(slots[kDistortion], AL_EFFECTSLOT_EFFECT, effect);
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alAuxiliaryEffectSloti(slots[kReverb], AL_EFFECTSLOT_EFFECT, effect);
    alDeleteEffects(1, &effect);
  }

  // Sources copy a filter's settings, so one filter serves them all.
  ALint Filter(float gain, float treble) const {
    alFilterf(filter, AL_LOWPASS_GAIN, gain);
    alFilterf(filter, AL_LOWPASS_GAINHF, treble);
    return filter;
  }

  // Also runs when Open gives up halfway, so the context or the device may be null. Slots and
  // filter are deleted while the context is still current, and the context goes before its device.
  ~Library() {
    if (context) {
      alDeleteAuxiliaryEffectSlots(kSendCount, slots.data());
      alDeleteFilters(1, &filter);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

std::unique_ptr<Mixer> Mixer::Open(Output output) {
  auto library = std::make_unique<Library>();
  if (output == Output::kDevice) QuietenSoundSystems();
  library->device = output == Output::kDevice ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
  if (!library->device) return nullptr;
  // Pairs of a name and a value. Each source needs two sends, one for each shared effect.
  std::vector<ALCint> wishes = {ALC_MAX_AUXILIARY_SENDS, kSendCount, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (output == Output::kMemory) {
    // This format has to match Render, which hands over interleaved 16-bit stereo.
    wishes.insert(wishes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT, ALC_FREQUENCY, kRate});
  }
  // A zero marks the end of the list for OpenAL.
  wishes.push_back(0);
  library->context = alcCreateContext(library->device, wishes.data());
  if (!library->context) return nullptr;
  alcMakeContextCurrent(library->context);
  // The gain already contains the effect of distance. Source positions serve only for panning, so
  // the library must not weaken them again.
  alDistanceModel(AL_NONE);
  library->MakeEffects();
  return std::unique_ptr<Mixer>(new Mixer(std::move(library)));
}

Mixer::Mixer(std::unique_ptr<Library> library) : library_(std::move(library)) {}

Mixer::~Mixer() {
  // Sources go first, since OpenAL refuses to delete a buffer that a source still uses. Both need
  // the context, which lives until `library_` is destroyed after this body.
  for (const auto& [id, voice] : voices_) alDeleteSources(1, &voice.source);
  for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
}

unsigned Mixer::BufferOf(const Asset<Sound>& sound) {
  // A sound is uploaded once, however many voices play it; fetching its wave may mean reading a
  // whole file.
  for (const Buffer& buffer : buffers_) {
    if (buffer.sound.lock() == sound.shared()) return buffer.name;
  }
  Buffer& buffer = buffers_.emplace_back(Buffer{sound.shared()});
  const Wave wave = sound->wave();
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, wave.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wave.samples.data(),
               static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.rate);
  return buffer.name;
}

void Mixer::Shape(unsigned source, const Voicing& voicing) const {
  alSourcef(source, AL_GAIN, voicing.gain);
  // OpenAL accepts only pitches above 0.
  alSourcef(source, AL_PITCH, Clamp(voicing.pitch, 0.01f, 8));
  // Puts the source on a half circle of radius 1 in front of the listener: a pan of 0.6 gives
  // (0.6, 0, -0.8). OpenAL does not place stereo buffers in space, so only mono sounds lean to a
  // side.
  alSource3f(source, AL_POSITION, voicing.pan, 0, -std::sqrt(Clamp01(1 - voicing.pan * voicing.pan)));
  // The library's filter is a shelf at a fixed frequency: a lower cut-off becomes a deeper shelf.
  const float treble = voicing.low_pass > 0 ? Clamp01(std::pow(voicing.low_pass / 12000, 2.0f)) : 1;
  // Distortion takes up to half of the direct sound away: at 0.5 the direct path keeps 0.75. A
  // `low_pass` of 6000 gives a treble of 0.5 squared, 0.25.
  alSourcei(source, AL_DIRECT_FILTER, library_->Filter(1 - voicing.distortion / 2, treble));
  for (const auto& [send, level] : {std::pair(kDistortion, voicing.distortion), {kReverb, voicing.reverb}}) {
    // Both sends are set in every frame, with no slot at level 0, so an effect can be switched off
    // while the voice plays.
    const ALint slot = level > 0 ? library_->slots[send] : AL_EFFECTSLOT_NULL;
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, slot, send, library_->Filter(level, treble));
  }
}

void Mixer::Sustain(uint64_t id, const Asset<Sound>& sound, double position, bool loop,
                    const Voicing& voicing) {
  // A playback that becomes inaudible is treated as not reported, and its voice ends. Once audible
  // again it gets a new source, which starts at the position reached by then. Written as a
  // negation, the test also turns away a gain that is not a number.
  if (!(voicing.gain > kInaudible && voicing.pitch > 0)) return;
  Voice& voice = voices_[id];
  const bool fresh = voice.source == 0;
  // If OpenAL has no source left, the entry keeps 0 and the next report tries again.
  if (fresh) alGenSources(1, &voice.source);
  if (voice.source == 0) return;  // Every voice is taken.
  voice.silent_frames = 0;
  alSourcei(voice.source, AL_LOOPING, loop);
  Shape(voice.source, voicing);
  // From here on the source keeps its own time; setting the position in every frame would make it
  // stutter.
  if (!fresh) return;
  // Holding the sound keeps its buffer from expiring while the source uses it.
  voice.sound = sound;
  alSourcei(voice.source, AL_BUFFER, BufferOf(sound));
  alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(position));
  alSourcePlay(voice.source);
}

void Mixer::EndFrame(float listener_volume) {
  alListenerf(AL_GAIN, listener_volume);
  for (auto entry = voices_.begin(); entry != voices_.end();) {
    Voice& voice = entry->second;
    // Sustain resets the count to 0, so a reported voice passes with its gain untouched and leaves
    // with 1. The first frame without a report mutes it, and the fourth raises the count to 5,
    // above `kFadeFrames`, and deletes it.
    if (voice.silent_frames++ > 0) alSourcef(voice.source, AL_GAIN, 0);
    const bool ended = voice.silent_frames > kFadeFrames;
    if (ended) alDeleteSources(1, &voice.source);
    entry = ended ? voices_.erase(entry) : std::next(entry);
  }
  // Comes after the voices, because those just erased may have been the last owners of their
  // sounds.
  std::erase_if(buffers_, [](const Buffer& buffer) {
    if (buffer.sound.expired()) alDeleteBuffers(1, &buffer.name);
    return buffer.sound.expired();
  });
}

void Mixer::Render(std::span<int16_t> samples) {
  // OpenAL counts stereo frames, not single values: 1470 values are 735 frames.
  if (!samples.empty()) alcRenderSamplesSOFT(library_->device, samples.data(), samples.size() / 2);
}

}  // namespace zav
