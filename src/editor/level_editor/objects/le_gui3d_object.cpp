#include "editor/level_editor/objects/le_gui3d_object.h"

#include "editor/level_editor/handles/le_object_edit_handle.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/snapping/s_snap.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

constexpr float kClickSlop = 6;  // Pixels that a press may wander and still be a click.

void SetLayerBelow(Object& object, int layer) {
  object.SetLayer(layer);
  for (Object* child : object.children()) SetLayerBelow(*child, layer);
}

Ref<LE_Object> PlacedAbove(Object* object) {
  for (; object; object = object->parent().get()) {
    if (const Ref<LE_Object> placed = object->Get<LE_Object>(); placed && placed->enabled()) return placed;
  }
  return nullptr;
}

LE_GUIInterface::Delegates* Gui(World& world) {
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world);
  return gui ? &gui->delegates : nullptr;
}

}  // namespace

ZAV_COMPONENT(LE_GUI3dObject) { ZAV_FIELDS(m_isInteractable); }

void LE_GUI3dObject::OnDestroy() { RemovePreview(); }

void LE_GUI3dObject::Select(Ref<LE_Object> object) {
  m_selectedObject = object;
  if (m_editHandle && (!object || m_editHandle->m_target.get() != &object->object())) {
    m_editHandle->object().Destroy();
    m_editHandle = nullptr;
  }
  if (object && !m_editHandle) {
    if (const Asset<Template> arrows = resources().Find<Template>("Editor/MoveHandle")) {
      Object& made = world().Instantiate(*arrows, {.position = object->object().position()});
      SetLayerBelow(made, LE_ObjectEditHandle::kLayer);
      m_editHandle = made.Get<LE_ObjectEditHandle>();
      if (m_editHandle) m_editHandle->m_target = object->object();
    }
  }
  if (LE_GUIInterface::Delegates* gui = Gui(world())) {
    const bool selected = static_cast<bool>(object);
    if (gui->SetIsSelectedObjectDeleteBtnInteractable)
      gui->SetIsSelectedObjectDeleteBtnInteractable(selected);
    if (gui->SetIsSelectedObjectDuplicateBtnInteractable)
      gui->SetIsSelectedObjectDuplicateBtnInteractable(selected);
    if (gui->SetIsSelectedObjectFocusBtnInteractable) gui->SetIsSelectedObjectFocusBtnInteractable(selected);
    if (gui->SetIsSelectedObjectColorPropertyInteractable)
      gui->SetIsSelectedObjectColorPropertyInteractable(selected && object->m_isWithColorProperty);
    if (selected && gui->SetSelectedObjectColorPropertyValue)
      gui->SetSelectedObjectColorPropertyValue(object->m_color);
    if (gui->SetSelectedObjectVariationPropertyValue) {
      std::vector<std::string> looks;
      if (selected)
        for (const LE_ObjectVariationActivateDeactivate& look : object->m_variationsActivateDeactivate)
          looks.push_back(look.m_name);
      gui->SetSelectedObjectVariationPropertyValue(selected ? object->m_variationsDefaultIndex : -1, looks);
    }
  }
}

void LE_GUI3dObject::SetDraggedTemplate(const std::string& p_resourcePath) {
  if (p_resourcePath == m_draggedPath) return;
  RemovePreview();
  m_draggedPath = p_resourcePath;
}

std::optional<RayHit> LE_GUI3dObject::Hit(Vec2 screen) const {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera) return std::nullopt;
  // The handle's arrows answer rays of their own.
  return Use<Physics>().Raycast(
      camera->ScreenToRay(screen),
      {.layers = LayerMask().Without(kIgnoredByRaysLayer).Without(LE_ObjectEditHandle::kLayer)});
}

bool LE_GUI3dObject::IsPlaceable(std::string* message) const {
  const Ref<LE_Object> original = m_preview ? m_preview->Get<LE_Object>() : nullptr;
  if (!original || original->m_maxInstancesInLevel <= 0) return true;
  int count = 0;
  for (const Ref<LE_Object>& placed : LE_SaveLoad::LevelObjects(world()))
    count += placed->object().name() == m_draggedPath ? 1 : 0;
  if (count < original->m_maxInstancesInLevel) return true;
  *message = fmt::format("Only {} of this object can be placed in a level!", original->m_maxInstancesInLevel);
  return false;
}

