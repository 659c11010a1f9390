#pragma once

#include <functional>
#include <optional>

#include "editor/level_editor/handles/le_object_edit_mode.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace zav {

class Camera;

// On each grabbable part of a handle: an arrow or box along an axis, a plane across its normal, or a ring
// about its axis. Axes are in the handle's space.
class LE_ObjectEditHandleCollider : public Component {
 public:
  Vec3 m_axis{1, 0, 0};
  bool m_isRotationHandle = false;
  Vec3 m_rotationHandleDir{0, 0, 1};  // Where a half ring points, in the handle's space.
  bool m_isPlanarHandle = false;

  // Shows the part as grabbed, or gives it its own colour back.
  void SetGrabbed(bool p_isGrabbed);
  // Turns a plane part about its normal into the quarter that faces a camera at this place in the
  // handle's space.
  void FaceQuadrant(Vec3 p_camera);
  // Turns a ring about its axis so that its open side is away from a camera at this place in the handle's
  // space.
  void FaceRing(Vec3 p_camera);

 private:
  List<Color> m_originalColors;
};

// The grips around the selected object for the chosen edit mode: arrows and planes move it, rings turn it
// and boxes scale it. It keeps the same size on the screen however far the object is.
class LE_ObjectEditHandle : public Component {
 public:
  static constexpr int kLayer = 27;  // Seen by the editor camera, and by no ray but the handle's own.
  static constexpr int SKIP_FRAMES = 4;
  static constexpr float MIN_SCALE_VALUE = 0.05f;

  int m_editMode = static_cast<int>(LE_EObjectEditMode::MOVE);  // Fixed by the handle's template.
  LE_EObjectEditSpace m_editSpace = LE_EObjectEditSpace::SELF;
  Ref<Object> m_target;
  bool m_isTransforming = false;
  Vec3 m_activeEditAxis{0};

  // Told with the handle's mode and its target when a drag begins, at each of its frames, and when it ends.
  using TransformCallback = std::function<void(LE_EObjectEditMode, Object&)>;
  TransformCallback OnBeginTransform, OnTransform, OnEndTransform;

  LE_EObjectEditMode EditMode() const { return static_cast<LE_EObjectEditMode>(m_editMode); }
  // Grabs the part under the pointer, if there is one.
  bool BeginDrag(Vec2 screen);
  // Moves, turns or scales the target by the pointer's motion since the last frame; the smart grip leaves
  // the moving to the cursor. A drag changes nothing in its first few moving frames, so that a click on a
  // grip does not nudge the object.
  void Drag(Vec2 screen);
  void EndDrag();
  // Takes away what would move, turn or scale along that axis: its arrow, the planes that hold it, and
  // its share of any other part.
  void DisableAxisX() { DisableAxis(Vec3(1, 0, 0)); }
  void DisableAxisY() { DisableAxis(Vec3(0, 1, 0)); }
  void DisableAxisZ() { DisableAxis(Vec3(0, 0, 1)); }

  void OnLateFrame() override;

  // The size of the grips, which keeps them the same on the screen: a 75th of their distance to a
  // perspective camera, a 50th of what an orthographic one sees.
  float PartSize() const;

  // How far the pointer's motion carries along a world axis at the handle, and how many degrees it turns
  // about one; 0 without a camera or when the axis is seen end-on.
  float GetEditDelta(const Camera& camera, Vec3 world_axis, Vec2 screen) const;
  float GetEditDeltaRotation(const Camera& camera, Vec3 world_axis, Vec2 screen) const;

 private:
  void DisableAxis(Vec3 p_axis);

  Ref<LE_ObjectEditHandleCollider> m_activeHandle;
  Vec2 m_lastCursorPos{0};
  int m_dragSkipCounter = 0;
};

}  // namespace zav
