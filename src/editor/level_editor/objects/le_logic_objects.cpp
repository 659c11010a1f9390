/*
 * Joins the editor's GUI to the 3D cursor and the undo history. The constructor subscribes to the
 * GUI's events; the handlers either call the cursor or execute a command that names the selected
 * object by UID. In the other direction, Update pushes the selection's state into whichever
 * delegates are set. Destroy ends the subscriptions and clears gui_, after which Update does
 * nothing. ApplyRandomity stands apart from this flow and only alters the state it is handed.
 */
#include "editor/level_editor/objects/le_logic_objects.h"

#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/objects/le_object_map.h"
#include "editor/level_editor/save/le_save_load.h"
#include "platform/math/random.h"
#include "platform/scene/world.h"

namespace zav {
namespace {

// Starts with a space because the messages append it directly after their final full stop.
constexpr const char* kNotInteractableHint =
    " This will prevent users from getting irritated by not working buttons.";

// A placed copy is recognised by its object name being equal to the template's resource path, so
// renaming a placed object takes it out of the count. The cost is a walk over the level's objects.
int CopiesOf(World& world, const std::string& path) {
  int count = 0;
  for (const Ref<LE_Object>& placed : LE_SaveLoad::LevelObjects(world))
    count += placed->object().name() == path;
  return count;
}

// Whether the level has room for one more copy of that object's template.
bool MayPlaceAnother(World& world, const LE_Object& placed) {
  // A limit of zero or less means no limit, and the objects are then not counted at all. With a
  // limit of 3, two copies leave room for another and three do not.
  return placed.m_maxInstancesInLevel <= 0 ||
         CopiesOf(world, placed.object().name()) < placed.m_maxInstancesInLevel;
}

// Draws points in the cube around the sphere and throws away those outside it, which keeps the
// spread even. (1, 1, 0.5) has a squared length of 2.25 and is drawn again; (0.5, 0.5, 0.5) has
// 0.75 and is kept. The number of random values used therefore varies from call to call.
Vec3 InsideUnitSphere(Random& random) {
  for (;;) {
    const Vec3 point(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1));
    if (Dot(point, point) <= 1) return point;
  }
}

}  // namespace

