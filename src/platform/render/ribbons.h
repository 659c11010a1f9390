#pragma once

#include <deque>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace zav {

// A band through points. Its picture's u runs across it, and v along it, once for each `width` of length.
class Ribbon : public Drawable {
 public:
  Asset<Material> material;  // "Materials/Effects/Line", or any other that is unlit and blended.
  Color color;
  float width = 0.2f;
  bool flat = false;  // Lies level, as a tyre mark does, instead of facing the camera.

 protected:
  struct Knot {
    Vec3 position;
    float alpha = 1;
    bool joined = true;  // To the knot before it.
  };
  void Show(View& view, const std::vector<Knot>& knots);

 private:
  Asset<Mesh> mesh_ = MakeAsset<Mesh>();
};

class LineRenderer : public Ribbon {
 public:
  List<Vec3> points;
  bool world_space = true;  // Otherwise the points are in the object's space.
  bool loop = false;

  void Collect(View& view) override;
};

// Leaves a fading band behind its object.
class TrailRenderer : public Ribbon {
 public:
  bool emitting = true;
  float lifetime = 5;    // Seconds.
  float spacing = 0.7f;  // Distance between its points.

  void Clear() { marks_.clear(); }

  void OnLateFrame() override;
  void Collect(View& view) override;

 private:
  struct Mark {
    Vec3 position;
    double time = 0;
    bool joined = true;
  };

  std::deque<Mark> marks_;  // Oldest first.
  bool drawing_ = false;    // The newest mark is joined to the object.
};

}  // namespace zav
