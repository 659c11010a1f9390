/*
 * Lets the pointer place, select, move and edit the objects of a level. UpdateCursor compares the
 * pointer with the state kept from its last call to tell press, drag and release apart, then
 * passes it to the template preview, the edit handle or the selected object. Placing, deleting,
 * duplicating and direct moves go through the undo list as commands. Select changes the selection
 * and keeps the edit handle in step with it, so other methods go through it rather than set the
 * selection themselves.
 */
#include "editor/level_editor/objects/le_gui3d_object.h"

#include "editor/level_editor/handles/le_object_edit_handle.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/objects/le_logic_objects.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/snapping/s_snap.h"
#include "editor/level_editor/snapping/s_snap_to_object.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

constexpr float kClickSlop = 6;  // Pixels that a press may wander and still be a click.

// Climbs from the part that a ray hit to the nearest object with an enabled LE_Object. Disabled
// ones are passed over, as on a preview; null goes in and comes out as null.
Ref<LE_Object> PlacedAbove(Object* object) {
  for (; object; object = object->parent().get()) {
    if (const Ref<LE_Object> placed = object->Get<LE_Object>(); placed && placed->enabled()) return placed;
  }
  return nullptr;
}

// The box around an object's colliders, or none when it has none; the handle's grips do not count.
Bounds GetMinMaxBounds(Object& object) {
  Bounds bounds;
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    Object& part = collider->object();
    if (part.layer() == LE_ObjectEditHandle::kLayer) continue;
    // What is drawn counts before the collider's shape. The shape is used only when the part has
    // no renderer or its drawn box is empty.
    if (const Ref<MeshRenderer> drawn = part.Get<MeshRenderer>()) {
      const Bounds seen = drawn->WorldBounds();
      if (!seen.empty()) {
        bounds.Include(seen.min);
        bounds.Include(seen.max);
        continue;
      }
    }
    Bounds own;
    if (const Ref<BoxCollider> box = part.Get<BoxCollider>()) {
      own = {box->center - box->size * 0.5f, box->center + box->size * 0.5f};
    } else if (const Ref<SphereCollider> ball = part.Get<SphereCollider>()) {
      own = {ball->center - Vec3(ball->radius), ball->center + Vec3(ball->radius)};
    } else {
      // Other kinds of collider are taken as a unit cube around the part's origin.
      own = {Vec3(-0.5f), Vec3(0.5f)};
    }
    // The shapes above are in the part's own space; its matrix brings them into the world, where
    // the boxes can be joined.
    own = own.Transformed(part.matrix());
    bounds.Include(own.min);
    bounds.Include(own.max);
  }
  return bounds;
}

// Whether the ray meets the box, by the slabs between its faces.
bool Meets(const Ray& ray, const Bounds& box) {
  // `near` starts at 0 to leave out boxes behind the ray. From x = 0 looking along +x, a box from
  // -3 to -1 gives a = -3 and b = -1, so near stays 0, far becomes -1 and the test fails. A ray
  // that starts inside a box meets it.
  float near = 0, far = 1e30f;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so it misses unless it starts between
    // them. This also avoids a division by zero.
    if (std::abs(ray.direction[axis]) < 1e-9f) {
      if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return false;
      continue;
    }
    float a = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
    float b = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
    if (a > b) std::swap(a, b);
    near = std::max(near, a);
    far = std::min(far, b);
    if (near > far) return false;
  }
  return true;
}

// The direction must have length 1. A point behind the origin is measured to the origin itself:
// looking along +z from zero, (3, 0, 4) is 3 away, but (3, 0, -4) is 5 away.
float DistanceToRay(const Ray& ray, Vec3 point) {
  const Vec3 to = point - ray.origin;
  return glm::length(to - ray.direction * std::max(glm::dot(to, ray.direction), 0.0f));
}

// Null when the world has no interface. Each delegate can be unset as well, so callers check both.
LE_GUIInterface::Delegates* Gui(World& world) {
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world);
  return gui ? &gui->delegates : nullptr;
}

}  // namespace

ZAV_COMPONENT(LE_GUI3dObject) { ZAV_FIELDS(m_isInteractable); }

