/*
 * Finds a sound's WAV file and checks only its headers on loading; the samples are read and
 * decoded anew whenever they are asked for.
 */
#include "platform/audio/sound.h"

#include <fstream>

namespace zav {

Asset<Sound> Sound::Load(Resources& resources, const std::string& path) {
  const auto file = resources.FindFile(path, ".wav");
  if (!file) return nullptr;
  // A file shorter than this leaves zeros at the end, which match no chunk name.
  std::string head(4096, '\0');
  std::ifstream(*file, std::ios::binary).read(head.data(), head.size());
  const std::optional<float> length = WavSeconds(head);
  if (!length) throw ContentError(*file + ": not a WAV file of 16-bit samples");
  return MakeAsset<Sound>(*file, *length);
}

// A file that can no longer be read or decoded gives an empty wave, not an error.
Wave Sound::wave() const {
  return file_.empty() ? wave_ : DecodeWav(ReadWholeFile(file_).value_or("")).value_or(Wave{});
}

}  // namespace zav
