#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace zav {

class Camera;

// On each grabbable arrow of a handle: the axis it moves along, in the handle's space.
class LE_ObjectEditHandleCollider : public Component {
 public:
  Vec3 m_axis{1, 0, 0};
};

// Arrows around the selected object: one pulled moves the object along its axis. It keeps the same size on
// the screen however far the object is.
class LE_ObjectEditHandle : public Component {
 public:
  static constexpr int kLayer = 27;  // Seen by the editor camera, and by no ray but the handle's own.

  Ref<Object> m_target;
  bool m_isTransforming = false;
  Vec3 m_activeEditAxis{0};
  float m_screenSize = 0.12f;  // Of the arrows, as a share of the distance to the camera.

  // Grabs the arrow under the pointer, if there is one.
  bool BeginDrag(Vec2 screen);
  // Moves the target by the pointer's motion along the grabbed arrow.
  void Drag(Vec2 screen);
  void EndDrag() {
    m_activeEditAxis = Vec3(0);
    m_isTransforming = false;
  }

  void OnLateFrame() override;

 private:
  Vec2 m_lastCursorPos{0};
};

}  // namespace zav