void LE_GUI3dObject::ShowPreview(Vec2 screen) {
  const std::optional<RayHit> hit = Hit(screen);
  LE_GUIInterface::Delegates* gui = Gui(world());
  if (!hit) {
    if (m_preview) m_preview->SetActive(false);
    if (gui && gui->SetDraggableObjectState) gui->SetDraggableObjectState(EDraggedObjectState::NONE);
    return;
  }
  if (!m_preview) {
    const Asset<Template> original = LE_SaveLoad::IsObjectResourcePath(m_draggedPath)
                                         ? resources().Find<Template>(m_draggedPath)
                                         : nullptr;
    if (!original) return;
    Object& preview = world().Instantiate(*original, {.prepare = [](Object& root) {
      if (const Ref<LE_Object> placed = root.Get<LE_Object>()) placed->SetEnabled(false);
    }});
    preview.SetName("LE_ObjectPreview");
    SetLayerBelow(preview, kIgnoredByRaysLayer);
    m_preview = preview;
  }
  m_preview->SetActive(true);
  m_preview->SetPosition(hit->point);
  const Ref<LE_Object> original = m_preview->Get<LE_Object>();
  if (original && original->m_isPlacementRotationByNormal)
    m_preview->SetRotation(Quat::FromTo(kUp, hit->normal));
  std::string message;
  m_previewPlaceable = IsPlaceable(&message);
  if (gui && gui->SetDraggableObjectState)
    gui->SetDraggableObjectState(m_previewPlaceable ? EDraggedObjectState::IN_3D_PREVIEW
                                                    : EDraggedObjectState::NOT_PLACEABLE);
  if (gui && gui->SetDraggableObjectMessage) gui->SetDraggableObjectMessage(message);
}

void LE_GUI3dObject::DropPreview() {
  if (m_preview && m_preview->active() && m_previewPlaceable) {
    const Ref<LE_Object> original = m_preview->Get<LE_Object>();
    LE_ObjectState state{.m_resourcePath = m_draggedPath,
                         .m_position = m_preview->position(),
                         .m_rotation = m_preview->rotation(),
                         .m_scale = m_preview->local_scale(),
                         .m_UID = LE_Object::NextFreeUID()};
    if (original) {
      state.m_isWithColorProperty = original->m_isWithColorProperty;
      state.m_color = original->m_color;
      state.m_isRigidbodySleepingStart = original->m_isRigidbodySleepingStart;
      state.m_variationIndex = original->m_variationsDefaultIndex;
      if (original->m_rotationRndEulerY > 0)
        state.m_rotation =
            Quat::Euler(0, random().Range(-0.5f, 0.5f) * original->m_rotationRndEulerY, 0) * state.m_rotation;
    }
    UR_CommandMgr::Instance().Execute(
        std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), state, true, false));
    Select(FindObjectByUID(world(), state.m_UID));
  }
  RemovePreview();
  if (LE_GUIInterface::Delegates* gui = Gui(world()); gui && gui->SetDraggableObjectState)
    gui->SetDraggableObjectState(EDraggedObjectState::NONE);
}

void LE_GUI3dObject::RemovePreview() {
  if (m_preview) m_preview->Destroy();
  m_preview = nullptr;
}

void LE_GUI3dObject::MoveSelected(Vec2 screen) {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera || !m_selectedObject) return;
  // Over the ground below, never the object itself.
  Object& object = m_selectedObject->object();
  const int layer = object.layer();
  SetLayerBelow(object, kIgnoredByRaysLayer);
  const std::optional<RayHit> hit = Use<Physics>().Raycast(camera->ScreenToRay(screen));
  SetLayerBelow(object, layer);
  if (!hit) return;
  object.SetPosition(hit->point);
  if (m_selectedObject->m_isPlacementRotationByNormal) {
    const float yaw = object.euler().y;
    object.SetRotation(Quat::FromTo(kUp, hit->normal) * Quat::Euler(0, yaw, 0));
  }
}

