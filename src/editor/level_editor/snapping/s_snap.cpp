/*
 * Keeps level objects resting on the ground or lined up with a grid, and chooses between these by
 * an object's snap type. AddSnappingScripts sets up placed objects, which drop to the terrain at
 * once and ease onto a grid when left alone; AddGridSnapping gives a dragged preview a grid that
 * acts every frame. S_SnapToWorld casts a ray and moves its object to the point it hits, on a
 * count of frames or after a level change. S_SnapToGrid rounds position and angles separately
 * through GridTarget, and remembers its last pose to tell whether something else is moving the
 * object.
 */
#include "editor/level_editor/snapping/s_snap.h"

#include <cmath>

#include "editor/level_editor/handles/le_object_edit_handle.h"
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/objects/le_object.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

// Onto the grid on the enabled axes, or nothing when they all lie on it already. Halves go to the even line.
std::optional<Vec3> GridTarget(Vec3 value, Vec3 offset, Vec3 step, const bool (&axes)[3], float epsilon) {
  Vec3 target = value;
  bool off = false;
  for (int axis = 0; axis < 3; ++axis) {
    if (!axes[axis]) continue;
    // Divides by the step, so it must not be 0 on an enabled axis. With an offset of 0 and a step
    // of 10, 17 is 1.7 cells and goes to 20, while 25 is 2.5 cells and goes down to 20. A disabled
    // axis keeps its value.
    const float cells = (value[axis] - offset[axis]) / step[axis];
    off = off || cells - std::floor(cells) > epsilon;
    target[axis] = offset[axis] + step[axis] * std::nearbyint(cells);
  }
  if (!off) return std::nullopt;
  return target;
}

// Between two vectors, turning the direction and blending the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  const float la = glm::length(a), lb = glm::length(b);
  // A vector without length has no direction to turn, so the two are blended in a straight line.
  if (la < 1e-6f || lb < 1e-6f) return glm::mix(a, b, t);
  const Vec3 da = a / la, db = b / lb;
  const float angle = std::acos(std::clamp(Dot(da, db), -1.0f, 1.0f));
  const float length = la + (lb - la) * t;
  // Equal directions would divide by a sine of 0 below. Only the length is blended: from 30 to 45
  // degrees about one axis, the half is 37.5.
  if (angle < 1e-5f) return da * length;
  const Vec3 direction = (std::sin((1 - t) * angle) * da + std::sin(t * angle) * db) / std::sin(angle);
  return direction * length;
}

// Climbs the parents from the part, so an object also counts as below itself.
bool Below(const Object& part, const Object& root) {
  for (const Object* at = &part; at; at = at->parent().get())
    if (at == &root) return true;
  return false;
}

}  // namespace

ZAV_COMPONENT(S_SnapToWorld) {
  ZAV_FIELDS(m_snapToLayers, m_snapDirection, m_snapFrameRate, m_isRotationSnap,
             m_maxSnapDistanceAgainstDirection);
  ZAV_ACTIONS(DoSnap);
}

void S_SnapToWorld::OnCreate() {
  // Reshaped ground takes the object with it, and so does a handle that has moved it.
  LE_EventInterface::OnChangeLevelData.Listen(
      *this, [this](const std::any& sender, const LE_LevelDataChangedEvent& change) {
        if (change.m_changeType == LE_ELevelDataChangeType::TERRAIN_HEIGHTS) return DoSnap();
        // The pointer form of any_cast gives null for another kind of sender instead of throwing.
        // The object snaps when the handle's target is the object itself or something beneath it.
        const LE_ObjectEditHandle* const* handle = std::any_cast<LE_ObjectEditHandle*>(&sender);
        if (handle && *handle && (*handle)->m_target && Below(*(*handle)->m_target, object())) DoSnap();
      });
}

void S_SnapToWorld::OnFrame() {
  if (m_snapFrameRate == -1) return;
  // The counter starts at -1, so the first frame snaps. With a rate of 5, five frames are then
  // counted down, which puts the snaps on frames 1, 7 and 13; a rate of 0 snaps every frame.
  if (m_snapCounter > 0) {
    --m_snapCounter;
    return;
  }
  m_snapCounter = m_snapFrameRate;
  DoSnap();
}

