/*
 * Lets the pointer move, turn or scale one target object through the grips drawn round it.
 * BeginDrag casts a ray on the handle's own layer to find the part under the pointer, Drag turns
 * the pointer's motion since the last call into a change of the target, and EndDrag clears the
 * state that a drag leaves. Drag measures from m_lastCursorPos, so it does nothing until a
 * BeginDrag has succeeded. OnLateFrame keeps the handle on its target and sizes its parts; while
 * m_isTransforming is set, it leaves the handle's turn to Drag.
 */
#include "editor/level_editor/handles/le_object_edit_handle.h"

#include <cmath>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

// The normalised screen direction of a world axis drawn from a point, and the difference in depth of its
// two ends; no direction when it is seen end-on.
std::optional<Vec2> ScreenDirection(const Camera& camera, Vec3 from, Vec3 axis, float* depth) {
  const Vec3 a = camera.WorldToScreen(from);
  const Vec3 b = camera.WorldToScreen(from + axis);
  // Written before the end-on test, so the caller gets the depth even when no direction comes
  // back.
  if (depth) *depth = b.z - a.z;
  const Vec2 along = Vec2(b) - Vec2(a);
  // Normalising a vector of almost no length would give a meaningless direction or NaN.
  if (glm::length(along) < 1e-5f) return std::nullopt;
  return glm::normalize(along);
}

}  // namespace

ZAV_COMPONENT(LE_ObjectEditHandleCollider) {
  ZAV_FIELDS(m_axis, m_isRotationHandle, m_rotationHandleDir, m_isPlanarHandle);
}

ZAV_COMPONENT(LE_ObjectEditHandle) { ZAV_FIELDS(m_editMode, m_target, m_isTransforming, m_activeEditAxis); }

// Colours are matched to renderers by index, so the child renderers must keep their number and
// order between the grab and the release.
void LE_ObjectEditHandleCollider::SetGrabbed(bool p_isGrabbed) {
  const List<Ref<MeshRenderer>> renderers = object().GetAllInChildren<MeshRenderer>();
  if (p_isGrabbed) m_originalColors.clear();
  for (size_t i = 0; i < renderers.size(); ++i) {
    const Asset<Material> own = renderers[i]->OwnMaterial();
    // A renderer without a material still takes a slot, which keeps the later indices in step.
    if (p_isGrabbed) m_originalColors.push_back(own ? own->color() : Color{});
    if (!own) continue;
    if (p_isGrabbed) {
      own->SetColor(Color{1, 235 / 255.0f, 4 / 255.0f, 1});
    } else if (i < m_originalColors.size()) {
      own->SetColor(m_originalColors[i]);
    }
  }
}

// Takes the camera's coordinates along the two axes other than the normal, in cyclic order, so
// that a positive turn about the normal always leads from the first to the second. At rest the
// plane fills the quarter where both are positive.
void LE_ObjectEditHandleCollider::FaceQuadrant(Vec3 p_camera) {
  Vec2 seen{0};
  if (std::abs(m_axis.x) > 0.5f)
    seen = {p_camera.y, p_camera.z};
  else if (std::abs(m_axis.y) > 0.5f)
    seen = {p_camera.z, p_camera.x};
  else
    seen = {p_camera.x, p_camera.y};
  // With the normal on Y and the camera at (-3, 2, 5), seen is (5, -3), which gives -90 and turns
  // the plane into the quarter of +Z and -X. A zero counts as negative.
  const float degrees = seen.x > 0 ? (seen.y > 0 ? 0.0f : -90.0f) : (seen.y > 0 ? 90.0f : 180.0f);
  object().SetLocalRotation(Quat::AngleAxis(degrees, m_axis));
}

