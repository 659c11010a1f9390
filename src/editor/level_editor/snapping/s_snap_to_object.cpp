/*
 * Lets the user attach objects at snap points through a ring of previews. InstatiateSnapSystem
 * puts a clickable button on a point, and a click there opens the ring, with one preview made for
 * each choice that can be loaded. OnLateFrame then animates the ring through m_animState, and
 * Layout places the previews in front of the camera. A click on a preview runs
 * PlacePrefabInternal, which asks the listeners first, and PlacePrefab, which closes the ring,
 * creates the object, counts it and announces it. The file-wide s_openSelection keeps two rings
 * from being open together.
 */
#include "editor/level_editor/snapping/s_snap_to_object.h"

#include <cmath>

#include "editor/level_editor/input/utility_click_touch_detector.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/snapping/s_snap_to_object_preview.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

Ref<S_SnapToObject> s_openSelection;  // The one snap point whose ring is open.

}  // namespace

ZAV_COMPONENT(S_SnapToObject) {
  ZAV_FIELDS(m_prefabs, m_isDeactivatedAfterSnap, m_isDestroyedAfterSnap, m_isSetNameToResourcePath,
             m_isDrawUI);
}

// These three are shared by all snap points, so one listener hears about each of them. Each is
// raised just before the event of the same kind on the single snap point.
Event<S_SnapToObjectBeforePlacementEventArgs&> S_SnapToObject::OnGlobalBeforeObjectSnapped;
Event<const S_SnapToObjectEventArgs&> S_SnapToObject::OnGlobalAfterObjectSnapped;
Event<const S_SnapToObjectEventArgs&> S_SnapToObject::OnGlobalPreviewObjectInstantiated;

Ref<S_SnapToObject> LE_ObjectSnapPoint::InstatiateSnapSystem(Object* p_buttonVisuals, bool p_isDrawUI,
                                                             Asset<Material> p_materialLine,
                                                             Asset<Material> p_materialFill) {
  if (!m_point) {
    LogError(
        "LE_ObjectSnapPoint: InstatiateSnapSystem: the Transform property 'Point' is null! Set it in the "
        "inspector!");
    return nullptr;
  }
  if (m_prefabs.empty()) {
    LogError(
        "LE_ObjectSnapPoint: InstatiateSnapSystem: the Prefabs property array is null or has no entries!");
    return nullptr;
  }
  if (m_snapSysInstance) {
    LogError("LE_ObjectSnapPoint: InstatiateSnapSystem: the system was already initialized!");
    // The earlier system is removed and setup carries on, so the caller still gets a working new
    // one.
    m_snapSysInstance->Destroy();
  }
  Object& point = *m_point;
  // The button's sphere comes first, so that the system's click detector finds it.
  point.Add<SphereCollider>([&](SphereCollider& sphere) {
    // Half the size, because the visuals are scaled by the whole size: a mesh one unit wide then
    // covers just the sphere that takes the clicks.
    sphere.radius = m_snapButtonSize / 2;
    sphere.center = m_snapButtonLocalOffset;
    sphere.trigger = true;
  });
  m_snapSysInstance = point.Add<S_SnapToObject>([&](S_SnapToObject& system) {
    system.m_prefabs = m_prefabs;
    // The point is switched off once something is attached, and DecSnapCounter switches it on
    // again when the count is back at 0.
    system.m_isDeactivatedAfterSnap = true;
    system.m_isDestroyedAfterSnap = false;
    system.m_isDrawUI = p_isDrawUI;
    system.m_uiMaterialLine = p_materialLine;
    system.m_uiMaterialFill = p_materialFill;
  });
  point.SetLayer(S_SnapToObject::kLayer);
  if (p_buttonVisuals) {
    p_buttonVisuals->SetName(BUTTON_VISUALS_NAME);
    p_buttonVisuals->SetParent(m_point, Keep::kLocalPose);
    p_buttonVisuals->SetLocalPosition(m_snapButtonLocalOffset);
    p_buttonVisuals->SetLocalRotation(Quat());
    p_buttonVisuals->SetLocalScale(Vec3(m_snapButtonSize));
    SetLayerBelow(*p_buttonVisuals, S_SnapToObject::kLayer);
  } else {
    LogWarning(
        "LE_ObjectSnapPoint: InstatiateSnapSystem: p_buttonVisuals is null! The snap button will be "
        "invisible "
        "for the user!");
  }
  return m_snapSysInstance;
}