LE_LogicObjects::LE_LogicObjects(Component& owner, Ref<LE_GUI3dObject> p_GUI3dObject,
                                 Ref<LE_ObjectMap> p_objectMap)
    : owner_(owner), m_GUI3dObject(std::move(p_GUI3dObject)), gui_(LE_GUIInterface::Instance(owner.world())) {
  // Without a GUI nothing is subscribed, and Update and Destroy return at once.
  if (!gui_) return;
  LE_GUIInterface::EventHandlers& events = gui_->events;
  // Handlers are registered under owner_, the same key that Destroy passes to Forget. They capture
  // this, so Destroy has to run before this object goes away.
  events.OnObjectEditSpaceBtn.Listen(owner_, [this](LE_EObjectEditSpace space) {
    if (m_GUI3dObject) m_GUI3dObject->SetObjectEditSpace(space);
  });
  events.OnObjectEditModeBtn.Listen(owner_, [this](LE_EObjectEditMode mode) {
    if (m_GUI3dObject) m_GUI3dObject->SetObjectEditMode(mode);
  });
  events.OnObjectSelectDraggable.Listen(owner_,
                                        [this](const Asset<Template>& original, const std::string& path) {
                                          if (m_GUI3dObject)
                                            m_GUI3dObject->SetDraggableObject(original, path);
                                        });
  events.OnSelectedObjectFocusBtn.Listen(owner_, [this] {
    // A non-null Selected() also proves that m_GUI3dObject is set, so the call below needs no
    // check of its own.
    if (!Selected())
      return LogWarning(
          "LE_LogicObject: OnSelectedObjectFocusBtn: you have triggered the focus button behaviour, but "
          "there is "
          "no object selected! You should listen to the "
          "LE_GUIInterface.delegates.SetIsSelectedObjectFocusBtnInteractable and change the button's state "
          "accordingly.{}",
          kNotInteractableHint);
    m_GUI3dObject->FocusSelected();
  });
  events.OnSelectedObjectDuplicateBtn.Listen(owner_, [this] {
    if (!Selected())
      return LogWarning(
          "LE_LogicObject: OnSelectedObjectDuplicateBtn: you have triggered the duplicate button behaviour, "
          "but "
          "there is no object selected! You should listen to the "
          "LE_GUIInterface.delegates.SetIsSelectedObjectDuplicateBtnInteractable and change the button's "
          "state "
          "accordingly.{}",
          kNotInteractableHint);
    m_GUI3dObject->DuplicateSelected();
  });
  events.OnSelectedPrefabFindBtn.Listen(owner_, [this] {
    // Works from the template last taken from the browser, not from the selection, so it can run
    // with nothing selected.
    if (!m_GUI3dObject || m_GUI3dObject->DraggedTemplatePath().empty())
      return LogWarning(
          "LE_LogicObject: OnSelectedPrefabFindBtn: you have triggered the find button behaviour, but there "
          "is "
          "no prefab selected! You should listen to the "
          "LE_GUIInterface.delegates.SetIsSelectedPrefabFindBtnInteractable and change the button's state "
          "accordingly.{}",
          kNotInteractableHint);
    m_GUI3dObject->SelectNFocusPrefabInstanceInScene();
  });
  events.OnSelectedObjectDeleteBtn.Listen(owner_, [this] { OnDelete(); });
  events.OnSelectedObjectIsSleepOnStartChanged.Listen(owner_, [this](bool on) { OnSleepChanged(on); });
  events.OnSelectedObjectColorChanged.Listen(owner_, [this](Color color) { OnColorChanged(color); });
  events.OnSelectedObjectVariationIndexChanged.Listen(owner_,
                                                      [this](int index) { OnVariationChanged(index); });

  // A missing map is an error whatever the GUI offers. A missing SetObjects delegate is reported
  // only if the map has entries or sub-maps, since an empty map leaves nothing to display.
  if (!p_objectMap) {
    LogError(
        "LE_LogicObjects: ROOT_OBJECT_MAP was not initialized! You need to set it in the inspector of "
        "LE_LevelEditorMain.");
  } else if (gui_->delegates.SetObjects) {
    gui_->delegates.SetObjects(p_objectMap);
  } else if (!p_objectMap->m_resourcePaths.empty() || !p_objectMap->SubObjectMaps().empty()) {
    LogError(
        "LE_LogicObjects: you have not set the LE_GUIInterface.delegates.SetObjects, but the provided object "
        "map "
        "is not empty. You have to set this delegate to update your object UI.");
  }
  if (m_GUI3dObject) m_GUI3dObject->SetObjectEditMode(LE_EObjectEditMode::MOVE);
  WarnMissingDelegates(*gui_);
}

// Only logs: a missing delegate stops nothing, because Update tests a delegate before calling it.
void LE_LogicObjects::WarnMissingDelegates(const LE_GUIInterface& gui) const {
  const LE_GUIInterface::Delegates& d = gui.delegates;
  // The text continues the sentence in the log format, so it has to begin with the name of the
  // delegate.
  const auto warn = [](bool set, const char* text) {
    if (!set) LogWarning("LE_LogicObjects: you have not set the LE_GUIInterface.delegates.{}", text);
  };
  warn(static_cast<bool>(d.SetIsSelectedObjectFocusBtnInteractable),
       "SetIsSelectedObjectFocusBtnInteractable delegate! It might confuse players if you have a focus "
       "button, "
       "which is always clickable, but works only when an object is selected. Set this delegate to disable "
       "the "
       "focus button when no object is selected.");
  warn(
      static_cast<bool>(d.SetIsSelectedObjectDuplicateBtnInteractable),
      "SetIsSelectedObjectDuplicateBtnInteractable delegate! It might confuse players if you have a "
      "duplicate "
      "button, which is always clickable, but works only when an object can be duplicated. Set this delegate "
      "to disable the duplicate button when no object is selected or this object cannot be created (e.g. "
      "max. "
      "count reached in this level).");
  warn(static_cast<bool>(d.SetIsSelectedObjectDeleteBtnInteractable),
       "SetIsSelectedObjectDeleteBtnInteractable delegate! It might confuse players if you have a delete "
       "button, which is always clickable, but works only when an object is selected. Set this delegate to "
       "disable the delete button when no object is selected.");
  warn(static_cast<bool>(d.SetIsSelectedObjectSleepPropertyInteractable),
       "SetIsSelectedObjectSleepPropertyInteractable delegate! It might confuse players if you have a "
       "property "
       "menu, which is always editable, but applied only to some objects. Set this delegate to disable the "
       "'Is "
       "Sleep On Start' property menu when the selected object does not support it.");
  warn(
      static_cast<bool>(d.SetSelectedObjectIsSleepOnStartPropertyValue),
      "SetIsSelectedObjectSleepPropertyValue delegate! The value of this property can change every time when "
      "an object is selected. Set this delegate to get updates for this property.");
  warn(static_cast<bool>(d.SetIsSelectedObjectColorPropertyInteractable),
       "SetIsSelectedObjectColorPropertyInteractable delegate! It might confuse players if you have a "
       "property "
       "menu, which is always editable, but applied only to some objects. Set this delegate to disable the "
       "'Color' property menu when the selected object does not support it.");
  warn(static_cast<bool>(d.SetSelectedObjectColorPropertyValue),
       "SetSelectedObjectColorPropertyValue delegate! The value of this property can change every time when "
       "an "
       "object is selected. Set this delegate to get updates for this property.");
  warn(static_cast<bool>(d.SetSelectedObjectVariationPropertyValue),
       "SetSelectedObjectVariationPropertyValue delegate! The value of this property can change every time "
       "when "
       "an object is selected. Set this delegate to get updates for this property.");
}

