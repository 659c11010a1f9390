#pragma once

#include <functional>

#include "editor/level_editor/snapping/le_object_snap_point.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace zav {

class S_SnapToObject;
class S_SnapToObjectPreview;

// Told before a choice is attached; a listener that attaches it itself says so.
struct S_SnapToObjectBeforePlacementEventArgs {
  Ref<S_SnapToObject> m_source;
  int m_snapPrefab = -1;  // The index of the choice.
  bool m_isDelayedPlacePrefab = false;
};
// Told when a choice has been attached, and when a preview of one has been made.
struct S_SnapToObjectEventArgs {
  Ref<S_SnapToObject> m_source;
  Ref<Object> m_newInstance;
};

// The button at a snap point: a click fans out a ring of previews of what may be attached there, and a
// click on a preview attaches that object.
class S_SnapToObject : public Component {
 public:
  enum EAnimationState { ZOOM_IN, ZOOM_OUT, IDLE };
  static constexpr int kLayer = 26;  // Of buttons and previews, which only the cursor's own ray sees.
  static constexpr float ZOOM_OUT_TIME = 0.4f, ZOOM_IN_TIME = 0.2f;
  static constexpr float PREVIEW_RELATIVE_SCREEN_DISTANCE = 0.3f;
  static constexpr float PREVIEW_RELATIVE_MOVE_TO_CAMERA_DISTANCE = 0.5f;
  static constexpr float kMinScale = 0.0001f;

  List<S_SnapToObjectPrefab> m_prefabs;
  bool m_isDeactivatedAfterSnap = true;
  bool m_isDestroyedAfterSnap = false;
  bool m_isSetNameToResourcePath = true;
  bool m_isDrawUI = true;  // A ring behind each preview.
  Asset<Material> m_uiMaterialLine, m_uiMaterialFill;

  // Told of every snap point first, then of this one.
  static Event<S_SnapToObjectBeforePlacementEventArgs&> OnGlobalBeforeObjectSnapped;
  static Event<const S_SnapToObjectEventArgs&> OnGlobalAfterObjectSnapped, OnGlobalPreviewObjectInstantiated;
  Event<S_SnapToObjectBeforePlacementEventArgs&> OnBeforeObjectSnapped;
  Event<const S_SnapToObjectEventArgs&> OnAfterObjectSnapped, OnPreviewObjectInstantiated;

  int SnapCounter() const { return m_snapCounter; }
  bool IsPrefabSelectionOpen() const { return m_isSelectionOpen; }
  void OpenSelection();
  void CloseSelection();
  // Closes at once, without the closing animation.
  void CloseSelectionNow();
  void IncSnapCounter();
  void DecSnapCounter();
  // A preview was clicked: tells the listeners, and attaches the choice unless one of them does.
  void PlacePrefabInternal(int p_choice);
  // Attaches a copy of the choice at the point, and answers it.
  Ref<Object> PlacePrefab(int p_choice);
  // Tells the listeners that an object was attached here.
  void RaiseAfterObjectSnapped(Object& p_newInstance);

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDeactivate() override { CloseSelectionNow(); }
  void OnDestroy() override { CloseSelectionNow(); }

 private:
  void CreatePrefabPreview(int p_index);
  void Layout(float p_fade);

  int m_snapCounter = 0;
  bool m_isSelectionOpen = false;
  EAnimationState m_animState = IDLE;
  float m_zoomAnimationTime = -1;
  Ref<Object> m_previewRoot;
  List<Ref<Object>> m_previews;  // One per choice; unset where a template is missing.
  List<Ref<S_SnapToObjectPreview>> m_previewScripts;
};

}  // namespace zav
