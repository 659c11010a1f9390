#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace zav {

// Lays its material on the ground below its object, turned as the object is about the vertical.
class DecalProjector : public Drawable {
 public:
  Asset<Material> material;
  Vec3 size{1, 1, 10};  // Width, length, and how far down it reaches.

  void Collect(View& view) override;

 private:
  Asset<Mesh> mesh_ = MakeAsset<Mesh>();
};

// Describes a square picture to be thrown on the ground; a DecalProjector does the drawing.
class Projector : public Component {
 public:
  Asset<Material> material;
  float orthographic_size = 1;  // Half its side.
};

// A soft dark patch on the ground below its object, wherever the sun's own shadows do not reach.
class BlobShadow : public Drawable {
 public:
  Vec2 size{2.2f, 5.4f};  // Width and length.
  float strength = 0.6f;
  float reach = 30;  // It has faded away when the object is this high.

  void Collect(View& view) override;

 private:
  Asset<Mesh> mesh_ = MakeAsset<Mesh>();
  Asset<Material> material_;
};

}  // namespace zav