// A click on the button opens the ring, and another closes it.
void S_SnapToObject::OnCreate() {
  object().Add<UtilityClickTouchDetector>([this](UtilityClickTouchDetector& detector) {
    detector.m_onClick = [this] { m_isSelectionOpen ? CloseSelection() : OpenSelection(); };
  });
}

// Also runs when a click comes while the ring is still zooming in. The old previews are then still
// there, and CreatePrefabPreview replaces them one by one with a warning.
void S_SnapToObject::OpenSelection() {
  if (s_openSelection && s_openSelection.get() != this) s_openSelection->CloseSelection();
  s_openSelection = *this;
  m_isSelectionOpen = true;
  m_animState = ZOOM_OUT;
  m_zoomAnimationTime = 0;
  for (int i = 0; i < static_cast<int>(m_prefabs.size()); ++i) CreatePrefabPreview(i);
}

// Only starts the closing animation. The previews live on until OnLateFrame reaches the end of the
// zoom and calls CloseSelectionNow.
void S_SnapToObject::CloseSelection() {
  if (s_openSelection.get() == this) s_openSelection = nullptr;
  if (!m_isSelectionOpen) return;
  m_isSelectionOpen = false;
  m_animState = ZOOM_IN;
  m_zoomAnimationTime = 0;
}

void S_SnapToObject::CloseSelectionNow() {
  if (s_openSelection.get() == this) s_openSelection = nullptr;
  m_isSelectionOpen = false;
  m_animState = IDLE;
  m_zoomAnimationTime = -1;
  // The previews are children of this root and go with it, so the lists need only be emptied.
  if (m_previewRoot) m_previewRoot->Destroy();
  m_previewRoot = nullptr;
  m_previews.clear();
  m_previewScripts.clear();
}

// Switching off takes precedence: with both flags set, the object is deactivated and not
// destroyed.
void S_SnapToObject::IncSnapCounter() {
  if (m_isDeactivatedAfterSnap)
    object().SetActive(false);
  else if (m_isDestroyedAfterSnap)
    object().Destroy();
  ++m_snapCounter;
}

void S_SnapToObject::PlacePrefabInternal(int p_choice) {
  S_SnapToObjectBeforePlacementEventArgs args{.m_source = *this, .m_snapPrefab = p_choice};
  OnGlobalBeforeObjectSnapped.Raise(args);
  OnBeforeObjectSnapped.Raise(args);
  // A listener can set the flag in the shared args to hold the placement back. It must then call
  // PlacePrefab itself, and until that happens this path leaves the ring open.
  if (!args.m_isDelayedPlacePrefab) PlacePrefab(p_choice);
}

