/*
 * Shows a picture on a unit card, which the matrix stretches to the sprite's size. Collect leaves
 * out sprites that are out of sight or too far away, then refills the sprite's own material from
 * its fields, so changes to them show without further notice.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/quads.h"
#include "platform/render/view.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(SpriteRenderer) {
  ZAV_FIELDS(picture, color, size, blend, face_camera, sort_order, max_distance);
}

Bounds SpriteRenderer::WorldBounds() const {
  // A sprite that turns to the camera may reach half its diagonal in any direction: 2.5 for a size
  // of 3 x 4.
  const Vec3 reach = face_camera ? Vec3(Length(size) / 2) : Vec3(size / 2.0f, 0);
  return Bounds{-reach, reach}.Transformed(object().matrix());
}

void SpriteRenderer::Collect(View& view) {
  const Bounds bounds = WorldBounds();
  if (!view.lens.Sees(bounds) || (max_distance > 0 && view.lens.DistanceTo(bounds) > max_distance)) return;
  // Made once and kept; a mesh that is already set is used instead.
  if (!mesh) {
    MeshData card;
    AddCard(card, Vec3(0), kRight / 2.0f, kUp / 2.0f);
    mesh = MakeAsset<Mesh>(std::move(card));
  }
  look_->Edit() = {.shader = Shader::kUnlit,
                   .blend = blend,
                   .color = color,
                   .picture = picture,
                   .repeat = false,
                   .two_sided = true};
  const Quat rotation = face_camera ? view.lens.settings().rotation : object().rotation();
  view.items.push_back({.mesh = mesh,
                        .material = look_,
                        .bounds = bounds,
                        .matrix = Compose(object().position(), rotation, object().scale() * Vec3(size, 1)),
                        .sort_order = sort_order});
}

}  // namespace zav