void S_SnapToWorld::DoSnap() {
  const float length = glm::length(m_snapDirection);
  if (length == 0) return;
  const Vec3 direction = m_snapDirection / length;
  // Starts far back against the direction, so ground that now lies above the object is found too.
  // With the defaults, an object at height 5 is tested from 1005 downwards. If nothing is hit, it
  // stays where it is.
  const Ray ray{object().position() - direction * m_maxSnapDistanceAgainstDirection, direction};
  std::optional<RayHit> hit;
  if (m_snapToLayers.Has(object().layer())) {
    // Never onto itself.
    for (const RayHit& each : Use<Physics>().RaycastAll(ray, {.layers = m_snapToLayers})) {
      if (each.collider && Below(each.collider->object(), object())) continue;
      if (!hit || each.distance < hit->distance) hit = each;
    }
  } else {
    hit = Use<Physics>().Raycast(ray, {.layers = m_snapToLayers});
  }
  if (!hit) return;
  object().SetPosition(hit->point);
  if (!m_isRotationSnap) return;
  // Up along the ground's normal, and ahead as near its old heading as the ground allows.
  const Vec3 up = Normalized(hit->normal);
  Vec3 ahead = object().forward() - Dot(object().forward(), up) * up;
  // A heading straight along the normal leaves nothing once flattened onto the ground, so the
  // object's right side supplies a direction instead.
  if (glm::length(ahead) < 1e-5f) ahead = Cross(object().right(), up);
  object().SetRotation(Quat::Look(Normalized(ahead), up));
}

ZAV_COMPONENT(S_SnapToGrid) {
  ZAV_FIELDS(m_epsilon, m_maxVelocity_StillMode, m_maxEulerVelocity_StillMode, m_stillTimeBeforSnap_StillMode,
             m_gridOffset, m_gridCellSize, m_rotationOffset, m_rotationStepSize, m_snapCondition,
             m_isInstantSnap, m_isSnapAxisX, m_isSnapAxisY, m_isSnapAxisZ, m_isSnapAxisXRotation,
             m_isSnapAxisYRotation, m_isSnapAxisZRotation);
  ZAV_ACTIONS(DoSnap);
}

void S_SnapToGrid::OnCreate() {
  if (m_gridCellSize.x == 0 || m_gridCellSize.y == 0 || m_gridCellSize.z == 0) {
    LogError("S_SnapToGrid: Start: All components of the GridCellSize vector must be unequal 0!");
    // GridTarget divides by these sizes. The addition goes to all three, so (0, 10, 10) becomes
    // (0.1, 10.1, 10.1).
    m_gridCellSize += Vec3(0.1f);
  }
  // Without a starting pose, the first late frame would measure a jump from the origin and take it
  // for movement.
  m_lastPosition = object().position();
  m_lastEuler = object().local_euler();
}

void S_SnapToGrid::OnLateFrame() {
  if (m_snapCondition == ON_UPDATE) return DoSnap();
  // Only once it has kept still for a while; the snapping itself does not count as moving.
  const float dt = std::max(clock().unscaled_delta, 1e-6f);
  const Vec3 position = object().position(), euler = object().local_euler();
  // Position and turn have a timer each, so an object that is still turning can already settle in
  // place. One frame at or above the limit sets its timer back to 0.
  m_stillTimePos =
      glm::distance(position, m_lastPosition) / dt < m_maxVelocity_StillMode ? m_stillTimePos + dt : 0;
  m_stillTimeRot =
      glm::distance(euler, m_lastEuler) / dt < m_maxEulerVelocity_StillMode ? m_stillTimeRot + dt : 0;
  m_lastPosition = position;
  m_lastEuler = euler;
  if (m_stillTimePos >= m_stillTimeBeforSnap_StillMode) DoSnapPosition();
  if (m_stillTimeRot >= m_stillTimeBeforSnap_StillMode) DoSnapRotation();
}

void S_SnapToGrid::DoSnap() {
  DoSnapPosition();
  DoSnapRotation();
}

