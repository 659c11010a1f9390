/*
 * Draws a terrain's data with its woods and grass, and answers for the height, extent and colour
 * of its ground. For each view, Collect first calls FollowData, which makes the patches, woods and
 * grass anew when `data` is no longer what they were built for, and refreshes the ground material.
 * Then the patches add their items, and after them the woods and grass if vegetation is wanted.
 * Edits inside the same data do not cause that rebuild.
 */
#include "platform/terrain/terrain.h"

#include <optional>

#include "platform/render/graphics_settings.h"
#include "platform/render/stage.h"
#include "platform/scene/describe.h"
#include "platform/terrain/patches.h"
#include "platform/terrain/vegetation.h"
#include "platform/terrain/vegetation_view.h"

namespace zav {

ZAV_COMPONENT(Terrain) {
  ZAV_FIELDS(data, material, pixel_error, lightmap, draw_vegetation, tree_kinds, tree_distance,
             far_tree_start, tree_fade_length, max_near_trees, distant_tree_start, grass_mesh, grass_material,
             grass_layer, detail_distance, detail_density);
}

ZAV_COMPONENT(VegetationView) { ZAV_FIELDS(render_distance, shadow_distance, shadows, reference); }

namespace {

VegetationLimits LimitsOf(const View& view, const GraphicsSettings& settings) {
  // Without a VegetationView the shadow distance stays 0, so the woods add no trees for shadows
  // alone.
  VegetationLimits limits{view.lens.eye(), 350, 0, settings.vegetation_budget};
  if (const Ref<VegetationView> wishes = view.camera ? view.camera->Get<VegetationView>() : nullptr) {
    if (wishes->reference) limits.eye = wishes->reference->object().position();
    limits.render_distance = wishes->render_distance;
    limits.shadow_distance = wishes->shadows ? wishes->shadow_distance : 0;
  }
  return limits;
}

}  // namespace

Ref<Terrain> Terrain::Under(World& world, Vec3 point) {
  return dynamic_cast<Terrain*>(world.Use<Stage>().GroundUnder(point));
}

// Here rather than in the header, where the classes behind the unique_ptrs are only declared and
// could not be deleted.
Terrain::Terrain() = default;
Terrain::~Terrain() = default;

float Terrain::SampleHeight(Vec3 position) const {
  const Vec3 corner = object().position();
  return corner.y + data->HeightAt(position.x - corner.x, position.z - corner.z);
}

bool Terrain::Covers(Vec3 position) const {
  const Vec3 local = position - object().position();
  return data && local.x >= 0 && local.z >= 0 && local.x <= data->size().x && local.z <= data->size().z;
}

Color Terrain::ColorAt(Vec3 position) const {
  const Vec3 local = position - object().position();
  return data->GroundAt(local.x, local.z);
}

void Terrain::SetNeighbors(const Neighbors& neighbors) {
  neighbors_ = neighbors;
  shown_ = nullptr;  // The edges are shaded anew.
}

// Neighbours share the samples on their common edge, so one step past it is one step inside the
// other: at resolution 33, x = -1 reads column 31 of the left one. Past a corner, left or right is
// asked first, and bottom or top only if that gave nothing.
float Terrain::HeightAcross(int x, int y) const {
  const int last = data->resolution() - 1;
  const auto from = [&](const Ref<Terrain>& other, int dx, int dy) -> std::optional<float> {
    if (!other || !other->data || other->data->resolution() != data->resolution()) return std::nullopt;
    // Turns units above the neighbour's corner into units above this one's.
    const float rise = other->object().position().y - object().position().y;
    return other->data->Height(x + dx, y + dy) + rise;
  };
  std::optional<float> height;
  if (x < 0) height = from(neighbors_.left, last, 0);
  if (x > last) height = from(neighbors_.right, -last, 0);
  if (y < 0 && !height) height = from(neighbors_.bottom, 0, last);
  if (y > last && !height) height = from(neighbors_.top, 0, -last);
  return height.value_or(data->Height(x, y));
}

void Terrain::OnActivate() {
  Drawable::OnActivate();
  Use<Stage>().grounds.push_back(this);
}

void Terrain::OnDeactivate() {
  Drawable::OnDeactivate();
  std::erase(Use<Stage>().grounds, this);
}

void Terrain::Collect(View& view) {
  if (!data) return;
  // Has to come first: the patches, woods and grass used below are null until it has run.
  FollowData();
  patches_->Collect(
      view,
      {.material = ground_material_, .matrix = Compose(object().position(), Quat()), .lightmap = lightmap},
      pixel_error);
  if (!draw_vegetation) return;
  const VegetationLimits limits = LimitsOf(view, Use<GraphicsSettings>());
  woods_->Collect(view, limits);
  grass_->Collect(view, limits);
}

void Terrain::FollowData() {
  if (shown_ != data) {
    shown_ = data;
    ground_material_ = MakeAsset<Material>();
    patches_ = std::make_unique<TerrainPatches>(*data, [this](int x, int y) { return HeightAcross(x, y); });
    woods_ = std::make_unique<Woods>(*this);
    grass_ = std::make_unique<Grass>(*this);
    data->GroundAt(0, 0);  // While the picture is being decoded for drawing anyway.
  }
  // The material's own tiling is that of the grain; the ground picture lies over the whole terrain once.
  Surface& surface = ground_material_->Edit();
  if (material) surface = material->surface();
  surface.shader = Shader::kTerrain;
  // Takes over the grain's tiling before it is replaced below by one over the size; a width of 500
  // gives 0.002.
  surface.bump_tiling = surface.tiling;
  surface.picture = data->ground();
  surface.tiling = 1.0f / Vec2(data->size().x, data->size().z);
  surface.repeat = false;
}

}  // namespace zav
