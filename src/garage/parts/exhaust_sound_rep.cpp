/*
 * Fills the Ride's four RPM sounds, in the order idle, high, mid, engine: SwapAudio takes a whole
 * set from the lists, and SetMod replaces just those for which a mod clip is set.
 */
#include "garage/parts/exhaust_sound_rep.h"

#include "bike/ride/ride.h"
#include "garage/choices.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(ExhaustSound_Rep) { ZAV_FIELDS(aud_idl, aud_high, aud_mid, aud_eng); }

void ExhaustSound_Rep::SwapAudio(int ex) {
  // The choice is checked against aud_idl alone, so the other three lists need as many entries.
  const int i = ValidChoice(aud_idl, ex);
  Get<Ride>()->RpmSoundDef = {aud_idl[i], aud_high[i], aud_mid[i], aud_eng[i]};
}

void ExhaustSound_Rep::SetMod() {
  const List<Asset<Sound>> clips = {aud_idl_mod, aud_high_mod, aud_mid_mod, aud_eng_mod};
  for (int i = 0; i < clips.Count(); ++i) {
    if (clips[i]) Get<Ride>()->RpmSoundDef[i] = clips[i];
  }
}

}  // namespace zav
