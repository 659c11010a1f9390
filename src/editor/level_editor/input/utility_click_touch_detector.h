#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace zav {

class Camera;
class Collider;

// Tells of clicks and taps on one collider: a press and a release both over it, by the mouse or by a finger.
// A press that slides off before it is let go is no click.
class UtilityClickTouchDetector : public Component {
 public:
  std::function<void()> m_onClick;
  Ref<Collider> m_collider;  // The collider on the same object, unless set before it is created.
  Ref<Camera> m_camera;      // The main camera, unless set before it is created.

  Ref<Collider> ColliderInstance() const { return m_collider; }
  void SetColliderInstance(Ref<Collider> p_collider) { m_collider = std::move(p_collider); }
  Ref<Camera> CameraInstance() const { return m_camera; }
  void SetCameraInstance(Ref<Camera> p_camera) { m_camera = std::move(p_camera); }

  void OnCreate() override;
  void OnFrame() override;
  void OnDeactivate() override { m_isHeldDown = false; }

 private:
  // A press or a release at this point of the screen.
  void Press(Vec2 p_screen);
  void Release(Vec2 p_screen);
  bool IsOver(Vec2 p_screen) const;

  bool m_isMouseDown = false;
  bool m_isHeldDown = false;
};

}  // namespace zav
