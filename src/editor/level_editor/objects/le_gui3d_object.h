#pragma once

#include <functional>
#include <map>
#include <optional>

#include "editor/level_editor/handles/le_object_edit_handle.h"
#include "editor/level_editor/objects/le_object_commands.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace zav {

class LE_Object;
class S_SnapToObject;
class Template;
struct S_SnapToObjectBeforePlacementEventArgs;

// The objects under the cursor: a template dragged in from the browser is shown where it would land and
// placed where it is dropped; a click selects; a drag of the selected object moves it over the ground.
class LE_GUI3dObject : public Component {
 public:
  static constexpr float SELECTION_MAX_OVERSIZE = 10;

  bool m_isInteractable = true;
  // Told of the point that the camera was brought to look at, and from how far.
  std::function<void(Vec3, float)> m_onFocused;

  Ref<LE_Object> SelectedObject() const { return m_selectedObject; }
  void Select(Ref<LE_Object> object);
  // The template that a drag from the browser brings, and its resource path, which its copies are named by.
  void SetDraggableObject(const Asset<Template>& p_object, const std::string& p_objectResourcePath);
  const std::string& DraggedTemplatePath() const { return m_draggedPath; }

  // Called by the editor each frame with where the pointer is, whether it is pressed, and whether a
  // template is being dragged out of the browser.
  void UpdateCursor(Vec2 screen, bool pressed, bool dragging_template);
  void DeleteSelected();
  void DuplicateSelected();
  // Which handle the selected object shows, and whether its axes are the object's own or the world's.
  void SetObjectEditMode(LE_EObjectEditMode p_mode);
  void SetObjectEditSpace(LE_EObjectEditSpace p_space);
  LE_EObjectEditMode ObjectEditMode() const { return m_objectEditMode; }
  // Brings the camera to look at the selected object from nearby.
  void FocusSelected();
  // Selects and focuses the next placed copy of the template last taken from the browser.
  void SelectNFocusPrefabInstanceInScene();

  void OnCreate() override;
  void OnDestroy() override;

  // The snap points of the level, and which object hangs on which of them: "12_0" is snap point 0 of the
  // object with UID 12. The links are what the level file keeps.
  using SnapLinks = std::vector<std::pair<std::string, int>>;
  static std::string GetSnapPointUID(int p_objectUID, int p_snapPointIndex);
  static Ref<LE_GUI3dObject> Existing(World& world);
  void AddSnapPoint(const std::string& p_snapPointUID, Ref<S_SnapToObject> p_snapInstance);
  // Hides a snap point that a loaded or restored link says is taken.
  void LoadSnapCounter(const std::string& p_snapPointUID, S_SnapToObject& p_snapInstance);
  // Links a snap point of the source to the object now attached there; a point already taken keeps its
  // first link.
  void MarkSnapPointAsUsed(const LE_Object& p_sourceObj, const LE_Object& p_destinationObj,
                           int p_snapPointIndex);
  // Releases every link of a deleted object, both ways, and answers them so that they can be restored.
  SnapLinks ReactivateSnapPoints(int p_deletedObjectUID, int p_deletedObjectSnapPointCount);
  void SetSnapPointUIDsToObjUIDs(const SnapLinks& p_links);
  void SetSnapPointUIDsToObjUIDsAndApplyChanges(const SnapLinks& p_links);
  void ClearLevelData();
  // Which of the object's snap points the system is, or -1.
  static int GetSnapPointIndex(const LE_Object* p_obj, const S_SnapToObject& p_snapScript);
  SnapLinks SnapPointUIDsToObjUIDs() const {
    return {m_snapPointUIDsToObjUIDs.begin(), m_snapPointUIDsToObjUIDs.end()};
  }

 private:
  std::optional<RayHit> Hit(Vec2 screen) const;
  void ShowPreview(Vec2 screen);
  void DropPreview();
  void RemovePreview();
  bool IsPlaceable(std::string* message) const;
  void MoveSelected(Vec2 screen);

  Ref<LE_Object> m_selectedObject;
  void MakeEditHandle();
  // Whether the pointer is on a snap button or a preview in its ring, which a click there is for.
  bool IsOverSnapping(Vec2 screen) const;
  void OnBeforeObjectSnapped(S_SnapToObjectBeforePlacementEventArgs& p_args);
  void UpdateSnapToObjectInstances();
  // Small and far objects are hard to hit: a click that meets no object picks the one whose box, made
  // larger the farther it is, the ray passes through.
  Ref<LE_Object> TrySelectByOversizedBoundingVolume(Vec2 screen) const;

  Ref<LE_ObjectEditHandle> m_editHandle;
  LE_EObjectEditMode m_objectEditMode = LE_EObjectEditMode::MOVE;
  LE_EObjectEditSpace m_objectEditSpace = LE_EObjectEditSpace::SELF;
  bool m_draggingHandle = false;
  Asset<Template> m_draggedTemplate;
  std::string m_draggedPath;
  Ref<Object> m_preview;
  bool m_previewPlaceable = false;
  bool m_wasDragging = false;
  bool m_wasPressed = false;
  bool m_movingSelected = false;
  std::optional<LE_ObjectState> m_moveStart;
  Vec2 m_pressedAt;
  std::map<std::string, Ref<S_SnapToObject>> m_snapPointUIDsToSnapPoints;
  std::map<std::string, int> m_snapPointUIDsToObjUIDs;
};

}  // namespace zav
