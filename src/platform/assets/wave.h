#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

// Sound in memory.
struct Wave {
  int rate = 44100;  // Samples a second, in each channel.
  int channels = 1;
  std::vector<int16_t> samples;  // The channels take turns.

  float seconds() const { return static_cast<float>(samples.size()) / channels / rate; }
};

std::string EncodeWav(const Wave& wave);
// Reads mono and stereo files of 16-bit samples; nothing for any other bytes.
std::optional<Wave> DecodeWav(std::string_view bytes);
// The length of such a file, from as much of its start as holds the headers.
std::optional<float> WavSeconds(std::string_view head);

}  // namespace zav
