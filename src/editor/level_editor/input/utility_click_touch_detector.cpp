#include "editor/level_editor/input/utility_click_touch_detector.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(UtilityClickTouchDetector) { ZAV_FIELDS(m_collider, m_camera); }

void UtilityClickTouchDetector::OnCreate() {
  if (!m_collider) m_collider = Get<Collider>();
  if (!m_collider) LogError("UtilityClickTouchDetector: could not find a collider!");
  if (!m_camera) m_camera = Camera::Main(world());
  if (!m_camera) LogError("UtilityClickTouchDetector: could not find a camera!");
  if (!m_collider || !m_camera) SetEnabled(false);
}

void UtilityClickTouchDetector::OnFrame() {
  if (!m_collider) {
    LogError("UtilityClickTouchDetector: Update: lost reference to collider!");
    return SetEnabled(false);
  }
  if (!m_camera) {
    LogError("UtilityClickTouchDetector: Update: lost reference to camera!");
    return SetEnabled(false);
  }
  const Input& input = Use<Input>();
  if (input.Pressed(MouseButton::kLeft)) {
    m_isMouseDown = true;
    Press(input.mouse_position());
  }
  if (input.Released(MouseButton::kLeft)) {
    m_isMouseDown = false;
    Release(input.mouse_position());
  }
  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::kBegan) Press(touch.position);
    if (touch.phase == TouchPhase::kEnded) Release(touch.position);
  }
}

void UtilityClickTouchDetector::Press(Vec2 p_screen) { m_isHeldDown = IsOver(p_screen); }

void UtilityClickTouchDetector::Release(Vec2 p_screen) {
  const bool click = m_isHeldDown && IsOver(p_screen);
  m_isHeldDown = false;
  if (click && m_onClick) m_onClick();
}

// Only the nearest of the colliders on its layer counts: the ray through a face of a box goes on through the
// face behind it, and a button seen behind a preview of its ring is not what was clicked.
bool UtilityClickTouchDetector::IsOver(Vec2 p_screen) const {
  if (!m_collider || !m_camera || !m_collider->enabled()) return false;
  const std::optional<RayHit> hit =
      Use<Physics>().Raycast(m_camera->ScreenToRay(p_screen),
                             {.layers = LayerMask::Only(m_collider->object().layer()), .triggers = true});
  return hit && hit->collider == m_collider;
}

}  // namespace zav
