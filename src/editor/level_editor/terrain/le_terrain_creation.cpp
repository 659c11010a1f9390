// Making, recycling and removing the level's one terrain, for the editor and the play scenes alike.
#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "editor/level_editor/terrain/tt_terrain9_patch.h"
#include "platform/physics/terrain_collider.h"
#include "platform/scene/template.h"
#include "platform/terrain/terrain.h"

namespace zav {
namespace {

constexpr const char* kTerrainName = "Terrain";

void Centre(Object& object, const TerrainData& data) {
  // The object's position is a corner of the terrain, so half the size is taken off: 100 by 60
  // gives x -50 and z -30. The object keeps its own y.
  object.SetPosition({-data.size().x / 2, object.position().y, -data.size().z / 2});
}

}  // namespace

// The name is what marks the level's terrain; a Terrain on an object with another name is passed
// over. Gives null when there is none.
Ref<Terrain> LE_LogicTerrain::FindTerrain(World& world) {
  for (const Ref<Terrain>& terrain : world.FindAll<Terrain>()) {
    if (terrain->object().name() == kTerrainName) return terrain;
  }
  return nullptr;
}

Ref<Object> LE_LogicTerrain::CreateOrRecycleTerrain(World& world, const LE_ConfigTerrain& config,
                                                    Asset<TerrainData> data) {
  if (!data) {
    LogError("LE_LogicTerrain: CreateOrRecycleTerrain: passed terrain data was null!");
    return nullptr;
  }
  Ref<Terrain> terrain = FindTerrain(world);
  if (!terrain) {
    if (!config.m_terrainTemplate) {
      LogError("LE_LogicTerrain: CreateOrRecycleTerrain: LE_ConfigTerrain has no terrain template!");
      return nullptr;
    }
    Object& made = world.Instantiate(*config.m_terrainTemplate, {.prepare = [&](Object& root) {
      // Without this name, later FindTerrain calls would miss the terrain and a second one would
      // be made.
      root.SetName(kTerrainName);
      if (const Ref<Terrain> drawn = root.Get<Terrain>()) drawn->data = data;
    }});
    terrain = made.Get<Terrain>();
  }
  if (!terrain) return nullptr;
  const bool recycled = terrain->data != nullptr;
  terrain->data = data;
  // The collider has its own data field, so it needs the new data too, or physics would keep the
  // old ground.
  if (const Ref<TerrainCollider> collider = terrain->Get<TerrainCollider>()) collider->data = data;
  terrain->object().SetLayer(config.m_terrainLayer);
  Centre(terrain->object(), *data);
  if (const Ref<TT_Terrain9Patch> patch = terrain->Get<TT_Terrain9Patch>(); patch && recycled)
    patch->CheckNeighbours();
  LE_EventInterface::OnChangeLevelData.Raise(&world, {LE_ELevelDataChangeType::TERRAIN_SELECTION});
  return terrain->object();
}

void LE_LogicTerrain::DestroyOrResetTerrain(World& world) {
  if (const Ref<Terrain> terrain = FindTerrain(world)) {
    // Renamed first, so that FindTerrain stops finding it at once, even if the object lives on for
    // a while after Destroy.
    terrain->object().SetName("Terrain (removed)");
    terrain->object().Destroy();
  }
}

}  // namespace zav