void LE_ObjectEditHandleCollider::FaceRing(Vec3 p_camera) {
  const Vec3 axis = glm::normalize(m_axis);
  // Taking away the part along the axis leaves the camera's direction within the ring's plane.
  const Vec3 towards = p_camera - Dot(p_camera, axis) * axis;
  // A camera on the axis itself favours no direction, so the ring keeps the turn it has.
  if (glm::length(towards) < 1e-5f || glm::length(m_rotationHandleDir) < 1e-5f) return;
  const Vec3 from = glm::normalize(m_rotationHandleDir), to = glm::normalize(towards);
  // The clamp matters because rounding can push the sine just past 1, where asin gives NaN.
  float degrees = Degrees(std::asin(std::clamp(Dot(Cross(from, to), axis), -1.0f, 1.0f)));
  // The arcsine only reaches from -90 to 90, so the far half is mirrored: for a true angle of 150
  // it gives 30, and 180 - 30 is 150 again.
  if (Dot(from, to) < 0) degrees = 180 - degrees;
  object().SetLocalRotation(Quat::AngleAxis(degrees, axis));
}

float LE_ObjectEditHandle::PartSize() const {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera) return 1;
  // An orthographic size of 10 and a perspective distance of 15 both give 0.2.
  return camera->orthographic ? camera->orthographic_size / 50
                              : glm::distance(camera->object().position(), object().position()) / 75;
}

void LE_ObjectEditHandle::OnLateFrame() {
  if (!m_target) {
    object().Destroy();
    return;
  }
  object().SetPosition(m_target->position());
  if (!m_isTransforming) {
    // Scaling changes the target's local scale, so its grips follow the object's own axes even in
    // world space.
    const bool own_axes = EditMode() == LE_EObjectEditMode::SCALE || m_editSpace == LE_EObjectEditSpace::SELF;
    const Quat wanted = own_axes ? m_target->rotation() : Quat();
    const Quat now = object().rotation();
    const float dot = now.x * wanted.x + now.y * wanted.y + now.z * wanted.z + now.w * wanted.w;
    // A quaternion and its negative are the same turn, hence the absolute value. Differences under
    // about 0.16 degrees are left alone.
    if (std::abs(dot) <= 0.999999f) object().SetRotation(wanted);
  }
  if (const Ref<Camera> camera = Camera::Main(world())) {
    // Every grip but the one held keeps its size on the screen, whatever the handle's own scale.
    const Vec3 size = Vec3(PartSize()) / glm::max(object().local_scale(), Vec3(1e-4f));
    // The planes turn into the quarter between the arrows that faces the camera, the half rings to face it.
    const Vec3 seen = object().rotation().Inverse() * (camera->object().position() - object().position());
    for (const Ref<LE_ObjectEditHandleCollider>& part :
         object().GetAllInChildren<LE_ObjectEditHandleCollider>()) {
      // The held part keeps its local scale and turn, so it grows with the handle during a scale
      // drag.
      if (part == m_activeHandle) continue;
      part->object().SetLocalScale(size);
      if (part->m_isPlanarHandle) part->FaceQuadrant(seen);
      if (part->m_isRotationHandle) part->FaceRing(seen);
    }
  }
}

bool LE_ObjectEditHandle::BeginDrag(Vec2 screen) {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera || !m_target) return false;
  const std::optional<RayHit> hit =
      Use<Physics>().Raycast(camera->ScreenToRay(screen), {.layers = LayerMask::Only(kLayer)});
  if (!hit || !hit->collider) return false;
  Ref<LE_ObjectEditHandleCollider> part;
  // The collider may sit on a child of the part, so the search climbs the parents until it meets
  // one.
  for (Object* at = &hit->collider->object(); at && !part; at = at->parent().get())
    part = at->Get<LE_ObjectEditHandleCollider>();
  if (!part) return false;
  m_activeHandle = part;
  part->SetGrabbed(true);
  m_activeEditAxis = part->m_axis;
  m_isTransforming = true;
  m_dragSkipCounter = 0;
  m_lastCursorPos = screen;
  // Told last, so that a listener finds the drag's state already set.
  if (OnBeginTransform) OnBeginTransform(EditMode(), *m_target);
  return true;
}