Ref<Object> S_SnapToObject::PlacePrefab(int p_choice) {
  // The ring goes at once instead of zooming in, since IncSnapCounter below may switch off or
  // destroy the object that animates it. It also closes when the choice turns out to be invalid.
  CloseSelectionNow();
  if (!m_prefabs.Has(p_choice)) return nullptr;
  const S_SnapToObjectPrefab& choice = m_prefabs[p_choice];
  const Asset<Template> original = resources().Find<Template>(choice.m_prefabResourcePath);
  if (!original) {
    LogError("S_SnapToObject: PlacePrefabInternal: could not find prefab in resources at '{}'!",
             choice.m_prefabResourcePath);
    return nullptr;
  }
  Object& made = world().Instantiate(*original);
  if (m_isSetNameToResourcePath) made.SetName(choice.m_prefabResourcePath);
  made.SetRotation(object().rotation() * Quat::Euler(choice.m_localEulerRotation));
  // The new object is not made a child of the point, so the point's turn and scale have to be
  // worked in by hand.
  made.SetLocalScale(choice.m_localScale * object().scale());
  // Needs the rotation and scale set above. For a template with its root at the origin, an
  // unturned point at (5, 0, 0) of scale 1, a choice scale of 2 and a local position of (0, 1, 0),
  // the object lands at (5, 2, 0).
  made.SetPosition(made.position() + object().position() +
                   made.rotation() * (made.local_scale() * choice.m_localPosition));
  // Counted before the event, so listeners already find the snap point in its new state.
  IncSnapCounter();
  RaiseAfterObjectSnapped(made);
  return made;
}

void S_SnapToObject::RaiseAfterObjectSnapped(Object& p_newInstance) {
  const S_SnapToObjectEventArgs args{.m_source = *this, .m_newInstance = p_newInstance};
  OnGlobalAfterObjectSnapped.Raise(args);
  OnAfterObjectSnapped.Raise(args);
}

void S_SnapToObject::DecSnapCounter() {
  if (m_snapCounter <= 0) return;
  // With two objects attached, the first removal leaves 1 and the point stays off; the second
  // brings 0 and the button returns. The check above keeps the count from going below 0.
  if (--m_snapCounter == 0 && m_isDeactivatedAfterSnap) object().SetActive(true);
}

void S_SnapToObject::CreatePrefabPreview(int p_index) {
  if (!m_previewRoot) {
    // Takes over only the point's position, so the previews do not inherit its turn or scale.
    m_previewRoot = world().Create("S_SnapToObject Preview Root");
    m_previewRoot->SetPosition(object().position());
  }
  // Both lists keep the indices of m_prefabs. A choice that fails to load leaves an empty slot,
  // which Layout skips without closing the gap: of three choices with the second missing, the
  // others end at 0 and 240 degrees.
  m_previews.resize(m_prefabs.size());
  m_previewScripts.resize(m_prefabs.size());
  const S_SnapToObjectPrefab& choice = m_prefabs[p_index];
  if (m_previews[p_index]) {
    LogWarning(
        "S_SnapToObject: CreatePrefabPreview: there was already an instance of this prefab '{}'! Old "
        "instance "
        "will be destroyed...",
        choice.m_prefabResourcePath);
    m_previews[p_index]->Destroy();
  }
  if (choice.m_prefabResourcePath.empty())
    return LogError("S_SnapToObject: CreatePrefabPreview: no prefab assigned!");
  const Asset<Template> original = resources().Find<Template>(choice.m_prefabResourcePath);
  if (!original) {
    return LogError("S_SnapToObject: CreatePrefabPreview: could not find prefab in resources at '{}'!",
                    choice.m_prefabResourcePath);
  }
  Object& preview = world().Instantiate(*original, {.parent = m_previewRoot, .prepare = [](Object& root) {
                                                      // A preview is no object of the level.
                                                      if (const Ref<LE_Object> placed = root.Get<LE_Object>())
                                                        placed->SetEnabled(false);
                                                    }});
  preview.SetLocalPosition(Vec3(0));
  preview.SetLocalScale(Vec3(kMinScale));
  SetLayerBelow(preview, kLayer);
  // Only the preview's own sphere answers clicks.
  for (const Ref<Collider>& collider : preview.GetAllInChildren<Collider>()) collider->SetEnabled(false);
  m_previews[p_index] = preview;
  m_previewScripts[p_index] = preview.Add<S_SnapToObjectPreview>([&](S_SnapToObjectPreview& script) {
    // The click passes on the index and not the preview, which is destroyed while the choice is
    // being placed.
    script.Init(
        m_isDrawUI, 0.2f, [this, p_index] { PlacePrefabInternal(p_index); }, m_uiMaterialLine,
        m_uiMaterialFill);
  });
  const S_SnapToObjectEventArgs args{.m_source = *this, .m_newInstance = preview};
  OnGlobalPreviewObjectInstantiated.Raise(args);
  OnPreviewObjectInstantiated.Raise(args);
}

