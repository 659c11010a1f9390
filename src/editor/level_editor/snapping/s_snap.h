#pragma once

#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace zav {

class LE_Object;

// Drops its object along a direction onto the layers it is given, and again whenever the ground under it is
// reshaped or a handle has moved it.
class S_SnapToWorld : public Component {
 public:
  LayerMask m_snapToLayers = LayerMask::Only(0);
  Vec3 m_snapDirection{0, -1, 0};
  int m_snapFrameRate = 5;  // Frames between snaps of its own accord; -1 for never.
  bool m_isRotationSnap = true;
  float m_maxSnapDistanceAgainstDirection = 1000;

  void DoSnap();

  void OnCreate() override;
  void OnFrame() override;

 private:
  int m_snapCounter = -1;
};

// Pulls its object's position and turn onto a grid, halving the distance every frame unless it is instant.
class S_SnapToGrid : public Component {
 public:
  enum ESnapCondition { ON_UPDATE, WHEN_STILL };

  float m_epsilon = 0.001f;                     // Of a cell: nearer than that counts as on the grid.
  float m_maxVelocity_StillMode = 0.001f;       // Units a second below which it counts as still.
  float m_maxEulerVelocity_StillMode = 0.01f;   // Degrees a second.
  float m_stillTimeBeforSnap_StillMode = 0.2f;  // Seconds of stillness before it snaps.
  Vec3 m_gridOffset{0};
  Vec3 m_gridCellSize{10};
  Vec3 m_rotationOffset{0};
  Vec3 m_rotationStepSize{22.5f};
  int m_snapCondition = ON_UPDATE;  // An ESnapCondition.
  bool m_isInstantSnap = false;
  bool m_isSnapAxisX = true, m_isSnapAxisY = true, m_isSnapAxisZ = true;
  bool m_isSnapAxisXRotation = true, m_isSnapAxisYRotation = true, m_isSnapAxisZRotation = true;

  void DoSnap();
  void DoSnapPosition();
  void DoSnapRotation();

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  float m_stillTimePos = 0, m_stillTimeRot = 0;
  Vec3 m_lastPosition{0}, m_lastEuler{0};
};

// Puts a button on each snap point of a placed object, registered with the editor's cursor.
void AddObjectSnapping(LE_Object& p_newObject);

// Gives a placed object the snapping that its template names.
void AddSnappingScripts(LE_Object& p_newObject, int p_terrainLayer);
// Keeps the preview of a template dragged out of the browser on its grid, at once.
void AddGridSnapping(const LE_Object& p_template, Object& p_preview);

}  // namespace zav
