/*
 * Keeps track of the LE_GUIInterface in use and empties it when it goes. The pointer is shared by
 * the whole program, so a lookup checks that it belongs to the world that asks, and searches that
 * world if not. The component registers itself on creation and drops its delegates and listeners
 * on destruction.
 */
#include "editor/level_editor/le_gui_interface.h"

#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

Ref<LE_GUIInterface> s_instance;

}  // namespace

ZAV_COMPONENT(LE_GUIInterface) {
  ZAV_ACTIONS(
      OnEditModeBtn, OnUndoBtn, OnRedoBtn, OnTerrainWidthChanged, OnTerrainLengthChanged,
      OnTerrainHeightChanged, OnTerrainBaseTextureChanged, OnTerrainBrushChanged,
      OnTerrainPaintTextureChanged, OnTerrainPaintTextureAdded, OnTerrainEditBrushSizeChanged,
      OnTerrainEditBrushAmountChanged, OnTerrainEditBrushTargetValueChanged, OnTerrainEditDirectionChanged,
      OnTerrainChangeHeightModeChanged, OnTerrainIsDirectedSmoothChanged, OnTerrainCreateBtn,
      OnTerrainReadPaintHeightBtn, OnTerrainEditModeBtn, OnObjectSelectDraggable, OnSelectedObjectFocusBtn,
      OnSelectedObjectDuplicateBtn, OnSelectedObjectDeleteBtn, OnObjectEditModeBtn, OnObjectEditSpaceBtn,
      OnSelectedPrefabFindBtn, OnSelectedObjectIsSleepOnStartChanged, OnSelectedObjectColorChanged,
      OnSelectedObjectVariationIndexChanged, OnLevelSaveBtn, OnLevelLoadBtn, OnLevelRenderIconBtn);
}

Ref<LE_GUIInterface> LE_GUIInterface::Instance(World& world) {
  // The search also serves callers that run before OnCreate has registered the component.
  if (!s_instance || &s_instance->world() != &world) s_instance = world.FindFirst<LE_GUIInterface>();
  return s_instance;
}

void LE_GUIInterface::OnCreate() {
  // A second instance is warned of, yet takes over below: the last one created is in use.
  if (s_instance && s_instance.get() != this)
    LogWarning("LE_GUIInterface: there is already an instance of LE_GUIInterface in this scene!");
  s_instance = this;
}

void LE_GUIInterface::OnDestroy() {
  // An instance that was replaced must not unregister its successor.
  if (s_instance.get() == this) s_instance = nullptr;
  // Delegates may hold callbacks into widgets, which should not be kept once the interface is
  // gone.
  delegates = {};
  events = {};
}

}  // namespace zav