void LE_GUI3dObject::OnCreate() {
  S_SnapToObject::OnGlobalBeforeObjectSnapped.Listen(
      *this, [this](S_SnapToObjectBeforePlacementEventArgs& args) { OnBeforeObjectSnapped(args); });
  // A preview in a ring of choices is no object of the level.
  S_SnapToObject::OnGlobalPreviewObjectInstantiated.Listen(*this, [](const S_SnapToObjectEventArgs& args) {
    // Only the component is removed; the object itself stays in the ring.
    if (args.m_newInstance)
      if (const Ref<LE_Object> placed = args.m_newInstance->Get<LE_Object>()) placed->Destroy();
  });
}

void LE_GUI3dObject::OnDestroy() { RemovePreview(); }

void LE_GUI3dObject::Select(Ref<LE_Object> object) {
  if (m_selectedObject && m_selectedObject != object) m_selectedObject->SetIsSelected(false);
  m_selectedObject = object;
  if (object) object->SetIsSelected(true);
  // Choosing the same object again keeps its handle; another object, or none, does away with it.
  if (m_editHandle && (!object || m_editHandle->m_target.get() != &object->object())) {
    m_editHandle->object().Destroy();
    m_editHandle = nullptr;
  }
  if (object && !m_editHandle) MakeEditHandle();
}

// The handle's template is named after its mode; the object says which modes and axes it allows.
void LE_GUI3dObject::MakeEditHandle() {
  // Indexed by the mode's value, so the order here must follow that of the enum.
  static constexpr const char* kNames[] = {"NO_EDIT", "MOVE", "ROTATE", "SCALE", "SMART"};
  // The grips are solid: they would shove an object that is still settling. It gets them once it has.
  if (!m_selectedObject || m_selectedObject->IsSolvingCollisions()) return;
  const LE_Object& rules = *m_selectedObject;
  // One for each axis the object allows, zero for the others. An object movable on X and Z gives
  // (1, 0, 1) and later loses the Y grip; all zeros mean no handle.
  Vec3 axes{0};
  switch (m_objectEditMode) {
    case LE_EObjectEditMode::MOVE:
      if (rules.m_isMovable) axes = {rules.m_isMovableOnX, rules.m_isMovableOnY, rules.m_isMovableOnZ};
      break;
    case LE_EObjectEditMode::ROTATE:
      if (rules.m_isRotatable)
        axes = {rules.m_isRotatableAroundX, rules.m_isRotatableAroundY, rules.m_isRotatableAroundZ};
      break;
    case LE_EObjectEditMode::SCALE:
      if (rules.m_isScaleable)
        axes = {rules.m_isScaleableOnX, rules.m_isScaleableOnY, rules.m_isScaleableOnZ};
      break;
    case LE_EObjectEditMode::SMART:
      if (rules.m_isSmartMove) axes = Vec3(1);
      break;
    case LE_EObjectEditMode::NO_EDIT: return;
  }
  if (axes == Vec3(0)) return;
  const bool uniform = m_objectEditMode == LE_EObjectEditMode::SCALE && rules.m_isUniformScale;
  // Scaling evenly, for example, asks for "Editor/ObjectEditHandleSCALE_UNIFORM". A name without a
  // template leaves the object without a handle.
  const std::string name = fmt::format("Editor/ObjectEditHandle{}{}",
                                       kNames[static_cast<int>(m_objectEditMode)], uniform ? "_UNIFORM" : "");
  const Asset<Template> grips = resources().Find<Template>(name);
  if (!grips) return;
  Object& target = m_selectedObject->object();
  Object& made = world().Instantiate(*grips, {.position = target.position(), .rotation = target.rotation()});
  made.SetName("LE_ObjectEditHandle");
  // On this layer the grips are left out of Hit's rays and of the object's bounds.
  SetLayerBelow(made, LE_ObjectEditHandle::kLayer);
  m_editHandle = made.Get<LE_ObjectEditHandle>();
  if (!m_editHandle) return;
  m_editHandle->m_target = target;
  m_editHandle->m_editSpace = m_objectEditSpace;
  // The object records what its handle does to it.
  const Ref<LE_Object> edited = m_selectedObject;
  // The callbacks hold these copies rather than the members, which may name another object or
  // handle by the time they run.
  const Ref<LE_ObjectEditHandle> handle = m_editHandle;
  m_editHandle->OnBeginTransform = [edited](LE_EObjectEditMode mode, Object& moved) {
    if (edited) edited->OnBeginTransform(mode, moved);
  };
  m_editHandle->OnTransform = [edited, handle](LE_EObjectEditMode mode, Object& moved) {
    if (edited && handle) edited->OnTransform(mode, moved, *handle);
  };
  m_editHandle->OnEndTransform = [edited](LE_EObjectEditMode mode, Object& moved) {
    if (edited) edited->OnEndTransform(mode, moved);
  };
  // Uniform and smart grips have no single axes to switch off; one allowed axis is enough to show
  // them whole.
  if (!uniform && m_objectEditMode != LE_EObjectEditMode::SMART) {
    if (axes.x == 0) m_editHandle->DisableAxisX();
    if (axes.y == 0) m_editHandle->DisableAxisY();
    if (axes.z == 0) m_editHandle->DisableAxisZ();
  }
}

