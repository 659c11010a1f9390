/*
 * Packs 16-bit samples into a WAV file in memory and reads such files back. Both directions copy
 * the format block and the samples as raw bytes, and all reading goes through one search that
 * walks the chunks in order. A file that is cut short still decodes to the samples that are there,
 * while its length is worked out from the size that the header states.
 */
#include "platform/assets/wave.h"

#include <bit>
#include <cstring>

namespace zav {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

constexpr uint16_t kPlainSamples = 1;

struct Format {
  uint16_t encoding = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint32_t bytes_per_second = 0;
  uint16_t bytes_per_frame = 0;
  uint16_t bits = 0;
};

template <class T>
std::string_view BytesOf(const T* items, size_t count = 1) {
  return {reinterpret_cast<const char*>(items), count * sizeof(T)};
}

std::string Chunk(std::string name, std::string_view body) {
  const auto size = static_cast<uint32_t>(body.size());
  // No padding byte is added, because each body built here has an even size.
  return name.append(BytesOf(&size)).append(body);
}

struct Body {
  std::string_view bytes;  // Those that are there, which may be fewer than it claims.
  uint32_t claimed_size = 0;
};

Body FindChunk(std::string_view file, std::string_view name) {
  if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
  for (std::string_view chunks = file.substr(12); chunks.size() >= 8;) {
    uint32_t size = 0;
    std::memcpy(&size, chunks.data() + 4, sizeof size);
    // `substr` stops at the end of the view, so a cut-off chunk gives fewer bytes than `size`.
    if (chunks.starts_with(name)) return {chunks.substr(8, size), size};
    // A chunk with an odd size is followed by a padding byte: one of 5 bytes takes up 8 + 5 + 1 =
    // 14. The `min` ends the walk when a stated size runs past the end.
    chunks.remove_prefix(std::min(chunks.size(), size_t{8} + size + size % 2));
  }
  return {};
}

std::optional<Format> ReadFormat(std::string_view file) {
  Format format;
  // The structure is 16 bytes without gaps, laid out as in the file. A longer chunk is accepted
  // and its extra bytes ignored; a shorter one is refused.
  if (FindChunk(file, "fmt ").bytes.copy(reinterpret_cast<char*>(&format), sizeof format) < sizeof format) {
    return std::nullopt;
  }
  const bool playable = format.encoding == kPlainSamples && format.bits == 16 && format.channels >= 1 &&
                        format.channels <= 2 && format.rate > 0 && format.rate <= 384000;
  return playable ? std::optional(format) : std::nullopt;
}

}  // namespace

std::string EncodeWav(const Wave& wave) {
  const auto channels = static_cast<uint16_t>(wave.channels);
  const auto rate = static_cast<uint32_t>(wave.rate);
  const Format format{
      kPlainSamples, channels, rate, rate * channels * 2, static_cast<uint16_t>(channels * 2), 16};
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", BytesOf(&format)) +
                           Chunk("data", BytesOf(wave.samples.data(), wave.samples.size())));
}

std::optional<Wave> DecodeWav(std::string_view bytes) {
  const std::optional<Format> format = ReadFormat(bytes);
  if (!format) return std::nullopt;
  const std::string_view data = FindChunk(bytes, "data").bytes;
  Wave wave{static_cast<int>(format->rate), format->channels};
  // Dividing first drops an incomplete last frame: 11 bytes of stereo make 2 frames, so 4 samples.
  wave.samples.resize(data.size() / (2 * format->channels) * format->channels);
  data.copy(reinterpret_cast<char*>(wave.samples.data()), wave.samples.size() * 2);
  return wave;
}

std::optional<float> WavSeconds(std::string_view head) {
  const std::optional<Format> format = ReadFormat(head);
  if (!format) return std::nullopt;
  // The stated size is used because `head` normally ends long before the samples do. At 44100 Hz
  // in stereo, 176400 bytes make one second.
  return FindChunk(head, "data").claimed_size / (2.0f * format->channels * format->rate);
}

}  // namespace zav
