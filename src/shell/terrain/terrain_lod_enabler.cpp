/*
 * Swaps the terrain under this object for the version that fits the texture quality, at creation
 * from the stored setting and later through UpdateTerrain.
 */
#include "shell/terrain/terrain_lod_enabler.h"

#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "shell/settings/graphics_keys.h"

namespace zav {

ZAV_COMPONENT(TerrainLodEnabler) {
  ZAV_FIELDS(Quality_Level, Terrains);
  ZAV_ACTIONS(UpdateTerrain);
}

void TerrainLodEnabler::OnCreate() {
  UpdateTerrain(Use<Preferences>().GetInt(graphics_keys::kTextureLevel, 1));
}

void TerrainLodEnabler::UpdateTerrain(int quality) {
  Quality_Level = quality;
  LogInfo("Quality found:{}", quality);
  // The old version goes and unused assets are released before the new one is made, so both need
  // not be held together.
  DeleteAllChildren();
  ClearUnusedAssets();
  // Only quality 2 picks the detailed entry 0; any other value, the default 1 included, picks
  // entry 1.
  const int version = quality == 2 ? 0 : 1;
  world().Instantiate(*Terrains[version], {.parent = object()});
  LogInfo("Enabling terrain lod {}", version);
}

void TerrainLodEnabler::DeleteAllChildren() {
  // Hidden too, so that nothing finds the old version during the rest of this frame.
  for (const Ref<Object>& child : object().Children()) child->SetActive(false);
  object().DestroyChildren();
}

void TerrainLodEnabler::ClearUnusedAssets() { resources().ReleaseUnused(); }

}  // namespace zav