void LE_GUI3dObject::SetObjectEditMode(LE_EObjectEditMode p_mode) {
  if (p_mode == m_objectEditMode) return;
  m_objectEditMode = p_mode;
  // Destroying the handle now would cut off the drag; UpdateCursor notices the differing mode on
  // release and swaps it then.
  if (m_draggingHandle) return;  // The new handle comes when this drag ends.
  if (m_editHandle) m_editHandle->object().Destroy();
  m_editHandle = nullptr;
  MakeEditHandle();
}

void LE_GUI3dObject::SetObjectEditSpace(LE_EObjectEditSpace p_space) {
  m_objectEditSpace = p_space;
  if (m_editHandle) m_editHandle->m_editSpace = p_space;
}

// The second try after a click whose ray met no object: boxes are enlarged with distance, so that
// small or far objects can still be hit. Null when there is no camera or no box is met.
Ref<LE_Object> LE_GUI3dObject::TrySelectByOversizedBoundingVolume(Vec2 screen) const {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenToRay(screen);
  const Vec3 eye = camera->object().position();
  struct Candidate {
    Ref<LE_Object> object;
    float diagonal;
  };
  List<Candidate> candidates;
  for (const Ref<LE_Object>& placed : LE_SaveLoad::LevelObjects(world())) {
    const Bounds bounds = GetMinMaxBounds(placed->object());
    if (bounds.empty()) continue;
    const float distance = glm::distance(placed->object().position(), eye);
    const Vec3 size = bounds.size();
    Vec3 grown = size;
    // At a distance of 60, a side of 0.4 is first raised to 1.5 and then grown to 3.375. At 15 or
    // nearer the box keeps its true size.
    if (distance > 50)
      grown = glm::max(size, Vec3(1.5f)) * 2.25f;
    else if (distance > 25)
      grown = glm::max(size, Vec3(1)) * 1.85f;
    else if (distance > 15)
      grown = glm::max(size, Vec3(0.5f)) * 1.5f;
    // Caps the growth for large objects: at that distance a side of 40 would otherwise become 90
    // and catch clicks far beside it.
    grown = glm::min(grown, size + Vec3(SELECTION_MAX_OVERSIZE));
    const Bounds larger{bounds.center() - grown * 0.5f, bounds.center() + grown * 0.5f};
    // Keeps the diagonal of the true size, so that the growth does not affect which object counts
    // as smallest.
    if (Meets(ray, larger)) candidates.push_back({placed, glm::length(size)});
  }
  if (candidates.empty()) return nullptr;
  float smallest = candidates.front().diagonal;
  for (const Candidate& candidate : candidates) smallest = std::min(smallest, candidate.diagonal);
  // Of those about as small as the smallest, the one nearest to the ray.
  Ref<LE_Object> chosen;
  float nearest = 9999999;
  for (const Candidate& candidate : candidates) {
    // With diagonals of 2, 2.4 and 5 the limit is 2.5, and the third drops out. A large object
    // around or behind small ones thus does not take their click.
    if (candidate.diagonal > smallest * 1.25f) continue;
    const float away = DistanceToRay(ray, candidate.object->object().position());
    if (away < nearest) {
      nearest = away;
      chosen = candidate.object;
    }
  }
  return chosen;
}