void LE_GUI3dObject::UpdateCursor(Vec2 screen, bool pressed, bool dragging_template) {
  if (dragging_template && !m_draggedPath.empty()) {
    m_isInteractable ? ShowPreview(screen) : (m_preview ? m_preview->SetActive(false) : void());
  } else if (m_wasDragging) {
    if (m_isInteractable) ShowPreview(screen);
    DropPreview();
  }
  m_wasDragging = dragging_template;
  if (dragging_template) return;

  if (pressed && !m_wasPressed && m_isInteractable && m_editHandle && m_selectedObject &&
      m_editHandle->BeginDrag(screen)) {
    m_draggingHandle = true;
    m_moveStart = LE_ObjectState::Of(*m_selectedObject);
  } else if (m_draggingHandle && pressed) {
    m_editHandle->Drag(screen);
  } else if (m_draggingHandle) {
    m_draggingHandle = false;
    if (m_editHandle) m_editHandle->EndDrag();
    // What keeps to the ground comes down onto it where it was moved to.
    if (m_selectedObject)
      if (const Ref<S_SnapToWorld> ground = m_selectedObject->Get<S_SnapToWorld>()) ground->DoSnap();
    if (m_selectedObject && m_moveStart) {
      UR_CommandMgr::Instance().Add(
          std::make_unique<LE_CmdTransformObject>(world(), m_selectedObject->m_UID, *m_moveStart,
                                                  LE_ObjectState::Of(*m_selectedObject)),
          true);
      LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
    }
    m_moveStart.reset();
  } else if (pressed && !m_wasPressed && m_isInteractable) {
    m_pressedAt = screen;
    const std::optional<RayHit> hit = Hit(screen);
    const Ref<LE_Object> under = hit && hit->collider ? PlacedAbove(&hit->collider->object()) : nullptr;
    m_movingSelected = under && under == m_selectedObject;
    if (m_movingSelected) m_moveStart = LE_ObjectState::Of(*m_selectedObject);
  } else if (pressed && m_movingSelected && m_selectedObject) {
    if (glm::distance(screen, m_pressedAt) > kClickSlop) MoveSelected(screen);
  } else if (!pressed && m_wasPressed) {
    if (m_movingSelected && m_selectedObject && m_moveStart) {
      LE_ObjectState after = LE_ObjectState::Of(*m_selectedObject);
      UR_CommandMgr::Instance().Add(
          std::make_unique<LE_CmdTransformObject>(world(), m_selectedObject->m_UID, *m_moveStart, after),
          true);
      LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
    }
    if (m_isInteractable && glm::distance(screen, m_pressedAt) <= kClickSlop) {
      const std::optional<RayHit> hit = Hit(screen);
      Select(hit && hit->collider ? PlacedAbove(&hit->collider->object()) : nullptr);
    }
    m_movingSelected = false;
    m_moveStart.reset();
  }
  m_wasPressed = pressed;
}

void LE_GUI3dObject::DeleteSelected() {
  if (!m_selectedObject) return;
  const LE_ObjectState state = LE_ObjectState::Of(*m_selectedObject);
  Select(nullptr);
  UR_CommandMgr::Instance().Execute(
      std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), state, false, false));
}

void LE_GUI3dObject::DuplicateSelected() {
  if (!m_selectedObject) return;
  LE_ObjectState state = LE_ObjectState::Of(*m_selectedObject);
  state.m_UID = LE_Object::NextFreeUID();
  state.m_position += Vec3(4, 0, 4);
  UR_CommandMgr::Instance().Execute(std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), state, true, false));
  Select(FindObjectByUID(world(), state.m_UID));
}

void LE_GUI3dObject::TurnSelected(float degrees) {
  if (!m_selectedObject) return;
  const LE_ObjectState before = LE_ObjectState::Of(*m_selectedObject);
  Object& object = m_selectedObject->object();
  object.SetRotation(Quat::AngleAxis(degrees, kUp) * object.rotation());
  UR_CommandMgr::Instance().Add(
      std::make_unique<LE_CmdTransformObject>(world(), m_selectedObject->m_UID, before,
                                              LE_ObjectState::Of(*m_selectedObject)),
      true);
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
}

void LE_GUI3dObject::ScaleSelected(float factor) {
  constexpr float kSmallest = 0.1f, kLargest = 20;
  if (!m_selectedObject) return;
  const LE_ObjectState before = LE_ObjectState::Of(*m_selectedObject);
  Object& object = m_selectedObject->object();
  object.SetLocalScale(glm::clamp(object.local_scale() * factor, Vec3(kSmallest), Vec3(kLargest)));
  UR_CommandMgr::Instance().Add(
      std::make_unique<LE_CmdTransformObject>(world(), m_selectedObject->m_UID, before,
                                              LE_ObjectState::Of(*m_selectedObject)),
      true);
  LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
}

void LE_GUI3dObject::FocusSelected() {
  constexpr float kDistance = 30;
  const Ref<Camera> camera = Camera::Main(world());
  if (!m_selectedObject || !camera) return;
  const Vec3 target = m_selectedObject->object().position();
  Object& eye = camera->object();
  eye.SetPosition(target - eye.forward() * kDistance);
  eye.LookAt(target);
}

void LE_GUI3dObject::SelectNFocusPrefabInstanceInScene() {
  List<Ref<LE_Object>> copies = LE_SaveLoad::LevelObjects(world());
  std::erase_if(copies,
                [&](const Ref<LE_Object>& placed) { return placed->object().name() != m_draggedPath; });
  if (copies.empty()) return;
  const auto current = std::ranges::find(copies, m_selectedObject);
  const size_t next = current == copies.end() ? 0 : (current - copies.begin() + 1) % copies.size();
  Select(copies[next]);
  FocusSelected();
}

}  // namespace zav
