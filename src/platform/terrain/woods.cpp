/*
 * Sorts a terrain's trees once into a grid of squares, then picks and groups those that each view
 * needs. NearestFirst passes over whole squares, then single trees, and returns the rest by
 * distance. Collect puts them into groups by level of detail, shadow and fading, and adds one
 * instanced item for each kind and group that has any. The order by distance matters, because the
 * limit on near trees is used up from the front.
 */
#include "platform/terrain/vegetation.h"

namespace zav {
namespace {

constexpr int kSquaresAcross = 16;
constexpr float kSmallestShown = 9;  // Pixels high.
constexpr float kFadeReach = 3;      // Trees that come this near the eye dissolve there.

void Include(DrawItem& item, const Instance& instance, const Bounds& bounds) {
  item.instances.push_back(instance);
  item.bounds.Include(bounds.min);
  item.bounds.Include(bounds.max);
}

}  // namespace

Woods::Woods(const Terrain& terrain) : terrain_(terrain), squares_(kSquaresAcross * kSquaresAcross) {
  Random random;
  for (const TreeInstance& planted : terrain.data->trees()) {
    // The tree's bounds are taken from its kind's first mesh, so there has to be one.
    if (!terrain.tree_kinds.Has(planted.kind) || terrain.tree_kinds[planted.kind].meshes.empty()) continue;
    const Vec3 position = terrain.object().position() + planted.position * terrain.data->size();
    const Vec3 scale(planted.width_scale, planted.height_scale, planted.width_scale);
    const Mat4 matrix = Compose(position, Quat::Euler(0, planted.yaw, 0), scale);
    const Vec2 heading(std::sin(Radians(planted.yaw)), std::cos(Radians(planted.yaw)));
    const Tree tree{{position, scale.x, heading, scale.y, 1, ToPixel(planted.tint)},
                    terrain.tree_kinds[planted.kind].meshes[0]->bounds().Transformed(matrix),
                    planted.kind,
                    random.Value()};
    const auto index = [](float share) {
      // A share of 0.5 gives 8; a share of 1 would give 16, one too many. A tree beyond the edge
      // lands in an outer square, whose bounds grow to hold it.
      return ClampInt(FloorToInt(share * kSquaresAcross), 0, kSquaresAcross - 1);
    };
    Square& square = squares_[index(planted.position.z) * kSquaresAcross + index(planted.position.x)];
    square.trees.push_back(tree);
    square.bounds.Include(tree.bounds.min);
    square.bounds.Include(tree.bounds.max);
  }
}

// The pointers lead into squares_, so they hold only as long as these Woods.
std::vector<Woods::Sighting> Woods::NearestFirst(const View& view, const VegetationLimits& limits) const {
  const auto wanted = [&](const Bounds& bounds) {
    return view.lens.Sees(bounds) || (limits.shadow_distance > 0 && view.InShadowMap(bounds));
  };
  std::vector<Sighting> seen;
  for (const Square& square : squares_) {
    if (!wanted(square.bounds)) continue;
    for (const Tree& tree : square.trees) {
      const float distance = Distance(limits.eye, tree.instance.position);
      // The woods thin out a tree at a time, and keep two in five to the end.
      const float limit =
          tree.chance < 0.6f ? limits.render_distance * (1 + tree.chance) : terrain_.tree_distance;
      // At a render_distance of 350, a tree with chance 0.2 ends at 420, and one with 0.8 stands
      // as far as tree_distance.
      if (distance < std::min(limit, terrain_.tree_distance) && wanted(tree.bounds))
        seen.emplace_back(distance, &tree);
    }
  }
  std::ranges::sort(seen, {}, &Sighting::first);
  return seen;
}

void Woods::Collect(View& view, const VegetationLimits& limits) const {
  // The first three double as indices of mesh and material.
  enum Group { kNear, kFar, kDistant, kShadow, kFaded, kGroups };
  std::vector<std::array<DrawItem, kGroups>> kinds(terrain_.tree_kinds.size());
  int near_count = 0;
  for (const auto& [distance, tree] : NearestFirst(view, limits)) {
    auto& groups = kinds[tree->kind];
    // Comes before the test of sight, as a tree outside the picture may still throw its shadow
    // into it.
    if (distance < limits.shadow_distance && view.InShadowMap(tree->bounds)) {
      Include(groups[kShadow], tree->instance, tree->bounds);
    }
    if (!view.lens.Sees(tree->bounds) ||
        tree->bounds.size().y < view.lens.PixelSize(distance) * kSmallestShown)
      continue;
    // With a start of 50 and a fade length of 5, chance 0 changes at 45 and chance 1 at 55. Only
    // trees within that distance are counted, over all kinds together; those past the limit get a
    // farther mesh.
    const bool near =
        distance < terrain_.far_tree_start + terrain_.tree_fade_length * (2 * tree->chance - 1) &&
        near_count++ < terrain_.max_near_trees;
    const bool distant = distance > terrain_.distant_tree_start * (0.8f + 0.4f * tree->chance);
    const Vec3 eye = view.lens.eye();
    // Clamping the eye to the box gives the box's nearest point, or the eye itself when it is
    // inside, at distance 0.
    const bool faded =
        near && Distance(eye, glm::clamp(eye, tree->bounds.min, tree->bounds.max)) < kFadeReach;
    Include(groups[faded ? kFaded : near ? kNear : distant ? kDistant : kFar], tree->instance, tree->bounds);
  }

  for (int index = 0; index < terrain_.tree_kinds.Count(); ++index) {
    const TreeKind& kind = terrain_.tree_kinds[index];
    for (const Group group : {kNear, kFar, kDistant, kShadow, kFaded}) {
      DrawItem& item = kinds[index][group];
      if (item.instances.empty() || kind.materials.empty()) continue;
      const int level = group == kShadow || group == kFaded ? kNear : group;
      // A kind with two meshes shows its second for the distant level too.
      item.mesh = kind.meshes[std::min(level, kind.meshes.Count() - 1)];
      item.material = kind.materials[std::min(level, kind.materials.Count() - 1)];
      item.casts_shadow = group == kShadow;
      // A tree may be in the shadow group and in another, so the shadow item must not be drawn
      // itself.
      item.visible = !item.casts_shadow;
      item.receives_shadow = false;
      item.near_fade = group == kFaded;
      view.items.push_back(std::move(item));
    }
  }
}

}  // namespace zav
