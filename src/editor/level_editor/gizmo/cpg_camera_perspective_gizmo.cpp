/*
 * Shows a view cube over part of a target camera's picture and turns clicks on it into moves of
 * that camera. The cube has a layer and a camera of its own, and the target camera is told not to
 * draw that layer. Every late frame the cube's camera takes over the target's rotation and
 * projection, so the cube turns with the view. The reporters on its parts send their type to
 * ReportClick, which sets the target camera on an axis through the pivot or switches its
 * projection.
 */
#include "editor/level_editor/gizmo/cpg_camera_perspective_gizmo.h"

#include "editor/level_editor/input/utility_click_touch_detector.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"

namespace zav {
namespace {

constexpr float kEyeDistance = 5.2f;

// Goes through the whole tree, since a child left on another layer would be missing from the cube
// camera's picture.
void SetLayerBelow(Object& object, int layer) {
  object.SetLayer(layer);
  for (Object* child : object.children()) SetLayerBelow(*child, layer);
}

}  // namespace

ZAV_COMPONENT(CPG_CameraPerspectiveGizmo) {
  ZAV_FIELDS(m_relativeScreenPos, m_relativeScreenSize, m_layerToUse, m_pivot, m_minDistToPivot,
             m_orthoOffset, m_targetCamera, m_ownCamera);
  ZAV_ACTIONS(ReportClick, ToggleOrtho);
}

ZAV_COMPONENT(CPG_MouseReporter) { ZAV_FIELDS(m_parent, m_type); }

void CPG_MouseReporter::OnCreate() {
  // Climbs from the part itself to the nearest object with a gizmo. If there is none, the part
  // gets no click detector.
  for (Object* at = &object(); at && !m_parent; at = at->parent().get())
    m_parent = at->Get<CPG_CameraPerspectiveGizmo>();
  if (!m_parent) return;
  object().Add<UtilityClickTouchDetector>([this](UtilityClickTouchDetector& detector) {
    // Asks through OwnCamera rather than reading m_ownCamera, which may still be empty if this
    // part is created before the gizmo.
    detector.m_camera = m_parent->OwnCamera();
    detector.m_onClick = [this] {
      // Checked again at the click, as the gizmo may have gone since the detector was set up.
      if (m_parent) m_parent->ReportClick(m_type);
    };
  });
}

Ref<CPG_CameraPerspectiveGizmo> CPG_CameraPerspectiveGizmo::Create(World& world,
                                                                   const Ref<Camera>& p_targetCamera,
                                                                   int p_layerToUse) {
  if (!p_targetCamera) {
    LogError("CPG_CameraPerspectiveGizmo: Create: p_targetCamera is null!");
    return nullptr;
  }
  const Asset<Template> cube = world.resources().Find<Template>("Editor/ViewCube");
  if (!cube) {
    LogError("CPG_CameraPerspectiveGizmo: Create: prefab 'CPG_CameraPerspectiveGizmo' not found!");
    return nullptr;
  }
  // Camera and layer are handed over in the prepare step because the gizmo's OnCreate already uses
  // both for its layers and masks.
  Object& made = world.Instantiate(*cube, {.prepare = [&](Object& root) {
    if (const Ref<CPG_CameraPerspectiveGizmo> gizmo = root.Get<CPG_CameraPerspectiveGizmo>()) {
      gizmo->m_targetCamera = p_targetCamera;
      gizmo->m_layerToUse = p_layerToUse;
    }
  }});
  made.SetName("CPG_CameraPerspectiveGizmo(Clone)");
  return made.Get<CPG_CameraPerspectiveGizmo>();
}

Ref<Camera> CPG_CameraPerspectiveGizmo::OwnCamera() {
  if (!m_ownCamera) {
    // Hidden objects are searched too, so a camera that is switched off is still found. The first
    // one is kept for later calls.
    const List<Ref<Camera>> cameras = object().GetAllInChildren<Camera>(Search::kHiddenToo);
    if (!cameras.empty()) m_ownCamera = cameras.front();
  }
  return m_ownCamera;
}

void CPG_CameraPerspectiveGizmo::OnCreate() {
  SetLayerBelow(object(), m_layerToUse);
  if (!OwnCamera()) {
    LogError(
        "CPG_CameraPerspectiveGizmo: Start: CPG_CameraPerspectiveGizmo prefab seems to be broken it needs a "
        "camera in its children!");
    return;
  }
  if (!m_targetCamera) m_targetCamera = Camera::Main(world());
  if (!m_targetCamera) return;
  if (const Rect view = m_targetCamera->PixelRect(); view.width <= 1 || view.height <= 1) {
    LogError(
        "CPG_CameraPerspectiveGizmo: Start: could not find any camera with a non empty view rect! Will "
        "destroy self now!");
    object().Destroy();
    return;
  }
  // The two masks must stay opposites on this layer. Anything else in the scene that uses it would
  // vanish from the target camera and could show up in the cube's picture.
  m_targetCamera->mask = m_targetCamera->mask.Without(m_layerToUse);
  m_ownCamera->mask = LayerMask::Only(m_layerToUse);
}

// m_relativeScreenPos is the centre and m_relativeScreenSize a share of the height; dividing by
// the aspect makes the area square in pixels. On a 1600 x 800 view, position (0.9, 0.9) and size
// 0.2 give a width share of 0.1, so 160 x 160 pixels starting at (1360, 640).
Rect CPG_CameraPerspectiveGizmo::PixelRect() const {
  if (!m_targetCamera) return {};
  const Rect screen = m_targetCamera->PixelRect();
  const float aspect = screen.height > 0 ? screen.width / screen.height : 1;
  const float height = m_relativeScreenSize, width = height / aspect;
  return {screen.x + (m_relativeScreenPos.x - width / 2) * screen.width,
          screen.y + (m_relativeScreenPos.y - height / 2) * screen.height, width * screen.width,
          height * screen.height};
}

void CPG_CameraPerspectiveGizmo::OnLateFrame() {
  // Also ends a gizmo whose OnCreate stopped early for want of a camera.
  if (!m_targetCamera || !m_ownCamera) {
    LogWarning("CPG_CameraPerspectiveGizmo: Update: lost reference to camera ! Will destroy self now!");
    object().Destroy();
    return;
  }
  const Rect screen = m_targetCamera->PixelRect();
  const Rect mine = PixelRect();
  // A view without a real size would mean dividing by zero, so the last viewport is kept.
  if (screen.width > 1 && screen.height > 1) {
    m_ownCamera->viewport = {mine.x / screen.width, mine.y / screen.height, mine.width / screen.width,
                             mine.height / screen.height};
  }
  m_ownCamera->orthographic = m_targetCamera->orthographic;
  // A fixed size keeps the cube equally large however far the target camera is zoomed.
  m_ownCamera->orthographic_size = 1.2f;
  Object& eye = m_ownCamera->object();
  const Object& target = m_targetCamera->object();
  // Steps back from the cube along the target's line of sight, so the cube stays centred: a target
  // looking along (0, 0, 1) puts the eye 5.2 units behind it on z.
  eye.SetPose(object().position() - target.forward() * kEyeDistance, target.rotation());
}

void CPG_CameraPerspectiveGizmo::ReportClick(int type) {
  // The order must match the type values from X_POS to Z_NEG, since the difference to X_POS is the
  // index. Types outside that range are ignored.
  static constexpr Vec3 kAxes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  if (type == TOGGLE_ORTHO) return ToggleOrtho();
  if (type >= X_POS && type <= Z_NEG) ToogleAxis(kAxes[type - X_POS]);
}

void CPG_CameraPerspectiveGizmo::ToggleOrtho() {
  if (!m_targetCamera) return;
  Camera& camera = *m_targetCamera;
  Object& eye = camera.object();
  const bool to_ortho = !camera.orthographic;
  (to_ortho ? m_onBeforeSwitchToOrthographic : m_onBeforeSwitchToPerspective).Raise();
  // Distance does not change the size of things in an orthographic picture, so stepping back just
  // keeps near objects in front of the camera. Switching back steps forward by the same amount:
  // with an offset of 10, a distance of 20 becomes 30 and then 20 again.
  eye.SetPosition(eye.position() + eye.forward() * (to_ortho ? -m_orthoOffset : m_orthoOffset));
  camera.orthographic = to_ortho;
  (to_ortho ? m_onAfterSwitchToOrthographic : m_onAfterSwitchToPerspective).Raise();
}

void CPG_CameraPerspectiveGizmo::OnDestroy() {
  for (Event<>* event : {&m_onBeforeSwitchToOrthographic, &m_onAfterSwitchToOrthographic,
                         &m_onBeforeSwitchToPerspective, &m_onAfterSwitchToPerspective})
    event->Clear();
}

void CPG_CameraPerspectiveGizmo::ToogleAxis(Vec3 direction) {
  if (!m_targetCamera) return;
  Object& eye = m_targetCamera->object();
  float distance = glm::distance(eye.position(), m_pivot);
  if (distance == 0) distance = 1;
  // The camera keeps its distance unless it is too close. With a minimum of 5 and an offset of 10,
  // a camera 3 units away goes to 5 in perspective and to 15 in orthographic view.
  const float least = m_minDistToPivot + (m_targetCamera->orthographic ? m_orthoOffset : 0);
  eye.SetPosition(m_pivot + direction * std::max(least, distance));
  // Straight down or up, the world's forward is the picture's up.
  eye.LookAt(m_pivot, std::abs(direction.y) > 0.5f ? kForward : kUp);
}

}  // namespace zav
