// The editor camera: how the devices' drags and keys move and turn it, and the pivot it turns about.
#include <cmath>

#include "editor/level_editor/gizmo/cpg_camera_perspective_gizmo.h"
#include "editor/level_editor/le_level_editor_main.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace zav {
namespace {

constexpr float kTurnPerScreen = 300;  // Degrees for a drag across the whole screen.
// The distance assumed when there is no camera or none of the probing rays hits anything.
constexpr float kFallbackDistance = 300;
// Limits for the zoom in MoveCamera. That zoom changes the size by a share of itself, so a size of
// 0 could never grow again.
constexpr float kSmallestOrtho = 5, kLargestOrtho = 1000;

// At least one pixel each way, so the divisions by it never divide by zero.
Vec2 ScreenSize(const Camera& camera) { return glm::max(camera.PixelRect().size(), Vec2(1)); }

// Up for a look-at: the world's, or upside down when the camera has turned over.
Vec3 WorldUpFor(const Object& eye) { return eye.up().y > 0 ? kUp : -kUp; }

}  // namespace

Ref<Camera> LE_LevelEditorMain::Cam() const { return Camera::Main(world()); }

// Moves the eye by a drag in pixels, whose z counts as going ahead. In perspective the pixels are
// scaled by the distance to the level, so that the ground roughly keeps up with the pointer: 10
// pixels on a screen 1000 wide, with the level 200 away, move the eye by 2.
void LE_LevelEditorMain::MoveCamera(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) {
  const Ref<Camera> camera = Cam();
  if (!IS_CAMERA_MOVEMENT || !camera) return;
  Object& eye = camera->object();
  const float width = ScreenSize(*camera).x;
  Vec3 move = eye.DirectionToWorld(p_toScreenCoords - p_fromScreenCoords);
  if (!camera->orthographic) {
    eye.SetPosition(eye.position() + move * EstimateDistanceToLevel(EEstimateDistanceMode::AVERAGE) / width);
    return;
  }
  // Flat: going ahead makes the view smaller instead.
  const float ahead = Dot(move, eye.forward());
  // The part along the view is taken out of the move and changes the size instead. With size 100,
  // width 1000 and 50 ahead, the size becomes 95.
  move -= ahead * eye.forward();
  const float size = camera->orthographic_size;
  camera->orthographic_size = std::clamp(size - ahead * size / width, kSmallestOrtho, kLargestOrtho);
  eye.SetPosition(eye.position() + move * camera->orthographic_size / width);
}

// Both turns go about the pivot, so the distance to it stays the same. A drag of 100 pixels to the
// right on a screen 1000 wide turns the eye by -30 degrees about its up axis.
void LE_LevelEditorMain::RotateCameraAroundPivot(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) {
  const Ref<Camera> camera = Cam();
  if (!IS_CAMERA_MOVEMENT || !camera) return;
  Object& eye = camera->object();
  const Vec2 screen = ScreenSize(*camera);
  eye.RotateAround(m_camPivot, eye.right(),
                   (p_toScreenCoords.y - p_fromScreenCoords.y) / screen.y * kTurnPerScreen);
  eye.RotateAround(m_camPivot, eye.up(),
                   (p_toScreenCoords.x - p_fromScreenCoords.x) / screen.x * -kTurnPerScreen);
  // Takes out the roll that the two turns add up. The up vector is chosen after them, so a camera
  // that has gone over the top stays upside down and does not flip back.
  eye.LookAt(m_camPivot, WorldUpFor(eye));
}

// The world point under one screen point comes to lie under the other.
void LE_LevelEditorMain::RotateCamera(Vec3 p_fromScreenCoords, Vec3 p_toScreenCoords) {
  const Ref<Camera> camera = Cam();
  if (!IS_CAMERA_MOVEMENT || !camera) return;
  Object& eye = camera->object();
  const Ray from = camera->ScreenToRay(Vec2(p_fromScreenCoords));
  const Ray to = camera->ScreenToRay(Vec2(p_toScreenCoords));
  Vec3 a = from.direction, b = to.direction;
  // In a flat view the rays are parallel and their directions would show no angle, so points 100
  // along each ray are taken as seen from the eye.
  if (camera->orthographic) {
    a = from.At(100) - eye.position();
    b = to.At(100) - eye.position();
  }
  if (glm::length(a) == 0 || glm::length(b) == 0) return;
  a = glm::normalize(a);
  b = glm::normalize(b);
  // Rounding can push the dot product just past 1, where acos would give no number.
  const float angle = Degrees(std::acos(std::clamp(Dot(a, b), -1.0f, 1.0f)));
  Vec3 axis = Cross(a, b);
  axis = glm::length(axis) < 0.00001f ? Vec3(0) : glm::normalize(axis);
  // Looking nearly straight up or down, the turn leans towards a plain nod about the camera's right.
  const float steep = std::abs(eye.forward().y);
  if (steep > 0.9f) {
    // At a steepness of 0.9 s is 1, so the blend starts without a jump. At 0.95 it is 0.25: a
    // quarter of the free axis and three quarters of its part along the camera's right.
    const float s = std::pow((1 - steep) / 0.1f, 2.0f);
    axis = s * axis + (1 - s) * (Dot(axis, eye.right()) * eye.right());
  }
  // Covers both a drag too small to give an axis and a blend that leaves nothing.
  if (axis == Vec3(0)) return;
  // The angle is negative because the camera must turn against the drag for the picture to follow
  // it.
  eye.SetRotation(Normalized(Quat::AngleAxis(-angle, glm::normalize(axis)) * eye.rotation()));
  eye.LookAt(eye.position() + eye.forward(), WorldUpFor(eye));
}

