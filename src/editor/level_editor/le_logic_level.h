#pragma once

#include "editor/level_editor/le_event_interface.h"
#include "platform/scene/component.h"

namespace zav {

class LE_ConfigTerrain;
class LE_LogicTerrain;
class Picture;

// The level-wide settings of the editor scene.
class LE_ConfigLevel : public Component {
 public:
  bool m_isRemoveDuplicatesOnSave = true;
  int m_levelIconWidth = 256, m_levelIconHeight = 256;
};

// Turns the save, load and icon buttons into level blocks, events and the level icon.
class LE_LogicLevel {
 public:
  LE_LogicLevel(Component& owner, LE_ConfigLevel& p_confL, LE_ConfigTerrain& p_confT,
                LE_LogicTerrain* p_terrain);

  void SaveLevel();
  LE_LoadEvent GetLoadEvent();
  // Renders the main camera into the level icon, and writes it beside the maps as a JPEG.
  void RenderLevelIcon();
  const Asset<Picture>& LevelIcon() const { return m_levelIcon; }

 private:
  Component& owner_;
  LE_ConfigLevel& m_confL;
  LE_ConfigTerrain& m_confT;
  LE_LogicTerrain* m_logicTerrain;
  Asset<Picture> m_levelIcon;
};

}  // namespace zav
