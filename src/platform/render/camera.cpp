/*
 * Answers questions about what a camera sees and has its view drawn into pictures. Each conversion
 * builds a fresh Lens from the current fields and the size of PixelRect, so an edited field counts
 * at the next call. Being active only puts the camera in the stage's list, which Main searches;
 * Render and Capture hand the camera to the stage themselves and work without that.
 */
#include "platform/render/camera.h"

#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/render/stage.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(Camera) {
  ZAV_FIELDS(field_of_view, orthographic, orthographic_size, near_clip, far_clip, viewport, mask, order,
             backdrop, background, fog, anti_aliasing, target, projection_shift);
}

ZAV_COMPONENT(PostEffects) {
  ZAV_FIELDS(bloom, lens_dirt, exposure, contrast, saturation, temperature, tint, lookup, lookup_contribution,
             focus_blur, focus_distance);
}

Ref<Camera> Camera::Main(World& world) {
  for (Camera* camera : world.Use<Stage>().cameras) {
    if (camera->object().tag() == "MainCamera") return camera;
  }
  return nullptr;
}

Rect Camera::PixelRect() const {
  // A viewport of {0.5, 0, 0.5, 1} on a screen of 1920 x 1080 gives {960, 0, 960, 1080}.
  const Vec2 whole = target ? target->size() : Use<Device>().screen_size;
  return {viewport.x * whole.x, viewport.y * whole.y, viewport.width * whole.x, viewport.height * whole.y};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
  // The ray starts on the near plane, not at the eye. Taking its direction from a second point 100
  // units deeper suits both projections.
  const Vec3 origin = ScreenToWorld(Vec3(pixel, near_clip));
  return {origin, Normalized(ScreenToWorld(Vec3(pixel, near_clip + 100)) - origin)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Rect rect = PixelRect();
  // The lens counts pixels from the corner of its own rectangle, so the corner is added here and
  // taken off again in ScreenToWorld. The distance in z stays as it is.
  return Lens(*this, rect.size()).ToPixels(point) + Vec3(rect.min(), 0);
}

Vec3 Camera::ScreenToWorld(Vec3 pixel_and_distance) const {
  const Rect rect = PixelRect();
  return Lens(*this, rect.size()).ToWorld(pixel_and_distance - Vec3(rect.min(), 0));
}

bool Camera::Sees(const Bounds& bounds) const { return Lens(*this, PixelRect().size()).Sees(bounds); }

void Camera::Render() {
  if (!target) return;
  View view = Use<Stage>().Observe(*this, target->size());
  // This must come before the lambda copies the view, since the drawing may run after the objects
  // have changed or gone.
  view.Freeze();
  target->SetSource(target->width(), target->height(), Use<Renderer>().PaintLater([view] { return view; }));
}

Image Camera::Capture(int width, int height) const {
  View view = Use<Stage>().Observe(*this, Vec2(width, height));
  return Use<Renderer>().Paint(view);
}

void Camera::OnActivate() {
  Use<Stage>().cameras.push_back(this);
  Use<Renderer>();  // It keeps the targets fresh.
}

void Camera::OnDeactivate() { std::erase(Use<Stage>().cameras, this); }

}  // namespace zav
