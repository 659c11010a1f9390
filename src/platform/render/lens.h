#pragma once

#include <array>

#include "platform/math/rotation.h"
#include "platform/math/shapes.h"

namespace zav {

class Camera;

// The geometry of one picture: where it is taken from, and what falls inside it.
class Lens {
 public:
  struct Settings {
    Vec3 position;
    Quat rotation;
    Vec2 size;  // Pixels.
    bool orthographic = false;
    float half_height = 1;  // Of what is seen: everywhere if orthographic, otherwise one unit ahead.
    float near_clip = 0.1f;
    float far_clip = 100;
    // Moves the centre of the picture off the eye's line, in halves of the picture's width and height: the
    // projection's off-centre entries. What is straight ahead is drawn, and picked, there.
    Vec2 shift{0};
  };

  explicit Lens(const Settings& settings);
  Lens(const Camera& camera, Vec2 size);

  const Settings& settings() const { return settings_; }
  Vec3 eye() const { return settings_.position; }
  Vec3 forward() const { return settings_.rotation * kForward; }
  // From the world to OpenGL's clip space.
  const Mat4& matrix() const { return matrix_; }

  bool Sees(const Bounds& bounds) const;
  // To the nearest point of a box; 0 inside it.
  float DistanceTo(const Bounds& bounds) const {
    return Distance(eye(), glm::clamp(eye(), bounds.min, bounds.max));
  }
  // The length that one pixel covers at a distance.
  float PixelSize(float distance) const { return HalfHeightAt(distance) * 2 / settings_.size.y; }
  // Between the world and pixels, with the distance ahead as z.
  Vec3 ToPixels(Vec3 point) const;
  Vec3 ToWorld(Vec3 pixel) const;

 private:
  // Where the eye's line meets the picture, in pixels.
  Vec2 Centre() const { return settings_.size * 0.5f * (Vec2(1) + settings_.shift); }
  float HalfHeightAt(float distance) const {
    return settings_.half_height * (settings_.orthographic ? 1 : distance);
  }

  Settings settings_;
  Mat4 matrix_;
  std::array<Vec4, 6> planes_;  // They face inward.
};

}  // namespace zav
