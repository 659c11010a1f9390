#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

namespace zav {

// What a camera starts its picture with. "keep" draws over what the cameras before it left.
enum class Backdrop { kSky, kColor, kKeep };
constexpr std::string_view EnumNames(Backdrop) { return "sky color keep"; }

// Looks along its object's z. Every active camera is drawn, in `order`; a disabled one can still Render.
class Camera : public Component {
 public:
  // The first enabled camera on an active object tagged "MainCamera".
  static Ref<Camera> Main(World& world);

  float field_of_view = 60;  // Degrees from bottom to top.
  bool orthographic = false;
  float orthographic_size = 5;  // Half the height that it sees.
  float near_clip = 0.3f;
  float far_clip = 1500;
  Rect viewport{0, 0, 1, 1};  // Its share of the screen or the target.
  LayerMask mask;
  int order = 0;
  Backdrop backdrop = Backdrop::kSky;
  Color background = Color::Hex(0x16181c);  // Also shown where the scene has no sky.
  bool fog = true;
  bool anti_aliasing = false;
  Asset<Picture> target;  // Unset for the screen.
  // Moves the centre of the picture sideways and up, in halves of its width and height, as an off-centre
  // projection does; rays through the screen follow it.
  Vec2 projection_shift{0};

  // Pixels, from the bottom left of the screen or the target.
  Rect PixelRect() const;
  Ray ScreenToRay(Vec2 pixel) const;
  // z is the distance ahead of the camera; negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 pixel_and_distance) const;
  bool Sees(const Bounds& bounds) const;

  // Puts what it sees now into `target`. The drawing waits until somebody looks at the picture, and the
  // objects need not live that long.
  void Render();
  // Draws what it sees now at any size, and reads that back. Plain `background` where there is no window.
  Image Capture(int width, int height) const;

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace zav
