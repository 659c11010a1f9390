#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace zav {

// The engine sounds of each exhaust, beside the bike's Ride.
class ExhaustSound_Rep : public Component {
 public:
  List<Asset<Sound>> aud_idl, aud_high, aud_mid, aud_eng;
  Asset<Sound> aud_idl_mod, aud_high_mod, aud_mid_mod, aud_eng_mod;

  void SwapAudio(int ex);
  // Each clip that a mod has supplied takes the place of the exhaust's.
  void SetMod();
};

}  // namespace zav
