#include "platform/audio/sound.h"

namespace zav {

Asset<Sound> Sound::Load(Resources& resources, const std::string& path) {
  const auto file = resources.FindFile(path, ".wav");
  if (!file) return nullptr;
  auto wave = DecodeWav(ReadWholeFile(*file).value_or(""));
  if (!wave) throw ContentError(*file + ": not a WAV file of 16-bit samples");
  return MakeAsset<Sound>(std::move(*wave));
}

}  // namespace zav
