/*
 * Stores and restores the colours of paintable materials, one preference for each, under a key
 * made of the part's name, the material's index and the tuning slot.
 */
#include "garage/parts/part_colors.h"

#include "garage/choices.h"
#include "garage/tuning/save_manager.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "shell/settings/preference_codec.h"

namespace zav {
namespace {

std::string ColorKey(const std::string& part_name, int material) {
  // Material 1 of "Body" in slot 3 goes under "Body_1_slot_3".
  return fmt::format("{}_{}_slot_{}", part_name, material, SaveManager::slot_s);
}

}  // namespace

ZAV_COMPONENT(ObjectMaterials) { ZAV_FIELDS(MainMaterials, DefaultColor, Spec); }
ZAV_COMPONENT(ColorMats) { ZAV_FIELDS(MainMaterials, part_name); }

void Paintwork::SaveColors(World& world, const std::string& part_name) const {
  for (int i = 0; i < MainMaterials.Count(); ++i) {
    PreferenceCodec::SetColor(world.Use<Preferences>(), ColorKey(part_name, i), MainMaterials[i]->color());
  }
}

void Paintwork::LoadColors(World& world, const std::string& part_name) const {
  for (int i = 0; i < MainMaterials.Count(); ++i) {
    // DefaultColor is read for each material, whether or not a colour is stored, so it needs as
    // many entries.
    MainMaterials[i]->SetColor(
        StoredColor(world.Use<Preferences>(), ColorKey(part_name, i), DefaultColor[i]));
  }
}

}  // namespace zav
