#include <algorithm>
#include <filesystem>

#include "garage/parts/bike_parts.h"
#include "garage/parts/exhaust_sound_rep.h"
#include "platform/assets/text.h"
#include "platform/storage/preferences.h"

namespace zav {
namespace {

// In order; none if the folder is gone.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::string Bike_Parts::ModSoundKey() const { return ToUpper(BikeName[1]) + "_modpath"; }

void Bike_Parts::LoadModSounds() {
  using Sounds = ExhaustSound_Rep;
  const std::vector<std::string> files = FilesIn(Use<Preferences>().GetText(ModSoundKey()));
  for (const auto& [ending, clip] : {std::pair("high.wav", &Sounds::aud_high_mod),
                                     {"low.wav", &Sounds::aud_mid_mod},
                                     {"engine.wav", &Sounds::aud_eng_mod},
                                     {"idle.wav", &Sounds::aud_idl_mod}}) {
    const auto file = std::ranges::find_if(files, [&](const auto& path) { return ToLower(path).ends_with(ending); });
    if (file != files.end()) Start(GetModSound(*file, clip));
  }
}

Routine Bike_Parts::GetModSound(std::string path, Asset<Sound> ExhaustSound_Rep::*clip) {
  ++mod_sounds_loading_;
  co_await NextFrame{};
  const bool last = --mod_sounds_loading_ == 0;
  const auto sounds = Bike->Get<ExhaustSound_Rep>();
  if (!sounds) co_return;
  if (auto wave = DecodeWav(ReadWholeFile(path).value_or(""))) (*sounds).*clip = MakeAsset<Sound>(std::move(*wave));
  sounds->SetMod();
  // With it gone, no later exhaust replaces the mod's sounds.
  if (last) sounds->Destroy();
}

}  // namespace zav
