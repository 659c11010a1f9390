#include "editor/level_editor/snapping/s_snap.h"

#include <cmath>

#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/objects/le_object.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

float ToGrid(float value, float offset, float cell, float epsilon, bool instant) {
  if (cell <= 0) return value;
  const float target = offset + cell * std::round((value - offset) / cell);
  if (instant || std::abs(target - value) < epsilon * cell) return target;
  return value + (target - value) / 2;
}

}  // namespace

ZAV_COMPONENT(S_SnapToWorld) {
  ZAV_FIELDS(m_snapToLayers, m_snapDirection, m_snapFrameRate, m_isRotationSnap,
             m_maxSnapDistanceAgainstDirection);
  ZAV_ACTIONS(DoSnap);
}

void S_SnapToWorld::OnCreate() {
  DoSnap();
  // Reshaped ground takes the object with it.
  LE_EventInterface::OnChangeLevelData.Listen(
      *this, [this](const std::any&, const LE_LevelDataChangedEvent& change) {
        if (change.m_changeType == LE_ELevelDataChangeType::TERRAIN_HEIGHTS ||
            change.m_changeType == LE_ELevelDataChangeType::TERRAIN_SELECTION)
          DoSnap();
      });
}

void S_SnapToWorld::OnFrame() {
  if (m_snapFrameRate <= 0) return;
  if (++m_snapCounter % m_snapFrameRate == 0) DoSnap();
}

void S_SnapToWorld::DoSnap() {
  const float length = glm::length(m_snapDirection);
  if (length == 0) return;
  const Vec3 direction = m_snapDirection / length;
  const Vec3 from = object().position() - direction * m_maxSnapDistanceAgainstDirection;
  const std::optional<RayHit> hit = Use<Physics>().Raycast({from, direction}, {.layers = m_snapToLayers});
  if (!hit) return;
  object().SetPosition(hit->point);
  if (m_isRotationSnap) {
    const float yaw = object().euler().y;
    object().SetRotation(Quat::FromTo(kUp, hit->normal) * Quat::Euler(0, yaw, 0));
  }
}

ZAV_COMPONENT(S_SnapToGrid) {
  ZAV_FIELDS(m_epsilon, m_gridOffset, m_gridCellSize, m_rotationOffset, m_rotationStepSize, m_isInstantSnap,
             m_isSnapAxisX, m_isSnapAxisY, m_isSnapAxisZ, m_isSnapAxisXRotation, m_isSnapAxisYRotation,
             m_isSnapAxisZRotation);
  ZAV_ACTIONS(DoSnap);
}

void S_SnapToGrid::DoSnap() {
  DoSnapPosition();
  DoSnapRotation();
}

void S_SnapToGrid::DoSnapPosition() {
  Vec3 position = object().position();
  const bool axes[] = {m_isSnapAxisX, m_isSnapAxisY, m_isSnapAxisZ};
  for (int axis = 0; axis < 3; ++axis) {
    if (axes[axis])
      position[axis] =
          ToGrid(position[axis], m_gridOffset[axis], m_gridCellSize[axis], m_epsilon, m_isInstantSnap);
  }
  if (position != object().position()) object().SetPosition(position);
}

void S_SnapToGrid::DoSnapRotation() {
  Vec3 euler = object().euler();
  const bool axes[] = {m_isSnapAxisXRotation, m_isSnapAxisYRotation, m_isSnapAxisZRotation};
  for (int axis = 0; axis < 3; ++axis) {
    if (axes[axis])
      euler[axis] =
          ToGrid(euler[axis], m_rotationOffset[axis], m_rotationStepSize[axis], m_epsilon, m_isInstantSnap);
  }
  if (glm::distance(euler, object().euler()) > 1e-4f) object().SetEuler(euler);
}

void AddSnappingScripts(LE_Object& p_newObject, int p_terrainLayer) {
  Object& object = p_newObject.object();
  const auto terrain = [&] {
    if (object.Get<S_SnapToWorld>()) return;
    object.Add<S_SnapToWorld>([&](S_SnapToWorld& snap) {
      snap.m_snapToLayers = LayerMask::Only(p_terrainLayer);
      snap.m_isRotationSnap = p_newObject.m_isPlacementRotationByNormal;
    });
  };
  const auto grid = [&](bool vertical) {
    if (object.Get<S_SnapToGrid>()) return;
    object.Add<S_SnapToGrid>([&](S_SnapToGrid& snap) {
      snap.m_gridOffset = p_newObject.m_snapGridOffset;
      snap.m_gridCellSize = p_newObject.m_snapGridCellSize;
      snap.m_isSnapAxisY = vertical;
      snap.m_isSnapAxisXRotation = snap.m_isSnapAxisZRotation = vertical;
    });
  };
  switch (p_newObject.m_snapType) {
    case LE_Object::SNAP_TO_TERRAIN: terrain(); break;
    case LE_Object::SNAP_TO_OBJECT: AddObjectSnapping(p_newObject); break;
    case LE_Object::SNAP_TO_3D_GRID: grid(true); break;
    case LE_Object::SNAP_TO_2D_GRID_AND_TERRAIN:
      grid(false);
      terrain();
      break;
    default: break;
  }
}

}  // namespace zav