void LE_GUI3dObject::SetDraggableObject(const Asset<Template>& p_object,
                                        const std::string& p_objectResourcePath) {
  // The same template again keeps its preview. A change removes it, and ShowPreview makes one from
  // the new template.
  if (p_object == m_draggedTemplate && p_objectResourcePath == m_draggedPath) return;
  RemovePreview();
  m_draggedTemplate = p_object;
  m_draggedPath = p_objectResourcePath;
}

// Empty both when there is no camera and when nothing is hit. The preview lies on the ignored
// layer, so the ray reaches the ground beneath it.
std::optional<RayHit> LE_GUI3dObject::Hit(Vec2 screen) const {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera) return std::nullopt;
  // The handle's arrows answer rays of their own.
  return Use<Physics>().Raycast(camera->ScreenToRay(screen),
                                {.layers = LayerMask()
                                               .Without(kIgnoredByRaysLayer)
                                               .Without(LE_ObjectEditHandle::kLayer)
                                               .Without(S_SnapToObject::kLayer)});
}

// Placed copies are counted by name, which must equal the dragged resource path. With a limit of
// 2, one copy in the level still allows another and two do not; a limit of 0 or less means no
// limit. The message is written only on refusal, and must not be null.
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
  // Hidden rather than destroyed, so it can come back when the pointer returns. A hidden preview
  // is not placed when let go.
  if (!hit) {
    if (m_preview) m_preview->SetActive(false);
    if (gui && gui->SetDraggableObjectState) gui->SetDraggableObjectState(EDraggedObjectState::NONE);
    return;
  }
  if (!m_preview) {
    if (!m_draggedTemplate) return;
    // Disabled while the object is being prepared, so that PlacedAbove does not take the preview
    // for an object of the level.
    Object& preview = world().Instantiate(*m_draggedTemplate, {.prepare = [](Object& root) {
      if (const Ref<LE_Object> placed = root.Get<LE_Object>()) placed->SetEnabled(false);
    }});
    preview.SetName("LE_ObjectPreview");
    // Otherwise the next ray would hit the preview itself, and it would creep towards the camera.
    SetLayerBelow(preview, kIgnoredByRaysLayer);
    if (const Ref<LE_Object> rules = preview.Get<LE_Object>()) AddGridSnapping(*rules, preview);
    m_preview = preview;
  }
  m_preview->SetActive(true);
  m_preview->SetPosition(hit->point);
  const Ref<LE_Object> original = m_preview->Get<LE_Object>();
  // Tilts the object's up axis onto the surface normal; on level ground the two agree and nothing
  // turns.
  if (original && original->m_isPlacementRotationByNormal)
    m_preview->SetRotation(Quat::FromTo(kUp, hit->normal));
  std::string message;
  // Kept for DropPreview, which places according to this last answer instead of counting again.
  m_previewPlaceable = IsPlaceable(&message);
  if (gui && gui->SetDraggableObjectState)
    gui->SetDraggableObjectState(m_previewPlaceable ? EDraggedObjectState::IN_3D_PREVIEW
                                                    : EDraggedObjectState::NOT_PLACEABLE);
  // Sent even when empty, which clears an earlier refusal.
  if (gui && gui->SetDraggableObjectMessage) gui->SetDraggableObjectMessage(message);
}

