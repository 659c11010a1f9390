#pragma once

#include "platform/render/mesh_renderer.h"

namespace zav {

// An unlit, see-through picture in the object's xy plane, the right way round when seen along its z.
class SpriteRenderer : public MeshRenderer {
 public:
  Asset<Picture> picture;
  Color color;
  Vec2 size{1};
  Blend blend = Blend::kAlpha;
  bool face_camera = false;

  Bounds WorldBounds() const override;
  void Collect(View& view) override;

 private:
  Asset<Material> look_ = MakeAsset<Material>();
};

}  // namespace zav
