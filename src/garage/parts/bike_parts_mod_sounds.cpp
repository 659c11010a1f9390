/*
 * Replaces the exhaust's engine sounds with WAV files from a mod folder, whose path is stored
 * under the bike's name. LoadModSounds starts one GetModSound routine for each kind of clip it
 * finds a file for. Each routine sets its clip and applies it with SetMod, and the last one
 * removes ExhaustSound_Rep.
 */
#include <algorithm>

#include "garage/parts/bike_parts.h"
#include "garage/parts/exhaust_sound_rep.h"
#include "platform/assets/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace zav {

std::string Bike_Parts::ModSoundKey() const { return ToUpper(BikeName[1]) + "_modpath"; }

void Bike_Parts::LoadModSounds() {
  using Sounds = ExhaustSound_Rep;
  const std::string folder = Use<Preferences>().GetText(ModSoundKey());
  const std::vector<std::string> files = ListFolder(folder);
  for (const auto& [ending, clip] : {std::pair("high.wav", &Sounds::aud_high_mod),
                                     {"low.wav", &Sounds::aud_mid_mod},
                                     {"engine.wav", &Sounds::aud_eng_mod},
                                     {"idle.wav", &Sounds::aud_idl_mod}}) {
    // Case does not matter and the first match wins, so "Race_HIGH.wav" can serve as the high
    // clip.
    const auto file =
        std::ranges::find_if(files, [&](const auto& path) { return ToLower(path).ends_with(ending); });
    if (file != files.end()) Start(GetModSound(folder + "/" + *file, clip));
  }
}

Routine Bike_Parts::GetModSound(std::string path, Asset<Sound> ExhaustSound_Rep::*clip) {
  ++mod_sounds_loading_;
  // Waiting a frame lets the loop start and count its files first: three files take the counter to
  // 3, then it falls to 2, 1 and 0, and only the third is last.
  co_await NextFrame{};
  const bool last = --mod_sounds_loading_ == 0;
  const auto sounds = Bike->Get<ExhaustSound_Rep>();
  if (!sounds) co_return;
  if (auto wave = DecodeWav(ReadWholeFile(path).value_or("")))
    (*sounds).*clip = MakeAsset<Sound>(std::move(*wave));
  sounds->SetMod();
  // With it gone, no later exhaust replaces the mod's sounds.
  if (last) sounds->Destroy();
}

}  // namespace zav