// Mirrors the subscriptions in the constructor: an event added there needs its Forget here, or its
// handler would outlive this object. Clearing gui_ at the end makes a second call harmless.
void LE_LogicObjects::Destroy() {
  if (!gui_) return;
  LE_GUIInterface::EventHandlers& events = gui_->events;
  events.OnObjectEditSpaceBtn.Forget(owner_);
  events.OnObjectEditModeBtn.Forget(owner_);
  events.OnObjectSelectDraggable.Forget(owner_);
  events.OnSelectedObjectFocusBtn.Forget(owner_);
  events.OnSelectedObjectDuplicateBtn.Forget(owner_);
  events.OnSelectedPrefabFindBtn.Forget(owner_);
  events.OnSelectedObjectDeleteBtn.Forget(owner_);
  events.OnSelectedObjectIsSleepOnStartChanged.Forget(owner_);
  events.OnSelectedObjectColorChanged.Forget(owner_);
  events.OnSelectedObjectVariationIndexChanged.Forget(owner_);
  gui_ = nullptr;
}

// Answers null both when there is no cursor and when nothing is selected. The raw pointer is meant
// for immediate use; callers fetch it again on each call instead of storing it.
LE_Object* LE_LogicObjects::Selected() const {
  return m_GUI3dObject ? m_GUI3dObject->SelectedObject().get() : nullptr;
}

void LE_LogicObjects::OnSleepChanged(bool p_isSleepingOnStart) {
  LE_Object* selected = Selected();
  if (!selected)
    return LogWarning(
        "LE_LogicObject: OnSelectedObjectIsSleepOnStartChanged was called, but the selected object does not "
        "allow to change this property (or nothing is selected)! You should listen to the "
        "LE_GUIInterface.delegates.SetIsSelectedObjectSleepPropertyInteractable and change the UI's state "
        "accordingly.{}",
        kNotInteractableHint);
  // Update sends the current value to the GUI, so a change event may merely echo it. An equal
  // value creates no command and so adds no empty step to the undo history.
  if (selected->m_isRigidbodySleepingStart == p_isSleepingOnStart) return;
  UR_CommandMgr::Instance().Execute(std::make_unique<LE_CmdChangeObjectIsSleepingStart>(
      owner_.world(), selected->m_UID, p_isSleepingOnStart));
}