void LE_GUI3dObject::DropPreview() {
  if (m_preview && m_preview->active() && m_previewPlaceable) {
    // Snapped before the state is read, so that the placed object gets the grid position.
    if (const Ref<S_SnapToGrid> grid = m_preview->Get<S_SnapToGrid>()) grid->DoSnap();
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
      // Comes after the defaults, and works on the state rather than the preview, so the values
      // are settled before the command is made from them.
      LE_LogicObjects::ApplyRandomity(*original, random(), state);
    }
    UR_CommandMgr::Instance().Execute(
        std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), state, true, false));
    // The command makes an object of its own, so it is found again by the UID given to it above.
    Select(FindObjectByUID(world(), state.m_UID));
  }
  // Reached whether or not anything was placed.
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
  // Each part gets its own layer back: the snap buttons keep theirs.
  List<std::pair<Ref<Object>, int>> layers;
  List<Object*> parts{&object};
  // The list grows while it is walked, until it holds the whole tree. An index stays valid when
  // push_back moves the elements; an iterator would not.
  for (size_t i = 0; i < parts.size(); ++i) {
    layers.push_back({*parts[i], parts[i]->layer()});
    parts[i]->SetLayer(kIgnoredByRaysLayer);
    for (Object* child : parts[i]->children()) parts.push_back(child);
  }
  const std::optional<RayHit> hit =
      Use<Physics>().Raycast(camera->ScreenToRay(screen), {.layers = LayerMask()
                                                                         .Without(kIgnoredByRaysLayer)
                                                                         .Without(LE_ObjectEditHandle::kLayer)
                                                                         .Without(S_SnapToObject::kLayer)});
  // Done before the return for a miss, or the object would stay on the ignored layer and could no
  // longer be clicked.
  for (const auto& [part, layer] : layers)
    if (part) part->SetLayer(layer);
  if (!hit) return;
  object.SetPosition(hit->point);
  if (m_selectedObject->m_isPlacementRotationByNormal) {
    // The heading is read before the rotation is replaced, and applied before the tilt, so the
    // object turns about its own up axis and then leans with the ground.
    const float yaw = object.euler().y;
    object.SetRotation(Quat::FromTo(kUp, hit->normal) * Quat::Euler(0, yaw, 0));
  }
}

// Must be called with every change of the pointer, since a press or release shows only as a
// difference from the last call. The branches are in order of precedence: a dragged template, then
// the handle, then the object itself.
void LE_GUI3dObject::UpdateCursor(Vec2 screen, bool pressed, bool dragging_template) {
  // Tries again for a handle that MakeEditHandle refused while the object was settling.
  if (m_selectedObject && !m_editHandle && !m_selectedObject->IsSolvingCollisions()) MakeEditHandle();
  if (dragging_template && m_draggedTemplate) {
    // Hiding the preview also means that letting go over the interface places nothing.
    m_isInteractable ? ShowPreview(screen) : (m_preview ? m_preview->SetActive(false) : void());
  } else if (m_wasDragging) {
    // Where it was last shown: a finger that has let go is no longer anywhere.
    DropPreview();
  }
  m_wasDragging = dragging_template;
  // The pointer belongs to the template for now and must not move or select anything else.
  if (dragging_template) return;

  // BeginDrag stands last because it starts the drag, so it runs only on a fresh press. If it
  // finds no grip, the press falls through to the branches below.
  if (pressed && !m_wasPressed && m_isInteractable && m_editHandle && m_selectedObject &&
      m_editHandle->BeginDrag(screen)) {
    m_draggingHandle = true;
    m_pressedAt = screen;
  } else if (m_draggingHandle && pressed && m_editHandle) {
    // The smart grip carries the object over whatever lies under the pointer.
    if (m_editHandle->EditMode() == LE_EObjectEditMode::SMART &&
        glm::distance(screen, m_pressedAt) > kClickSlop)
      MoveSelected(screen);
    m_editHandle->Drag(screen);
  } else if (m_draggingHandle) {
    // The handle tells the object, which records the step.
    m_draggingHandle = false;
    // This branch takes the release, so the end of a handle drag does not count as a click and the
    // selection stays.
    if (m_editHandle) m_editHandle->EndDrag();
    // The mode was changed during the drag; the handle that SetObjectEditMode left in place is
    // replaced now.
    if (m_editHandle && m_editHandle->EditMode() != m_objectEditMode) {
      m_editHandle->object().Destroy();
      m_editHandle = nullptr;
      MakeEditHandle();
    }
  } else if (pressed && !m_wasPressed && m_isInteractable) {
    m_pressedAt = screen;
    const std::optional<RayHit> hit = Hit(screen);
    const Ref<LE_Object> under = hit && hit->collider ? PlacedAbove(&hit->collider->object()) : nullptr;
    // Only a press on the object already selected can move it. On another object, nothing happens
    // until the release selects it.
    m_movingSelected = under && under == m_selectedObject;
    // The state before the first move, which undoing has to bring back.
    if (m_movingSelected) m_moveStart = LE_ObjectState::Of(*m_selectedObject);
  } else if (pressed && m_movingSelected && m_selectedObject) {
    // Measured from where the press began, so a slightly shaky click does not shift the object.
    if (glm::distance(screen, m_pressedAt) > kClickSlop) MoveSelected(screen);
  } else if (!pressed && m_wasPressed) {
    if (m_movingSelected && m_selectedObject && m_moveStart) {
      LE_ObjectState after = LE_ObjectState::Of(*m_selectedObject);
      // Added, not executed: the object has already been moved during the drag.
      UR_CommandMgr::Instance().Add(
          std::make_unique<LE_CmdTransformObject>(world(), m_selectedObject->m_UID, *m_moveStart, after),
          true);
      LE_EventInterface::OnChangeLevelData.Raise(this, {LE_ELevelDataChangeType::OBJECT_TRANSFORM});
    }
    // A click is a release within 6 pixels of the press, and a snap button under the pointer keeps
    // it from changing the selection.
    if (m_isInteractable && glm::distance(screen, m_pressedAt) <= kClickSlop && !IsOverSnapping(screen)) {
      const std::optional<RayHit> hit = Hit(screen);
      const Ref<LE_Object> under = hit && hit->collider ? PlacedAbove(&hit->collider->object()) : nullptr;
      // When the larger boxes find nothing either, this clears the selection.
      Select(under ? under : TrySelectByOversizedBoundingVolume(screen));
    }
    m_movingSelected = false;
    m_moveStart.reset();
  }
  m_wasPressed = pressed;
  UpdateSnapToObjectInstances();
}

