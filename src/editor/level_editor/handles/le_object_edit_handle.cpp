#include "editor/level_editor/handles/le_object_edit_handle.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(LE_ObjectEditHandleCollider) { ZAV_FIELDS(m_axis); }

ZAV_COMPONENT(LE_ObjectEditHandle) { ZAV_FIELDS(m_target, m_isTransforming, m_activeEditAxis, m_screenSize); }

void LE_ObjectEditHandle::OnLateFrame() {
  if (!m_target) {
    object().Destroy();
    return;
  }
  object().SetPosition(m_target->position());
  if (const Ref<Camera> camera = Camera::Main(world())) {
    const float distance = glm::distance(camera->object().position(), object().position());
    object().SetLocalScale(Vec3(std::max(distance * m_screenSize, 0.5f)));
  }
}

bool LE_ObjectEditHandle::BeginDrag(Vec2 screen) {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera || !m_target) return false;
  const std::optional<RayHit> hit =
      Use<Physics>().Raycast(camera->ScreenToRay(screen), {.layers = LayerMask::Only(kLayer)});
  if (!hit || !hit->collider) return false;
  const Ref<LE_ObjectEditHandleCollider> arrow = hit->collider->Get<LE_ObjectEditHandleCollider>();
  if (!arrow) return false;
  m_activeEditAxis = arrow->m_axis;
  m_isTransforming = true;
  m_lastCursorPos = screen;
  return true;
}

// The pointer's motion along the arrow as it is seen, turned into a distance in the world at the handle.
void LE_ObjectEditHandle::Drag(Vec2 screen) {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera || !m_target || !m_isTransforming) return;
  const Vec3 axis = glm::normalize(m_activeEditAxis);
  const Vec3 from = camera->WorldToScreen(object().position());
  const Vec3 to = camera->WorldToScreen(object().position() + axis);
  Vec2 along = Vec2(to) - Vec2(from);
  if (glm::length(along) < 1e-5f) return;
  along = glm::normalize(along);
  const float t = glm::dot(along, screen - m_lastCursorPos);
  m_lastCursorPos = screen;
  if (t == 0) return;
  const float foreshortening = 1 / (1 - std::min(std::pow(to.z - from.z, 4.0f), 0.8f));
  const Vec3 a = camera->ScreenToRay(Vec2(from)).direction;
  const Vec3 b = camera->ScreenToRay(Vec2(from) + along * t).direction;
  const float distance = glm::distance(camera->object().position(), object().position());
  const float delta = (t > 0 ? 1.0f : -1.0f) * glm::distance(a, b) * foreshortening * distance;
  m_target->SetPosition(m_target->position() + axis * delta);
}

}  // namespace zav
