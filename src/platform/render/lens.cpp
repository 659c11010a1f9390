/*
 * Builds the matrix from world to clip space, derives from it the six planes that Sees tests boxes
 * against, and converts between world points and pixels. The conversions work from the settings
 * rather than the matrix, so a change to Projection has to be matched in PixelSize and Centre.
 */
#include "platform/render/lens.h"

#include <glm/matrix.hpp>

#include "platform/render/camera.h"

namespace zav {
namespace {

Mat4 Projection(const Lens::Settings& lens) {
  const float near = lens.near_clip, far = lens.far_clip;
  Mat4 m(0);
  m[1][1] = 1 / lens.half_height;
  m[0][0] = m[1][1] * lens.size.y / lens.size.x;
  if (lens.orthographic) {
    m[2][2] = 2 / (far - near);
    m[3][2] = -(far + near) / (far - near);
    m[3][3] = 1;
    m[3][0] = lens.shift.x;
    m[3][1] = lens.shift.y;
  } else {
    m[2][2] = (far + near) / (far - near);
    m[3][2] = -2 * far * near / (far - near);
    // Makes w the distance ahead, so depth runs from -1 at the near plane to 1 at the far one. The
    // shift is multiplied by z here to survive the division by w; the orthographic w is 1, so
    // there it is a plain offset.
    m[2][3] = 1;
    m[2][0] = lens.shift.x;
    m[2][1] = lens.shift.y;
  }
  return m;
}

float HalfHeight(const Camera& camera) {
  return camera.orthographic ? std::max(camera.orthographic_size, 1e-4f)
                             : std::tan(Radians(Clamp(camera.field_of_view, 1, 179) / 2));
}

}  // namespace

Lens::Lens(const Settings& settings)
    : settings_(settings),
      matrix_(Projection(settings) * AffineInverse(Compose(settings.position, settings.rotation))) {
  // A point is inside when -w <= x <= w, and likewise for y and z. At x = 1.2w, row 3 minus row 0
  // gives -0.2w: outside.
  const Mat4 rows = glm::transpose(matrix_);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

Lens::Lens(const Camera& camera, Vec2 size)
    : Lens(Settings{camera.object().position(), camera.object().rotation(), glm::max(size, Vec2(1)),
                    camera.orthographic, HalfHeight(camera), camera.near_clip, camera.far_clip,
                    camera.projection_shift}) {}

// Tests the corner farthest along each plane's normal, so a box is rejected only if it lies wholly
// behind one plane. Some boxes just outside the view's edges still pass.
bool Lens::Sees(const Bounds& bounds) const {
  const Vec3 center = bounds.center(), reach = bounds.size() * 0.5f;
  return !bounds.empty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
    return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
  });
}

Vec3 Lens::ToPixels(Vec3 point) const {
  const Vec3 local = settings_.rotation.Inverse() * (point - eye());
  // Keeps the division finite at the eye. In perspective, a point behind it comes out mirrored
  // about the centre, with a negative z to tell it by.
  const float pixel = PixelSize(std::abs(local.z) > 1e-6f ? local.z : 1e-6f);
  return Vec3(Centre() + Vec2(local) / pixel, local.z);
}

Vec3 Lens::ToWorld(Vec3 pixel) const {
  const Vec2 across = (Vec2(pixel) - Centre()) * PixelSize(pixel.z);
  return eye() + settings_.rotation * Vec3(across, pixel.z);
}

}  // namespace zav