void LE_ObjectEditHandle::EndDrag() {
  // Told before the state is cleared, so the listener can still read the active axis. Without a
  // running drag nobody is told, and the rest merely resets.
  if (m_isTransforming && m_target && OnEndTransform) OnEndTransform(EditMode(), *m_target);
  if (m_activeHandle) m_activeHandle->SetGrabbed(false);
  object().SetLocalScale(Vec3(1));
  m_activeEditAxis = Vec3(0);
  m_activeHandle = nullptr;
  m_isTransforming = false;
  m_dragSkipCounter = 0;
}

void LE_ObjectEditHandle::DisableAxis(Vec3 p_axis) {
  for (const Ref<LE_ObjectEditHandleCollider>& part :
       object().GetAllInChildren<LE_ObjectEditHandleCollider>()) {
    const float along = glm::dot(part->m_axis, p_axis);
    // A plane stores its normal, so it holds p_axis when the two are perpendicular. Disabling X
    // removes the planes with normals Y and Z and keeps the one with normal X.
    if (part->m_isPlanarHandle) {
      if (along <= 0.0001f) part->object().Destroy();
    } else if (part->m_axis == p_axis) {
      part->object().Destroy();
    } else if (along > 0.0001f) {
      // A part on (1, 1, 1) becomes (0, 1, 1) without X, then (0, 0, 1) without Y; disabling Z as
      // well then destroys it through the equality above.
      part->m_axis *= Vec3(1) - p_axis;
    }
  }
}

float LE_ObjectEditHandle::GetEditDelta(const Camera& camera, Vec3 world_axis, Vec2 screen) const {
  const Vec3 at = object().position();
  float depth = 0;
  const std::optional<Vec2> along = ScreenDirection(camera, at, world_axis, &depth);
  if (!along) return 0;
  // An axis pointing at the camera is short on the screen, so it moves faster, at most five times.
  const float foreshortening = 1 / (1 - std::min(std::pow(depth, 4.0f), 0.8f));
  // Only the motion along the axis as seen on the screen counts; t is negative when the pointer
  // goes against it.
  const float t = glm::dot(*along, screen - m_lastCursorPos);
  if (t == 0) return 0;
  const Vec2 moved = m_lastCursorPos + *along * t;
  if (camera.orthographic) {
    const float distance = camera.WorldToScreen(at).z;
    const Vec3 a = camera.ScreenToWorld(Vec3(m_lastCursorPos, distance));
    const Vec3 b = camera.ScreenToWorld(Vec3(moved, distance));
    return Sign(t) * glm::distance(a, b) * foreshortening;
  }
  // The gap between two unit ray directions, times the camera's distance, approximates the motion
  // at the handle: 0.01 at a distance of 20 is 0.2 units.
  const Vec3 a = camera.ScreenToRay(m_lastCursorPos).direction;
  const Vec3 b = camera.ScreenToRay(moved).direction;
  return Sign(t) * glm::distance(a, b) * foreshortening * glm::distance(camera.object().position(), at);
}

float LE_ObjectEditHandle::GetEditDeltaRotation(const Camera& camera, Vec3 world_axis, Vec2 screen) const {
  const Vec3 at = object().position();
  const Vec3 forward = camera.object().forward();
  const float facing = glm::dot(world_axis, forward);
  Vec2 direction{0};
  // At 0.5 or less the axis is at least 60 degrees away from the line of sight.
  if (std::abs(facing) <= 0.5f) {
    // The ring is seen from the side: the pointer pulls it across.
    const std::optional<Vec2> across = ScreenDirection(camera, at, glm::cross(world_axis, forward), nullptr);
    if (!across) return 0;
    direction = *across;
  } else {
    // The ring is seen from the front: the pointer turns it round its centre.
    const Vec2 radius = Vec2(m_lastCursorPos) - Vec2(camera.WorldToScreen(at));
    if (glm::length(radius) < 1e-5f) return 0;
    // The tangent is the radius turned by a quarter; the sign flips it when the axis points the
    // other way relative to the view.
    direction = glm::normalize(Vec2(-radius.y, radius.x)) * Sign(facing);
  }
  const float t = glm::dot(direction, screen - m_lastCursorPos);
  if (t == 0) return 0;
  const Vec2 moved = m_lastCursorPos + direction * t;
  if (camera.orthographic) {
    const float distance = camera.WorldToScreen(at).z;
    const float world_move = glm::distance(camera.ScreenToWorld(Vec3(m_lastCursorPos, distance)),
                                           camera.ScreenToWorld(Vec3(moved, distance)));
    // Crossing a length of orthographic_size is a full turn, so 0.5 units at size 10 make 18
    // degrees.
    return Sign(t) * world_move * 360 / camera.orthographic_size;
  }
  return Sign(t) *
         glm::distance(camera.ScreenToRay(m_lastCursorPos).direction, camera.ScreenToRay(moved).direction) *
         360;
}