void LE_LogicObjects::OnColorChanged(const Color& p_color) {
  LE_Object* selected = Selected();
  if (!selected)
    return LogWarning(
        "LE_LogicObject: OnSelectedObjectColorChanged was called, but the selected object does not allow to "
        "change this property (or nothing is selected)! You should listen to the "
        "LE_GUIInterface.delegates.SetIsSelectedObjectColorPropertyInteractable and change the UI's state "
        "accordingly.{}",
        kNotInteractableHint);
  const Color& now = selected->m_color;
  // The command receives the signed difference per channel, not the new colour. Going from red 1.0
  // to 0.8 with the other channels unchanged gives (-0.2, 0, 0, 0).
  const Color delta{p_color.r - now.r, p_color.g - now.g, p_color.b - now.b, p_color.a - now.a};
  // Compares the squared length, so the limit of 1e-10 stands for a change of 1e-5. One step of an
  // 8-bit channel, about 0.0039, squares to about 1.5e-5 and still passes, while rounding noise
  // from an echoed value is dropped.
  if (delta.r * delta.r + delta.g * delta.g + delta.b * delta.b + delta.a * delta.a < 1e-10f) return;
  UR_CommandMgr::Instance().Execute(std::make_unique<LE_CmdChangeObjectColor>(
      owner_.world(), selected->m_UID, delta, owner_.clock().unscaled_time));
}

void LE_LogicObjects::OnVariationChanged(int p_variationIndex) {
  LE_Object* selected = Selected();
  if (!selected)
    return LogWarning(
        "LE_LogicObject: OnSelectedObjectVariationIndexChanged was called, but the selected object does not "
        "allow to change this property (or nothing is selected)! You should listen to the "
        "LE_GUIInterface.delegates.SetSelectedObjectVariationPropertyValue and change the UI's state "
        "accordingly.{}",
        kNotInteractableHint);
  // Choosing the variation already in use makes no command. Otherwise the command gets the old
  // index as well as the new one, so it knows both ends of the change.
  if (p_variationIndex == selected->m_variationsDefaultIndex) return;
  UR_CommandMgr::Instance().Execute(std::make_unique<LE_CmdChangeObjectVariation>(
      owner_.world(), selected->m_UID, selected->m_variationsDefaultIndex, p_variationIndex));
}

void LE_LogicObjects::OnDelete() {
  if (!Selected())
    return LogWarning(
        "LE_LogicObject: OnSelectedObjectDeleteBtn: you have triggered the delete button behaviour, but "
        "there is "
        "no object selected! You should listen to the "
        "LE_GUIInterface.delegates.SetIsSelectedObjectDeleteBtnInteractable and change the button's state "
        "accordingly.{}",
        kNotInteractableHint);
  // Tested before the edit mode changes: with no popup to answer, nothing would bring the handle
  // back.
  if (!gui_ || !gui_->delegates.ShowPopupConfirmDeleteObject)
    return LogWarning(
        "LE_LogicObject: OnSelectedObjectDeleteBtn: you have triggered the delete button behaviour, but the "
        "LE_GUIInterface.delegates.ShowPopupConfirmDeleteObject delegate is not set! Set this delegate to "
        "make "
        "the delete button work!");
  // No handle answers the pointer while the question is open.
  const LE_EObjectEditMode mode = m_GUI3dObject->ObjectEditMode();
  // The mode has to be read before this call overwrites it. It comes back only through the
  // callback, so the popup must answer for "no" as well as for "yes".
  m_GUI3dObject->SetObjectEditMode(LE_EObjectEditMode::NO_EDIT);
  const Ref<LE_GUI3dObject> cursor = m_GUI3dObject;
  // Captures copies of the cursor reference and the mode rather than this, so a late answer does
  // not depend on this object still existing. The cursor itself may be gone by then, hence the
  // test.
  gui_->delegates.ShowPopupConfirmDeleteObject([cursor, mode](bool yes) {
    if (!cursor) return;
    // Deletes whatever is selected when the answer arrives, which is not necessarily what was
    // selected when the question was asked.
    if (yes) cursor->DeleteSelected();
    cursor->SetObjectEditMode(mode);
  });
}

