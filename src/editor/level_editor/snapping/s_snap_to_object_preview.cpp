/*
 * Ties a preview's click area to its apparent size: a share of the screen's height is turned into
 * a world length at the preview's depth, and the click sphere gets its radius from it. Init has to
 * run before OnCreate, which reads the callback, the materials and the ring flag stored there.
 * OnCreate also fixes the local middle that both the sphere and the ring are centred on, and
 * OnLateFrame then renews the radius and the ring's mesh for the camera's current view.
 */
#include "editor/level_editor/snapping/s_snap_to_object_preview.h"

#include <array>
#include <cmath>

#include "editor/level_editor/input/utility_click_touch_detector.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_ring.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace zav {
namespace {

constexpr float kLineShare = 0.08f;  // Of the ring's radius: how thick its line is.

}  // namespace

ZAV_COMPONENT(S_SnapToObjectPreview) { ZAV_FIELDS(m_isDrawUI, m_relativeScreenSize); }

void S_SnapToObjectPreview::Init(bool p_isDrawUI, float p_relativeScreenSize, std::function<void()> p_onClick,
                                 Asset<Material> p_uiMaterialLine, Asset<Material> p_uiMaterialFill) {
  m_isDrawUI = p_isDrawUI;
  m_relativeScreenSize = p_relativeScreenSize;
  m_onClick = std::move(p_onClick);
  m_uiMaterialLine = std::move(p_uiMaterialLine);
  m_uiMaterialFill = std::move(p_uiMaterialFill);
  if (m_isDrawUI && (!m_uiMaterialLine || !m_uiMaterialFill))
    LogError("S_SnapToObjectPreview: Init: IsDrawUI is set to 'true', but no UImaterial was passed!");
}

void S_SnapToObjectPreview::Click() const {
  if (m_onClick) m_onClick();
}

// The click area is a sphere about the middle of what it shows.
void S_SnapToObjectPreview::OnCreate() {
  // Averages the box centres in local space, each renderer counting once whatever its size. Empty
  // boxes are left out so that they can't pull the middle away.
  Vec3 sum{0};
  int count = 0;
  for (const Ref<MeshRenderer>& drawn : object().GetAllInChildren<MeshRenderer>()) {
    const Bounds box = drawn->WorldBounds();
    if (box.empty()) continue;
    sum += object().PointToLocal(box.center());
    ++count;
  }
  // With nothing drawn the middle falls back to the object's own origin, which also avoids a
  // division by zero.
  m_colliderCentre = count > 0 ? sum / static_cast<float>(count) : Vec3(0);
  SphereCollider& area = object().Add<SphereCollider>([&](SphereCollider& sphere) {
    sphere.center = m_colliderCentre;
    sphere.trigger = true;
  });
  if (m_onClick) {
    // The copy's own colliders are switched off, and only this sphere answers.
    object().Add<UtilityClickTouchDetector>([&](UtilityClickTouchDetector& detector) {
      detector.m_collider = area;
      detector.m_onClick = [this] { Click(); };
    });
  } else {
    LogError(
        "S_SnapToObjectPreview: Start: you have to call 'Init' before 'Start' and pass a valid p_onClick "
        "parameter!");
  }
  // Leaving here keeps m_ring unset, and that is what makes OnLateFrame skip the ring.
  if (!m_isDrawUI) return;
  Object& ring = world().Create("S_SnapToObjectPreview UI", object());
  ring.SetLayer(object().layer());
  m_uiMesh = MakeAsset<Mesh>();
  ring.Add<MeshRenderer>([&](MeshRenderer& drawn) {
    drawn.mesh = m_uiMesh;
    drawn.materials = {m_uiMaterialFill, m_uiMaterialLine};
    drawn.shadows = ShadowMode::kOff;
    drawn.receive_shadows = false;
  });
  m_ring = ring;
}

void S_SnapToObjectPreview::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main(world());
  if (!camera) return;
  // The world length of a fifth of the screen's height, to the left of it at its depth.
  const Vec3 seen = camera->WorldToScreen(object().position());
  const float height = camera->PixelRect().height;
  // Passing seen.z back keeps both points at the same depth. With a share of 0.2 and a view 1000
  // pixels high, the second point lies 200 pixels to the left.
  m_worldRadius =
      glm::distance(object().position(),
                    camera->ScreenToWorld(Vec3(Vec2(seen) - Vec2(m_relativeScreenSize * height, 0), seen.z)));
  const float scale = glm::length(object().scale());
  if (const Ref<SphereCollider> sphere = Get<SphereCollider>(); sphere && scale > 0)
    sphere->radius = m_worldRadius / scale;
  if (m_ring) UpdateRing(*camera);
}

// A ring a little behind the preview, seen face on.
void S_SnapToObjectPreview::UpdateRing(const Camera& camera) {
  const float c = glm::length(object().scale());
  const Vec3 centre = object().PointToWorld(m_colliderCentre);
  const Object& eye = camera.object();
  const Vec3 behind = Normalized(centre - eye.position());
  std::array<Vec3, kRingVertices> points;
  for (int k = 0; k < kRingVertices; ++k) {
    // Thirty vertices stand 12 degrees apart, starting at the camera's up axis.
    const float angle = Radians(360.0f / kRingVertices * k);
    const Vec3 across = eye.DirectionToWorld(Vec3(std::sin(angle), std::cos(angle), 0));
    // With c at 2 the ring's centre lies 2 units behind the middle, as seen from the eye, and its
    // radius is 3. The points go back to local space because the ring is a child of the preview.
    points[k] = object().PointToLocal(centre + c * behind + 1.5f * c * across);
  }
  // Measured between local points, so that the line's thickness is in the same space as the
  // vertices.
  const float radius = glm::distance(points[0], object().PointToLocal(centre + c * behind));
  m_uiMesh->SetData(RingOfLines(points, radius * kLineShare));
}

}  // namespace zav
