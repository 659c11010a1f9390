#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/sound.h"

namespace zav {

// How one playback reaches the listener.
struct Voicing {
  float gain = 1;
  float pitch = 1;
  float pan = 0;       // -1 is left, 1 right.
  float low_pass = 0;  // Hertz; 0 for none.
  float distortion = 0;
  float reverb = 0;
};

// The sound library. It is told every frame what is playing, and ends whatever is no longer mentioned. Only
// one may be open at a time.
class Mixer {
 public:
  static constexpr int kRate = 44100;
  enum class Output { kDevice, kMemory };

  // Null if there is no such output.
  static std::unique_ptr<Mixer> Open(Output output);
  ~Mixer();

  // `position`, in seconds, counts only when the playback `id` is first heard.
  void Sustain(uint64_t id, const Asset<Sound>& sound, double position, bool loop, const Voicing& voicing);
  void EndFrame(float listener_volume);
  // Mixes the next stereo samples of a kMemory output.
  void Render(std::span<int16_t> samples);

 private:
  struct Library;
  struct Voice {
    unsigned source = 0;
    Asset<Sound> sound;
    int silent_frames = 0;
  };
  struct Buffer {
    std::weak_ptr<Sound> sound;
    unsigned name = 0;
  };

  explicit Mixer(std::unique_ptr<Library> library);
  unsigned BufferOf(const Asset<Sound>& sound);
  void Shape(unsigned source, const Voicing& voicing) const;

  std::unique_ptr<Library> library_;
  std::map<uint64_t, Voice> voices_;
  std::vector<Buffer> buffers_;
};

}  // namespace zav
