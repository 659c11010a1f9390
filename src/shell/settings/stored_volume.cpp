/*
 * Reads the stored master volume, held to 0..1, with the component's own initial value as
 * fallback.
 */
#include "platform/storage/preferences.h"
#include "shell/settings/audio_configuration.h"

namespace zav {

float Audio_Configuration::StoredMasterVolume(World& world) {
  return Clamp01(world.Use<Preferences>().GetFloat("Audio_Config_MasterVolume", Audio_Configuration().MasterVolume));
}

}  // namespace zav
