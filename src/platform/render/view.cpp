#include "platform/render/view.h"

#include <algorithm>

namespace zav {

void View::CastShadows(float distance, bool fast_device) {
  if (distance <= 0) return;
  constexpr float kDepth = 120;  // How far toward and away from the sun the map reaches.
  const float radius = std::min(distance, fast_device ? 48.0f : 22.0f);
  const float texels = fast_device ? 2048 : 1024;
  const Quat rotation = Quat::Look(-sun.toward, std::abs(sun.toward.y) > 0.99f ? kForward : kUp);

  // The map moves in whole texels, or the shadows' edges would crawl.
  const float texel = 2 * radius / texels;
  const Vec3 middle = rotation.Inverse() * (lens.eye() + lens.forward() * (radius * 0.7f));
  const Vec3 position = rotation * (glm::floor(middle / texel) * texel);
  shadow_lens = Lens({position, rotation, Vec2(texels), true, radius, -kDepth, kDepth});
}

void View::AddEffect(const Asset<Mesh>& mesh, const Asset<Material>& material) {
  if (!material || !lens.Sees(mesh->bounds())) return;
  items.push_back({.mesh = mesh, .material = material, .bounds = mesh->bounds(), .receives_shadow = false});
}

void View::AddParts(DrawItem item, const List<Asset<Material>>& materials) {
  const auto is_outline = [](const DrawItem& drawn) {
    return drawn.material->surface().shader == Shader::kOutline;
  };
  const size_t first = items.size();
  const std::vector<size_t>& parts = item.mesh->part_sizes();
  for (item.part = 0; item.part < std::ssize(parts) && !materials.empty(); ++item.part) {
    item.material = materials[std::min(item.part, materials.Count() - 1)];
    if (item.material && parts[item.part] > 0) items.push_back(item);
  }
  // An outline after the last part's material goes round that last part.
  if (parts.empty()) return;
  for (int extra = static_cast<int>(parts.size()); extra < materials.Count(); ++extra) {
    item.part = static_cast<int>(parts.size()) - 1;
    item.material = materials[extra];
    if (item.material && is_outline(item)) items.push_back(item);
  }
  // What an outline goes round is drawn again over it: only the outline's rim is left to show.
  const size_t last = items.size();
  if (std::none_of(items.begin() + first, items.end(), is_outline)) return;
  for (size_t i = first; i < last; ++i) {
    if (is_outline(items[i]) || items[i].material->surface().blend != Blend::kOpaque) continue;
    DrawItem again = items[i];
    again.over_outline = true;
    again.casts_shadow = false;
    items.push_back(std::move(again));
  }
}

void View::Freeze() {
  for (DrawItem& item : items) item.material = MakeAsset<Material>(item.material->surface());
}

}  // namespace zav