void LE_GUI3dObject::DeleteSelected() {
  if (!m_selectedObject) return;
  // Taken first, because the selection is cleared next and the command needs the whole state to
  // bring the object back.
  const LE_ObjectState state = LE_ObjectState::Of(*m_selectedObject);
  Select(nullptr);
  UR_CommandMgr::Instance().Execute(
      std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), state, false, false));
}

void LE_GUI3dObject::DuplicateSelected() {
  if (!m_selectedObject) return;
  LE_ObjectState state = LE_ObjectState::Of(*m_selectedObject);
  // The copy needs a UID of its own, or the lookup below could find the original.
  state.m_UID = LE_Object::NextFreeUID();
  // Moves the copy aside so that it does not stand inside the original: (10, 0, 5) becomes (14, 0,
  // 9).
  state.m_position += Vec3(4, 0, 4);
  UR_CommandMgr::Instance().Execute(std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), state, true, false));
  Select(FindObjectByUID(world(), state.m_UID));
}

void LE_GUI3dObject::FocusSelected() {
  constexpr float kDistance = 30;
  const Ref<Camera> camera = Camera::Main(world());
  if (!m_selectedObject || !camera) return;
  const Vec3 target = m_selectedObject->object().position();
  Object& eye = camera->object();
  // Backs away along the present line of sight, so the view keeps its direction and only its place
  // changes.
  eye.SetPosition(target - eye.forward() * kDistance);
  eye.LookAt(target);
  if (m_onFocused) m_onFocused(target, kDistance);
}

void LE_GUI3dObject::SelectNFocusPrefabInstanceInScene() {
  List<Ref<LE_Object>> copies = LE_SaveLoad::LevelObjects(world());
  std::erase_if(copies,
                [&](const Ref<LE_Object>& placed) { return placed->object().name() != m_draggedPath; });
  // With no copy in the level, the selection and the camera stay as they are.
  if (copies.empty()) return;
  const auto current = std::ranges::find(copies, m_selectedObject);
  // Repeated calls go round the copies: of three, index 2 leads to (2 + 1) % 3 = 0. If the
  // selected object is not among them, the first is taken.
  const size_t next = current == copies.end() ? 0 : (current - copies.begin() + 1) % copies.size();
  Select(copies[next]);
  FocusSelected();
}

}  // namespace zav
