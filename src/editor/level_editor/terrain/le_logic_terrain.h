#pragma once

#include <memory>

#include "editor/level_editor/le_gui_interface.h"
#include "platform/terrain/terrain_data.h"

namespace zav {

class LE_ConfigTerrain;
class LE_GUI3dTerrain;
class Terrain;

// The terrain tab: makes the level's one terrain, and looks after its paint layers.
class LE_LogicTerrain {
 public:
  LE_LogicTerrain(Component& owner, LE_ConfigTerrain& p_confTerrain, LE_GUI3dTerrain& p_GUI3dTerrain);

  // The level's terrain, in the editor or in a play scene.
  static Ref<Terrain> FindTerrain(World& world);
  // Gives the terrain this data, or makes the terrain, centred on the origin.
  static Ref<Object> CreateOrRecycleTerrain(World& world, const LE_ConfigTerrain& config,
                                            Asset<TerrainData> data);
  static void DestroyOrResetTerrain(World& world);

  void CreateOrRecycleTerrainWithUIUpdate(const Asset<TerrainData>& p_terrainData,
                                          int p_terrainBaseTextureIndex);
  void DestroyOrResetTerrainWithUIUpdate();
  bool AddTerrainTexture(int p_textureIndex);
  bool RemoveTerrainTexture(int p_textureIndex);
  void OnLevelLoaded();
  void Update();

  // What a new terrain would be; none while one exists.
  const Asset<TerrainData>& TerrainDataToCreate() const { return m_terrainDataToCreate; }

 private:
  void Subscribe(Component& owner);
  void SetDimension(const std::string& text, int axis);
  void ShowInterfaceValues();
  Asset<TerrainData> NewDataToCreate() const;
  LE_GUIInterface::Delegates& Delegates() const;

  World& world_;
  LE_ConfigTerrain& m_confT;
  LE_GUI3dTerrain& m_GUI3dTerrain;
  Vec3 m_sizeToCreate;
  Asset<TerrainData> m_terrainDataToCreate;
  bool m_doCreateTerrain = false, m_doRebuildTerrainTab = false;
  bool m_isShowingHeightRead = false;  // The read button was pressed, and the interface follows the read.
  int m_selectedTextureIndex = 0;
  int m_selectedBrushIndex = 0;
  bool m_isHeightRaise = true;
  std::vector<int> m_unusedTextureIndices;  // What the add pop-up offers, by place in the texture list.
};

}  // namespace zav