void S_SnapToGrid::DoSnapPosition() {
  const bool axes[] = {m_isSnapAxisX, m_isSnapAxisY, m_isSnapAxisZ};
  const Vec3 now = object().position();
  const std::optional<Vec3> target = GridTarget(now, m_gridOffset, m_gridCellSize, axes, m_epsilon);
  if (!target) return;
  // Without instant snapping, 12 on a grid of 10 goes to 11, 10.5, 10.25 and so on, until it is
  // within epsilon of a cell above the line.
  object().SetPosition(m_isInstantSnap ? *target : (now + *target) * 0.5f);
  // Stores the snapped place over the one noted in OnLateFrame. Otherwise the next frame would see
  // the snap as movement, restart the timer and break off the halving.
  m_lastPosition = object().position();
}

void S_SnapToGrid::DoSnapRotation() {
  const bool axes[] = {m_isSnapAxisXRotation, m_isSnapAxisYRotation, m_isSnapAxisZRotation};
  const Vec3 now = object().local_euler();
  const std::optional<Vec3> target = GridTarget(now, m_rotationOffset, m_rotationStepSize, axes, m_epsilon);
  if (!target) return;
  object().SetLocalEuler(m_isInstantSnap ? *target : Slerp(now, *target, 0.5f));
  // Read back from the object rather than copied from the target, so that the next comparison is
  // between angles from the same source.
  m_lastEuler = object().local_euler();
}

void AddGridSnapping(const LE_Object& p_template, Object& p_preview) {
  if (p_template.m_snapType != LE_Object::SNAP_TO_3D_GRID &&
      p_template.m_snapType != LE_Object::SNAP_TO_2D_GRID_AND_TERRAIN)
    return;
  p_preview.Add<S_SnapToGrid>([&](S_SnapToGrid& snap) {
    snap.m_gridOffset = p_template.m_snapGridOffset;
    snap.m_gridCellSize = p_template.m_snapGridCellSize;
    snap.m_snapCondition = S_SnapToGrid::ON_UPDATE;
    snap.m_isInstantSnap = true;
    // On the 2D type the height stays free, since it is meant to come from the terrain.
    snap.m_isSnapAxisY = p_template.m_snapType == LE_Object::SNAP_TO_3D_GRID;
    snap.m_isSnapAxisXRotation = snap.m_isSnapAxisYRotation = snap.m_isSnapAxisZRotation = false;
  });
}

void AddSnappingScripts(LE_Object& p_newObject, int p_terrainLayer) {
  Object& object = p_newObject.object();
  const auto terrain = [&] {
    if (object.Get<S_SnapToWorld>()) return;
    const Ref<S_SnapToWorld> snap = object.Add<S_SnapToWorld>([&](S_SnapToWorld& snap) {
      snap.m_snapToLayers = LayerMask::Only(p_terrainLayer);
      // No snapping of its own accord: it snaps once below, and after that when the listener from
      // OnCreate calls for it.
      snap.m_snapFrameRate = -1;
      snap.m_isRotationSnap = p_newObject.m_isPlacementRotationByNormal;
    });
    snap->DoSnap();
  };
  // A placed object comes onto its grid gently, once it is let go.
  const auto grid = [&](bool vertical) {
    if (object.Get<S_SnapToGrid>()) return;
    object.Add<S_SnapToGrid>([&](S_SnapToGrid& snap) {
      snap.m_gridOffset = p_newObject.m_snapGridOffset;
      snap.m_gridCellSize = p_newObject.m_snapGridCellSize;
      snap.m_snapCondition = S_SnapToGrid::WHEN_STILL;
      snap.m_isInstantSnap = false;
      snap.m_isSnapAxisY = vertical;
      snap.m_isSnapAxisXRotation = snap.m_isSnapAxisYRotation = snap.m_isSnapAxisZRotation = false;
    });
  };
  switch (p_newObject.m_snapType) {
    case LE_Object::SNAP_TO_TERRAIN: terrain(); break;
    case LE_Object::SNAP_TO_OBJECT: AddObjectSnapping(p_newObject); break;
    case LE_Object::SNAP_TO_3D_GRID: grid(true); break;
    case LE_Object::SNAP_TO_2D_GRID_AND_TERRAIN:
      // The grid leaves the vertical axis alone here, or it would pull the object off the height
      // that the terrain snap gives it.
      grid(false);
      terrain();
      break;
    default: break;
  }
}

}  // namespace zav
