/*
 * Carries calls both ways between the widgets and the editor's logic, so that neither needs to
 * know the other. A widget calls an entry point, which raises the event of the same name, turning
 * plain numbers and flags into enums where the event wants one. In the other direction the logic
 * calls the delegates, which a widget implementation has to fill in first. No editor state is kept
 * here, and an entry point does not itself update any widget.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/level_editor/handles/le_object_edit_mode.h"
#include "platform/math/color.h"
#include "platform/scene/event.h"

namespace zav {

class LE_ObjectMap;
class Picture;
class Template;

// The order counts: OnEditModeBtn casts a widget's number straight to this type, so 0 is TERRAIN,
// 1 is OBJECT and 2 is NONE.
enum class LE_EEditMode { TERRAIN, OBJECT, NONE };
// Also cast from a number, in OnTerrainEditModeBtn, where 3 means DRAW_TEXTURE. A new mode belongs
// at the end, or the numbers that the widgets send must change with it.
enum class LE_ETerrainEditMode { CHANGE_HEIGHT, CHANGE_HEIGHT_TO_TARGET_VALUE, SMOOTH_HEIGHT, DRAW_TEXTURE };
enum class ETerrainUIMode { CREATE, EDIT };
enum class EDraggedObjectState { NONE, IN_3D_PREVIEW, NOT_PLACEABLE };

// The one connection between the editor's widgets and its logic. Widgets call the entry points, which
// raise events for the logic; the logic shows its state through the delegates that the widgets fill in.
class LE_GUIInterface : public Component {
 public:
  // Each function is empty until a widget implementation assigns it. Calling an empty
  // std::function throws, so a caller has to test any that may be unset.
  struct Delegates {
    std::function<bool()> IsCursorOverUI;
    std::function<void(const Asset<Picture>&)> SetLevelIcon;
    // Whole numbers go out to the widgets, while the matching events bring text back.
    std::function<void(int)> SetTerrainWidth, SetTerrainLength, SetTerrainHeight;
    std::function<void(float)> SetTerrainEditBrushSize, SetTerrainEditBrushAmount,
        SetTerrainEditBrushTargetValue;
    // Pictures in use, pictures that may still be added, the selected one, whether one may be added.
    std::function<void(const std::vector<Asset<Picture>>&, const std::vector<Asset<Picture>>&, int, bool)>
        SetTerrainPaintTextures;
    // The int is the index of the selected picture within the list.
    std::function<void(const std::vector<Asset<Picture>>&, int)> SetTerrainBaseTextures, SetTerrainBrushes;
    // True while the editor waits for a click on the terrain to read a height from it.
    std::function<void(bool)> SetTerrainIsReadingPaintHeight;
    std::function<void(ETerrainUIMode)> SetTerrainUIMode;
    std::function<bool()> IsObjectDragged;
    std::function<void(EDraggedObjectState)> SetDraggableObjectState;
    std::function<void(const std::string&)> SetDraggableObjectMessage;
    // Six of these say whether a control may be used; the last alone carries a value, whether the
    // selected object sleeps on start.
    std::function<void(bool)> SetIsSelectedObjectFocusBtnInteractable,
        SetIsSelectedObjectDuplicateBtnInteractable, SetIsSelectedObjectDeleteBtnInteractable,
        SetIsSelectedPrefabFindBtnInteractable, SetIsSelectedObjectSleepPropertyInteractable,
        SetIsSelectedObjectColorPropertyInteractable, SetSelectedObjectIsSleepOnStartPropertyValue;
    std::function<void(const Color&)> SetSelectedObjectColorPropertyValue;
    std::function<void(const Ref<LE_ObjectMap>&)> SetObjects;
    // The index comes before the list here, unlike in the picture setters above.
    std::function<void(int, const std::vector<std::string>&)> SetSelectedObjectVariationPropertyValue;
    // The answer comes through the callback and not as a return value, so whatever depends on it
    // belongs inside the callback.
    std::function<void(std::function<void(bool)>)> ShowPopupConfirmDeleteObject;
    // Pixels that panels cover at the right of the view, negative when they cover its left: the camera
    // centres what it looks at in the rest.
    std::function<float()> GetObliqueCameraPerspectiveRightPixelOffset;
    // Pixels between the screen's right edge and the view cube, which stands in the top right corner.
    std::function<float()> GetCameraPerspectiveGizmoRightPixelOffset;
  };
  // Raised by the entry points below. Events and methods share their names, so a method has to
  // reach its event through the events member.
  struct EventHandlers {
    Event<LE_EEditMode> OnEditModeBtn;
    Event<> OnUndoBtn, OnRedoBtn;
    // The text is passed on unparsed, so a listener has to cope with an empty string or one that
    // is no number.
    Event<std::string> OnTerrainWidthChanged, OnTerrainLengthChanged, OnTerrainHeightChanged;
    // The two paint events count in different lists: Changed in the pictures in use, Added in the
    // pictures that may still be added.
    Event<int> OnTerrainBaseTextureChanged, OnTerrainBrushChanged, OnTerrainPaintTextureChanged,
        OnTerrainPaintTextureAdded;
    Event<float> OnTerrainEditBrushSizeChanged, OnTerrainEditBrushAmountChanged,
        OnTerrainEditBrushTargetValueChanged, OnTerrainEditDirectionChanged;
    Event<bool> OnTerrainChangeHeightModeChanged, OnTerrainIsDirectedSmoothChanged;
    Event<> OnTerrainCreateBtn, OnTerrainReadPaintHeightBtn;
    Event<LE_ETerrainEditMode> OnTerrainEditModeBtn;
    Event<Asset<Template>, std::string> OnObjectSelectDraggable;  // A template and its resource path.
    Event<> OnSelectedObjectFocusBtn, OnSelectedObjectDuplicateBtn, OnSelectedObjectDeleteBtn,
        OnSelectedPrefabFindBtn;
    Event<LE_EObjectEditMode> OnObjectEditModeBtn;
    Event<LE_EObjectEditSpace> OnObjectEditSpaceBtn;
    Event<bool> OnSelectedObjectIsSleepOnStartChanged;
    Event<Color> OnSelectedObjectColorChanged;
    Event<int> OnSelectedObjectVariationIndexChanged;
    Event<> OnLevelSaveBtn, OnLevelLoadBtn, OnLevelRenderIconBtn;
  };

  // The result may be null, so test it before use.
  static Ref<LE_GUIInterface> Instance(World& world);

  // Filled by the widget side when it is created, and emptied in OnDestroy.
  Delegates delegates;
  EventHandlers events;

  void OnEditModeBtn(int p_editMode) { events.OnEditModeBtn.Raise(static_cast<LE_EEditMode>(p_editMode)); }
  // Raised on every call; whether there is a step to undo is for the listener to find out.
  void OnUndoBtn() { events.OnUndoBtn.Raise(); }
  void OnRedoBtn() { events.OnRedoBtn.Raise(); }
  void OnTerrainWidthChanged(std::string p_widthIntegerValue) {
    events.OnTerrainWidthChanged.Raise(p_widthIntegerValue);
  }
  void OnTerrainLengthChanged(std::string p_lengthIntegerValue) {
    events.OnTerrainLengthChanged.Raise(p_lengthIntegerValue);
  }
  void OnTerrainHeightChanged(std::string p_heightIntegerValue) {
    events.OnTerrainHeightChanged.Raise(p_heightIntegerValue);
  }
  // Only reports the choice. The frame around the selected picture moves when
  // SetTerrainBaseTextures is called again.
  void OnTerrainBaseTextureChanged(int p_baseTextureIndex) {
    events.OnTerrainBaseTextureChanged.Raise(p_baseTextureIndex);
  }
  void OnTerrainBrushChanged(int p_brushIndex) { events.OnTerrainBrushChanged.Raise(p_brushIndex); }
  void OnTerrainPaintTextureChanged(int p_paintTextureIndex) {
    events.OnTerrainPaintTextureChanged.Raise(p_paintTextureIndex);
  }
  void OnTerrainPaintTextureAdded(int p_texture) { events.OnTerrainPaintTextureAdded.Raise(p_texture); }
  void OnTerrainEditBrushSizeChanged(float p_brushSize) {
    events.OnTerrainEditBrushSizeChanged.Raise(p_brushSize);
  }
  void OnTerrainEditBrushAmountChanged(float p_brushAmount) {
    events.OnTerrainEditBrushAmountChanged.Raise(p_brushAmount);
  }
  void OnTerrainEditBrushTargetValueChanged(float p_brushTargetValue) {
    events.OnTerrainEditBrushTargetValueChanged.Raise(p_brushTargetValue);
  }
  void OnTerrainEditDirectionChanged(float p_direction) {
    events.OnTerrainEditDirectionChanged.Raise(p_direction);
  }
  void OnTerrainChangeHeightModeChanged(bool p_isRaiseHeight) {
    events.OnTerrainChangeHeightModeChanged.Raise(p_isRaiseHeight);
  }
  void OnTerrainIsDirectedSmoothChanged(bool p_isDirectedSmooth) {
    events.OnTerrainIsDirectedSmoothChanged.Raise(p_isDirectedSmooth);
  }
  void OnTerrainCreateBtn() { events.OnTerrainCreateBtn.Raise(); }
  void OnTerrainReadPaintHeightBtn() { events.OnTerrainReadPaintHeightBtn.Raise(); }
  void OnTerrainEditModeBtn(int p_editMode) {
    events.OnTerrainEditModeBtn.Raise(static_cast<LE_ETerrainEditMode>(p_editMode));
  }
  void OnObjectSelectDraggable(Asset<Template> p_objPrefab, std::string p_resourcePath) {
    events.OnObjectSelectDraggable.Raise(p_objPrefab, p_resourcePath);
  }
  // No argument says which object is meant, here or in the next three, so the listener has to know
  // the selection.
  void OnSelectedObjectFocusBtn() { events.OnSelectedObjectFocusBtn.Raise(); }
  void OnSelectedObjectDuplicateBtn() { events.OnSelectedObjectDuplicateBtn.Raise(); }
  void OnSelectedObjectDeleteBtn() { events.OnSelectedObjectDeleteBtn.Raise(); }
  void OnSelectedPrefabFindBtn() { events.OnSelectedPrefabFindBtn.Raise(); }
  void OnObjectEditModeBtn(int p_editMode) {
    // Numbers outside the enum, such as -1, are dropped without raising anything. SMART has to
    // stay the last mode, or those after it would be refused.
    if (p_editMode >= 0 && p_editMode <= static_cast<int>(LE_EObjectEditMode::SMART))
      events.OnObjectEditModeBtn.Raise(static_cast<LE_EObjectEditMode>(p_editMode));
  }
  // A two-state control chooses the space: false raises SELF and true raises WORLD.
  void OnObjectEditSpaceBtn(bool p_falseForLocal_trueForGlobal) {
    events.OnObjectEditSpaceBtn.Raise(p_falseForLocal_trueForGlobal ? LE_EObjectEditSpace::WORLD
                                                                    : LE_EObjectEditSpace::SELF);
  }
  void OnSelectedObjectIsSleepOnStartChanged(bool p_isSleepingOnStart) {
    events.OnSelectedObjectIsSleepOnStartChanged.Raise(p_isSleepingOnStart);
  }
  void OnSelectedObjectColorChanged(Color p_color) { events.OnSelectedObjectColorChanged.Raise(p_color); }
  void OnSelectedObjectVariationIndexChanged(int p_variationIndex) {
    events.OnSelectedObjectVariationIndexChanged.Raise(p_variationIndex);
  }
  void OnLevelSaveBtn() { events.OnLevelSaveBtn.Raise(); }
  void OnLevelLoadBtn() { events.OnLevelLoadBtn.Raise(); }
  void OnLevelRenderIconBtn() { events.OnLevelRenderIconBtn.Raise(); }

  void OnCreate() override;
  // Empties both tables, so the delegates must be filled in anew for a later interface.
  void OnDestroy() override;
};

}  // namespace zav