void LE_ObjectEditHandle::Drag(Vec2 screen) {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera || !m_target || !m_isTransforming) return;
  const Quat turn = object().rotation();
  const Vec3 axis = glm::normalize(m_activeEditAxis);
  const Vec3 world_axis = turn * axis;
  Object& target = *m_target;
  const bool planar = m_activeHandle && m_activeHandle->m_isPlanarHandle;

  // Work out this frame's change first: while the drag is young it only counts the frames that move.
  Vec3 move{0};
  float delta = 0;
  switch (EditMode()) {
    case LE_EObjectEditMode::MOVE:
      if (planar) {
        for (const Vec3 own : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
          // The axis is the plane's normal here; the two axes across it each add their own share
          // of the motion.
          if (std::abs(glm::dot(own, axis)) > 0.0001f) continue;
          move += turn * own * GetEditDelta(*camera, turn * own, screen);
        }
      } else {
        move = world_axis * GetEditDelta(*camera, world_axis, screen);
      }
      delta = glm::length(move);
      break;
    case LE_EObjectEditMode::ROTATE: delta = GetEditDeltaRotation(*camera, world_axis, screen); break;
    case LE_EObjectEditMode::SCALE: delta = GetEditDelta(*camera, world_axis, screen); break;
    case LE_EObjectEditMode::NO_EDIT:
    case LE_EObjectEditMode::SMART: break;
  }
  // Updated before the skip below, so motion in the skipped frames is dropped and not made up for
  // later.
  m_lastCursorPos = screen;
  const auto told = [&] {
    if (EditMode() != LE_EObjectEditMode::NO_EDIT && OnTransform) OnTransform(EditMode(), target);
  };
  // Four frames with a noticeable change must pass before the target is altered; still frames do
  // not count, but listeners are told of each.
  if (m_dragSkipCounter < SKIP_FRAMES) {
    if (std::abs(delta) > 0.0005f) ++m_dragSkipCounter;
    return told();
  }

  switch (EditMode()) {
    case LE_EObjectEditMode::MOVE: target.SetPosition(target.position() + move); break;
    case LE_EObjectEditMode::ROTATE: {
      const Vec3 about = m_editSpace == LE_EObjectEditSpace::SELF ? target.rotation() * axis : axis;
      target.SetRotation(Normalized(Quat::AngleAxis(delta, about) * target.rotation()));
      // The handle makes the same turn as the target, since OnLateFrame does not align it during a
      // drag.
      object().SetRotation(Normalized(Quat::AngleAxis(delta, about) * object().rotation()));
      break;
    }
    case LE_EObjectEditMode::SCALE: {
      // The handle grows with the object, so that the grip held stays under the pointer.
      const Vec3 before = target.local_scale();
      // Uses the axis as stored, not normalised, so a grip on (1, 1, 1) adds the whole delta to
      // each side.
      target.SetLocalScale(glm::max(before + m_activeEditAxis * delta, Vec3(MIN_SCALE_VALUE)));
      const Vec3 own = object().local_scale();
      // Dividing by the target's scale keeps both growing in proportion: as the target goes from 2
      // to 3, a handle at 1 goes to 1.5.
      object().SetLocalScale(glm::max(own + m_activeEditAxis * delta * own / before, Vec3(MIN_SCALE_VALUE)));
      break;
    }
    case LE_EObjectEditMode::NO_EDIT:
    case LE_EObjectEditMode::SMART: break;
  }
  object().SetPosition(target.position());
  told();
}

}  // namespace zav