void S_SnapToObject::OnLateFrame() {
  if (m_previewRoot) {
    if (m_isSelectionOpen) m_previewRoot->SetPosition(object().position());
    // Clears away previews that were made without the ring being opened; a ring closed in the
    // usual way has no root left by the time it is idle.
    if (!m_isSelectionOpen && m_animState == IDLE) CloseSelectionNow();
  }
  // Unscaled time lets the ring open and close even while the scene's time is slowed or stopped.
  const float dt = clock().unscaled_delta;
  switch (m_animState) {
    case ZOOM_OUT:
      m_zoomAnimationTime += dt;
      if (m_zoomAnimationTime >= ZOOM_OUT_TIME) {
        m_animState = IDLE;
        m_zoomAnimationTime = -1;
        Layout(1);
      } else {
        Layout(m_zoomAnimationTime / ZOOM_OUT_TIME);
      }
      break;
    case ZOOM_IN:
      m_zoomAnimationTime += dt;
      if (m_zoomAnimationTime >= ZOOM_IN_TIME) {
        CloseSelectionNow();
      } else {
        Layout(1 - m_zoomAnimationTime / ZOOM_IN_TIME);
      }
      break;
    case IDLE:
      // Repeated every frame, because the camera or the object may have moved.
      if (m_isSelectionOpen) Layout(1);
      break;
  }
}

// The previews fan out round the button, each turning to the camera as it comes halfway towards it.
void S_SnapToObject::Layout(float p_fade) {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera) return;
  const float a = std::clamp(p_fade, 0.0f, 1.0f);
  const Vec3 at = object().position();
  const Vec3 seen = camera->WorldToScreen(at);
  const float height = camera->PixelRect().height;
  const Vec3 eye = camera->object().position();
  const int n = static_cast<int>(m_previews.size());
  for (int i = 0; i < n; ++i) {
    if (!m_previews[i]) continue;
    Object& preview = *m_previews[i];
    // The fade scales the angle too, so the ring unwinds as it opens. The third of four previews
    // is at 90 degrees halfway through and ends at 180.
    const float angle = Radians(360.0f / n * i * p_fade);
    // Measured in pixels as a share of the screen's height, so the ring looks equally large
    // however far away the point is. The point's own depth is used to go back into the world.
    const Vec2 on_ring =
        Vec2(seen) + Vec2(std::cos(angle), std::sin(angle)) * PREVIEW_RELATIVE_SCREEN_DISTANCE * height;
    const Vec3 ring_point = camera->ScreenToWorld(Vec3(on_ring, seen.z));
    // Moving along the line to the eye brings the preview nearer while, in a perspective view, it
    // keeps its place on the screen.
    const Vec3 target = glm::mix(ring_point, eye, PREVIEW_RELATIVE_MOVE_TO_CAMERA_DISTANCE);
    preview.SetPosition(at + a * (target - at));
    const float radius =
        m_previewScripts.Has(i) && m_previewScripts[i] ? m_previewScripts[i]->WorldRadius() : 1;
    // With a preview scale of 0.25 and a radius of 2 the full scale is 0.5; without a script, the
    // radius counts as 1.
    const Vec3 full = m_prefabs[i].m_previewScale * radius;
    preview.SetLocalScale(Vec3(kMinScale) + a * (full - Vec3(kMinScale)));
    // Uses the position set above, so it has to come after it. The choice's own turn is applied
    // within the frame that faces the eye.
    preview.SetRotation(Quat::Look(eye - preview.position(), kUp) *
                        Quat::Euler(m_prefabs[i].m_previewEulerRotation));
  }
}

}  // namespace zav