// Pushes the whole state on each call without comparing it to the last one, so a delegate should
// be cheap and cope with being given the same value repeatedly.
void LE_LogicObjects::Update() {
  if (!gui_) return;
  const LE_GUIInterface::Delegates& d = gui_->delegates;
  World& world = owner_.world();
  LE_Object* selected = Selected();
  const std::string dragged = m_GUI3dObject ? m_GUI3dObject->DraggedTemplatePath() : "";
  if (d.SetIsSelectedObjectFocusBtnInteractable) d.SetIsSelectedObjectFocusBtnInteractable(selected);
  if (d.SetIsSelectedObjectDeleteBtnInteractable) d.SetIsSelectedObjectDeleteBtnInteractable(selected);
  // Duplicating needs a selection and also room under the template's limit, so this button can be
  // off while focus and delete are on.
  if (d.SetIsSelectedObjectDuplicateBtnInteractable)
    d.SetIsSelectedObjectDuplicateBtnInteractable(selected && MayPlaceAnother(world, *selected));
  // The empty path is tested first, which saves counting the copies when no template has been
  // taken.
  if (d.SetIsSelectedPrefabFindBtnInteractable)
    d.SetIsSelectedPrefabFindBtnInteractable(!dragged.empty() && CopiesOf(world, dragged) > 0);
  // Both the template's permission and the presence of rigidbodies are needed. When either is
  // missing the value is not sent, so the GUI keeps the last one behind a disabled control.
  const bool sleep =
      selected && selected->m_isRigidbodySleepingStartEditable && selected->IsWithRigidbodies();
  if (d.SetIsSelectedObjectSleepPropertyInteractable) d.SetIsSelectedObjectSleepPropertyInteractable(sleep);
  if (sleep && d.SetSelectedObjectIsSleepOnStartPropertyValue)
    d.SetSelectedObjectIsSleepOnStartPropertyValue(selected->m_isRigidbodySleepingStart);
  const bool tinted = selected && selected->m_isWithColorProperty;
  if (d.SetIsSelectedObjectColorPropertyInteractable) d.SetIsSelectedObjectColorPropertyInteractable(tinted);
  if (tinted && d.SetSelectedObjectColorPropertyValue)
    d.SetSelectedObjectColorPropertyValue(selected->m_color);
  // Variations have no delegate for switching the menu off, so no selection is reported as index 0
  // with an empty list.
  if (d.SetSelectedObjectVariationPropertyValue) {
    selected ? d.SetSelectedObjectVariationPropertyValue(selected->m_variationsDefaultIndex,
                                                         selected->Variations())
             : d.SetSelectedObjectVariationPropertyValue(0, {});
  }
}

// The settings give the full width of the spread, and half of it is applied to either side: 90
// degrees becomes 45 each way. The clamp acts on the half, turning negative settings into 0 and
// capping the swing at 360 each way.
void LE_LogicObjects::ApplyRandomity(const LE_Object& p_rules, Random& random, LE_ObjectState& p_state) {
  const Vec3 half = glm::clamp(
      Vec3(p_rules.m_rotationRndEulerX, p_rules.m_rotationRndEulerY, p_rules.m_rotationRndEulerZ) * 0.5f,
      Vec3(0), Vec3(360));
  // Below a length of about 0.01 degrees the rotation is left exactly as it was, avoiding a
  // needless trip through Euler angles, and no random values are used.
  if (Dot(half, half) > 0.0001f) {
    // Multiplies axis by axis, so an axis with a zero range never turns: a half of (45, 0, 0) and
    // a point with x 0.5 give (22.5, 0, 0). As the point lies within a sphere, the axes cannot all
    // reach their limits at once.
    const Vec3 turn = half * InsideUnitSphere(random);
    p_state.m_rotation = Quat::Euler(p_state.m_rotation.EulerAngles() + turn);
  }
  if (p_rules.m_uniformScaleRnd > 0) {
    // One draw serves all three axes, so they grow or shrink by the same amount.
    const float v = random.Value();
    // The flags become 1 or 0 and mask out the axes that must keep their scale.
    const Vec3 axes(p_rules.m_isScaleableOnX, p_rules.m_isScaleableOnY, p_rules.m_isScaleableOnZ);
    // The change is added, not multiplied. With m_uniformScaleRnd 0.4 and v 0.75 the offset is 0.4
    // * 0.25 = 0.1, so a scale of (1, 2, 1) becomes (1.1, 2.1, 1.1) when all axes are scaleable. A
    // v of 0.5 changes nothing.
    p_state.m_scale += axes * (p_rules.m_uniformScaleRnd * (v - 0.5f));
  }
}

}  // namespace zav
