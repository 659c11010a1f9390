#pragma once

#include <memory>
#include <optional>

#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/terrain/le_terrain_commands.h"

namespace zav {

class LineRenderer;
class Terrain;

// The terrain under the cursor: turns presses into strokes of the brush, each of which can be undone.
class LE_GUI3dTerrain : public Component {
 public:
  Asset<Picture> m_brushAlphaTexture;
  int m_selectedSplatPrototype = 0;
  float m_amount = 0.1f;  // Signed strength.
  float m_targetRelativeValue = 0.5f;
  bool m_isReadingTerrainPaintHeight = false;
  int m_isTerrainPaintHeightReadInFrame = -1;
  bool m_isDirectedSmooth = false;
  float m_directedSmoothAngle = 0;
  LE_ETerrainEditMode m_editMode = LE_ETerrainEditMode::CHANGE_HEIGHT;
  bool m_isInteractable = true;
  bool m_isCursorOverSomething = false;
  bool m_isTouchInput = false;  // A still touch sculpts every second frame, a still mouse every frame.

  // A fraction of the terrain, in whole steps of its height samples; never below one step.
  float Size() const { return m_size; }
  void SetSize(float value);

  Ref<Terrain> TerrainInstance() const;
  // The brush over the terrain's current data; made again when the data is swapped.
  const std::shared_ptr<LE_TerrainManager>& TerrainManager();
  void RemoveTerrainManager() { m_terrainMgr = nullptr; }

  void SetCursorPosition(Vec2 screen);
  // Draws the brush's ring on the ground where it would work, or hides it.
  void ShowBrush(bool shown);
  void SetIsCursorAction(bool pressed);
  void HideCursor() {
    m_isCursorOverSomething = false;
    ShowBrush(false);
  }
  // Where the brush sits: 0..1 along the terrain's length and width, on a height sample.
  std::optional<Vec2> BrushPosition() const { return m_brushPosition; }

 private:
  void ApplyStep(Vec3 hit);
  void EndStroke();

  float m_size = 0.1f;
  std::shared_ptr<LE_TerrainManager> m_terrainMgr;
  std::unique_ptr<LE_GenCmdTerrain> m_genCmdTerrain;
  Vec2 m_cursorScreenCoords{-1};
  Vec2 m_lastCursorActiveScreenCoords{-1};
  std::optional<Vec3> m_hit;
  std::optional<Vec2> m_brushPosition;
  Ref<LineRenderer> m_brushRing;
};

}  // namespace zav
