#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "editor/level_editor/le_gui_interface.h"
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
class LE_LevelEditorMain : public Component {
 public:
  bool IS_WITH_CAMERA_PERSPECTIVE_GIZMO = true;
  int CAMERA_PERSPECTIVE_GIZMO_LAYER = 29;
  bool IS_CAMERA_MOVEMENT = true;
  bool IS_TERRAIN_EDITOR = true;
  bool IS_OBJECT_EDITOR = true;
  int UNDO_REDO_MEMORY_LIMIT = 256;   // Mebibytes.
  float CAMERA_SPEED = 60;            // Units a second, with the keys.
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

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void FirstUpdate();
  void SetUpDefaultTerrain(LE_ConfigTerrain& config);
  bool IsCursorOverUI();
  void FeedCursors();
  void MoveCamera(Camera& camera);
  void KeyCombinations();

  Ref<CPG_CameraPerspectiveGizmo> m_cameraPerspectiveGizmo;
  Ref<LE_GUI3dTerrain> m_GUI3dTerrain;
  Ref<LE_GUI3dObject> m_GUI3dObject;
  std::unique_ptr<LE_LogicTerrain> m_logicTerrain;
  std::unique_ptr<LE_LogicLevel> m_logicLevel;
  std::unique_ptr<LE_LogicObjects> m_logicObjects;
  bool m_isFirstUpdateInitialized = false;
  std::vector<std::function<void()>> m_executeWhenReady;
  int m_lastChangeFrame = -1;
  int m_lastGUITouchFrame = -100;
  bool m_pressBeganOverUI = false;
  bool m_wasPressed = false;
};

}  // namespace zav
