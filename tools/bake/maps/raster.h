/*
 * Draws triangles into a grid of depths, seen by a flat camera or one with perspective. Draw
 * projects the vertices, walks the pixels that each triangle covers and keeps the nearest depth,
 * calling shade each time a pixel gets nearer. Depths stay from one Draw to the next, so shapes
 * drawn separately hide one another, and a pixel may be shaded several times, the last call being
 * the nearest. Afterwards Project and DepthAt tell whether a point lies behind what was drawn.
 */
#pragma once

#include "bake/kit/shape.h"

namespace zav::bake {

// A depth buffer with a camera: enough of a renderer for shadows and for pictures of a map.
class Raster {
 public:
  struct Camera {
    Vec3 position;
    Quat rotation;
    float half_height = 1;  // Of what is seen: one unit ahead, or everywhere if it is flat.
    bool flat = true;
  };
  // Farther than anything drawn, so the first triangle on a pixel wins.
  static constexpr float kNothing = 1e9f;

  Raster(int width, int height, const Camera& camera)
      : width_(width), height_(height), camera_(camera), depths_(width * height, kNothing) {}

  // Pixels, and the distance ahead.
  Vec3 Project(Vec3 point) const {
    const Vec3 local = camera_.rotation.Inverse() * (point - camera_.position);
    // Pixels per unit: a flat camera with 512 rows and a half height of 64 gives 4. With
    // perspective this shrinks with distance, so the point must lie ahead of the camera.
    const float scale = height_ / (2 * camera_.half_height * (camera_.flat ? 1 : local.z));
    return {width_ / 2.0f + local.x * scale, height_ / 2.0f + local.y * scale, local.z};
  }
  float DepthAt(float x, float y) const {
    // A point outside the picture reads the nearest pixel at the edge.
    return depths_[ClampInt(static_cast<int>(y), 0, height_ - 1) * width_ +
                   ClampInt(static_cast<int>(x), 0, width_ - 1)];
  }

  // Calls shade(pixel index, the triangle's three indices, their weights) wherever the shape is nearest so
  // far.
  template <class Shade>
  void Draw(const Shape& shape, Shade shade);
  void Draw(const Shape& shape) {
    Draw(shape, [](int, const uint32_t*, Vec3) {});
  }

 private:
  int width_, height_;
  Camera camera_;
  std::vector<float> depths_;
};

template <class Shade>
void Raster::Draw(const Shape& shape, Shade shade) {
  std::vector<Vec3> projected;
  projected.reserve(shape.vertices.size());
  for (const Vertex& vertex : shape.vertices) projected.push_back(Project(vertex.position));
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const uint32_t* corners = &shape.indices[i];
    const Vec3 a = projected[corners[0]], b = projected[corners[1]], c = projected[corners[2]];
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Only triangles with a negative area face the camera. Put this way round, the test also drops
    // empty ones and NaN. With perspective, a triangle that comes nearer than 1 is dropped whole,
    // not cut.
    if (!(area < 0) || (!camera_.flat && std::min({a.z, b.z, c.z}) < 1)) continue;
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c)), depths(a.z, b.z, c.z);
    // Adding one half picks the pixels whose centres lie inside: from 2.3 the first is 2, from 2.6
    // it is 3.
    const int left = Clamp(low.x + 0.5f, 0, width_), right = Clamp(high.x + 0.5f, 0, width_);
    const int bottom = Clamp(low.y + 0.5f, 0, height_), top = Clamp(high.y + 0.5f, 0, height_);
    for (int y = bottom; y < top; ++y) {
      for (int x = left; x < right; ++x) {
        const float dx = x + 0.5f - a.x, dy = y + 0.5f - a.y;
        const float to_b = (dx * (c.y - a.y) - (c.x - a.x) * dy) / area,
                    to_c = ((b.x - a.x) * dy - dx * (b.y - a.y)) / area;
        // The small margin keeps pixels on a shared edge from being missed by both triangles.
        if (to_b < -1e-4f || to_c < -1e-4f || to_b + to_c > 1.0001f) continue;
        Vec3 weights(1 - to_b - to_c, to_b, to_c);
        // Corrects for perspective. Halfway on screen between corners at depths 2 and 6 the
        // weights become 0.75 and 0.25, and the depth 3.
        if (!camera_.flat) weights = weights / depths / Dot(weights, 1.0f / depths);
        float& nearest = depths_[y * width_ + x];
        if (Dot(weights, depths) >= nearest) continue;
        nearest = Dot(weights, depths);
        shade(y * width_ + x, corners, weights);
      }
    }
  }
}

}  // namespace zav::bake
