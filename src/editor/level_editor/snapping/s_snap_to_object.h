#pragma once

#include <functional>

#include "editor/level_editor/snapping/le_object_snap_point.h"
#include "platform/scene/component.h"

namespace zav {

// The button at a snap point: a click fans out a ring of previews of what may be attached there, and a
// click on a preview attaches that object. The cursor of the editor delivers both clicks.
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
  // Called with the index of the choice whose preview was clicked.
  std::function<void(int)> m_onChoice;

  int SnapCounter() const { return m_snapCounter; }
  bool IsPrefabSelectionOpen() const { return m_isSelectionOpen; }
  void OpenSelection();
  void CloseSelection();
  // Closes at once, without the closing animation.
  void CloseSelectionNow();
  void IncSnapCounter();
  void DecSnapCounter();
  // The choice whose preview this object belongs to, or -1.
  int ChoiceOf(const Object& p_hit) const;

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
};

}  // namespace zav