// Casts rays through the four quarter points of the view and leaves out those that miss. The
// average is the distance to the middle of the hit points, not the mean of their distances.
float LE_LevelEditorMain::EstimateDistanceToLevel(EEstimateDistanceMode p_mode) const {
  const Ref<Camera> camera = Cam();
  if (!camera) return kFallbackDistance;
  const Rect view = camera->PixelRect();
  const Vec3 eye = camera->object().position();
  Vec3 sum{0};
  int hits = 0;
  float nearest = std::numeric_limits<float>::max();
  for (const Vec2 share : {Vec2(0.25f, 0.25f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f), Vec2(0.75f, 0.75f)}) {
    const Vec2 pixel = view.min() + share * view.size();
    const std::optional<RayHit> hit = Use<Physics>().Raycast(camera->ScreenToRay(pixel), {});
    if (!hit) continue;
    sum += hit->point;
    ++hits;
    nearest = std::min(nearest, glm::distance(eye, hit->point));
  }
  if (hits == 0) return kFallbackDistance;
  return p_mode == EEstimateDistanceMode::NEAREST ? nearest
                                                  : glm::distance(eye, sum / static_cast<float>(hits));
}

// The picture's middle moves to the middle of what the panels leave free.
void LE_LevelEditorMain::SetObliqueFocusProjectionMatrix(bool p_isObliqueProjectionEnabled) {
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  const Ref<Camera> camera = Cam();
  if (!gui || !gui->delegates.GetObliqueCameraPerspectiveRightPixelOffset || !camera) return;
  // Cleared first, so that switching off leaves the picture centred. Switched on, an offset of 400
  // pixels on a screen 1600 wide gives a shift of -0.25.
  camera->projection_shift = Vec2(0);
  if (p_isObliqueProjectionEnabled)
    camera->projection_shift.x =
        -gui->delegates.GetObliqueCameraPerspectiveRightPixelOffset() / ScreenSize(*camera).x;
}

// Keeps the pivot in front of the camera and close to its line of sight, after any move that did
// not take the pivot along.
void LE_LevelEditorMain::CheckPivot() {
  const Ref<Camera> camera = Cam();
  if (!camera) return;
  const Object& eye = camera->object();
  const Vec3 forward = eye.forward();
  float ahead = Dot(m_camPivot - eye.position(), forward);
  // A pivot 3 behind the camera has ahead at -3 and is pushed forward by 4.5, which puts it 1.5 in
  // front.
  if (ahead < 1) {
    m_camPivot += forward * (1.5f - ahead);
    ahead = 1.5f;
  }
  // With a forward of length 1, the cross product's length is the pivot's distance from the line
  // of sight. Beyond 1 the pivot is put on that line at the same depth.
  if (glm::length(Cross(m_camPivot - eye.position(), forward)) > 1)
    m_camPivot = eye.position() + forward * ahead;
}

// The pivot is taken over in either view, but the eye and the size are set here just for a flat
// view with a view cube. The eye then backs off by the cube's offset plus the distance, so that it
// stands well clear of the object.
void LE_LevelEditorMain::OnObjectFocused(Vec3 p_point, float p_distance) {
  m_camPivot = p_point;
  const Ref<Camera> camera = Cam();
  if (!camera || !camera->orthographic || !m_cameraPerspectiveGizmo) return;
  Object& eye = camera->object();
  eye.SetPosition(m_camPivot -
                  eye.forward() * std::abs(m_cameraPerspectiveGizmo->m_orthoOffset + p_distance));
  camera->orthographic_size = p_distance;
}

}  // namespace zav
