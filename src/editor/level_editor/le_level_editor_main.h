#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "editor/level_editor/input/le_input.h"
#include "editor/level_editor/le_gui_interface.h"
#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace zav {

class Camera;
class CPG_CameraPerspectiveGizmo;
class LE_ConfigTerrain;
class LE_GUI3dObject;
class LE_GUI3dTerrain;
class LE_LogicLevel;
class LE_LogicObjects;
class LE_ObjectMap;
class LE_LogicTerrain;

// The root of the editor scene. It makes the editor's parts in the first frame, feeds them the pointer,
// moves the camera, and turns the undo and redo keys into steps of the undo list.
class LE_LevelEditorMain : public Component, public LE_IInputHandler {
 public:
  enum class EEstimateDistanceMode { AVERAGE, NEAREST };

  bool IS_WITH_CAMERA_PERSPECTIVE_GIZMO = true;
  int CAMERA_PERSPECTIVE_GIZMO_LAYER = 29;
  // Centres the picture on what is beside the side panels rather than behind them.
  bool IS_OBLIQUE_FOCUS_CENTERING = true;
  bool IS_CAMERA_MOVEMENT = true;
  bool IS_TERRAIN_EDITOR = true;
  bool IS_OBJECT_EDITOR = true;
  int UNDO_REDO_MEMORY_LIMIT = 256;   // Mebibytes.
  Ref<LE_ObjectMap> ROOT_OBJECT_MAP;  // What the object browser offers.

  LE_EEditMode m_editMode = LE_EEditMode::TERRAIN;
  Vec3 m_camPivot;

  static Ref<LE_LevelEditorMain> Instance(World& world);
  bool IsReady() const { return m_isFirstUpdateInitialized; }
  // Runs at the end of the first update, or of the next one once the editor is ready.
  void ExecuteWhenReady(std::function<void()> action);
  int LastChangeFrame() const { return m_lastChangeFrame; }
  LE_LogicLevel* LogicLevel() const { return m_logicLevel.get(); }

  bool IsUndoable() const;
  bool IsRedoable() const;
  void Undo();
  void Redo();

  // The camera: panned and moved ahead by screen pixels, turned in place as a head turns, or about the
  // pivot as a turntable does.
  void SetCursorPosition(Vec3 p_cursorScreenCoords) override;
  void SetIsCursorAction(bool p_isCursorAction) override;
  void MoveCamera(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) override;
  void RotateCamera(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) override;
  void RotateCameraAroundPivot(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) override;
  // How far the level lies ahead, by four rays through the middle of the view; 300 when they meet nothing.
  float EstimateDistanceToLevel(EEstimateDistanceMode p_mode) const;
  void SetObliqueFocusProjectionMatrix(bool p_isObliqueProjectionEnabled);

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void FirstUpdate();
  void SetUpDefaultTerrain(LE_ConfigTerrain& config);
  bool IsCursorOverUI();
  void FeedCursors(bool over_ui);
  void SetUpViewCube();
  // Puts the cube in the top right corner, beside what the interface keeps at the screen's right edge.
  void PlaceViewCube();
  void CheckViewCubeLayerName() const;
  void KeyCombinations();
  // Keeps the pivot ahead of the camera and on its line of sight.
  void CheckPivot();
  void OnObjectFocused(Vec3 p_point, float p_distance);
  Ref<Camera> Cam() const;

  Ref<CPG_CameraPerspectiveGizmo> m_cameraPerspectiveGizmo;
  Rect m_perspectiveGizmoRect;  // The cube's corner of the screen, in pixels from the top left.
  Vec2 m_placedForScreen{0};
  Ref<LE_GUI3dTerrain> m_GUI3dTerrain;
  Ref<LE_GUI3dObject> m_GUI3dObject;
  std::unique_ptr<LE_LogicTerrain> m_logicTerrain;
  std::unique_ptr<LE_LogicLevel> m_logicLevel;
  std::unique_ptr<LE_Input> m_input;
  std::unique_ptr<LE_LogicObjects> m_logicObjects;
  bool m_isFirstUpdateInitialized = false;
  bool m_isSecondUpdateInitialized = false;
  Vec2 m_cursorScreenCoords{0};
  bool m_isCursorAction = false;
  std::vector<std::function<void()>> m_executeWhenReady;
  int m_lastChangeFrame = -1;
  int m_lastGUITouchFrame = -100;
  bool m_pressBeganOverUI = false;
  bool m_wasPressed = false;
};

}  // namespace zav
