/*
 * Draws terrain as a quadtree of patches, each a grid of the same number of vertices, spaced wider
 * at each higher level. Collect drops patches whose ground has changed, then Visit goes down from
 * the top patch, skips what is out of sight and splits where the error or the cells would be too
 * large on the screen. Measured works out a patch's heights and error once, from its children if
 * it has them, and Build makes its mesh when a draw first needs it.
 */
#include "platform/terrain/patches.h"

#include "platform/render/quads.h"

namespace zav {
namespace {

constexpr int kCells = TerrainData::kBlockCells;
constexpr int kSide = kCells + 1;
// Light and patterns are worked out at vertices, so even flat ground has cells no larger than this many
// pixels for each pixel of error allowed.
constexpr float kWidestCell = 16;
constexpr float kGrainDistance = 110;  // The shader has faded the grain out by here.
constexpr int kViewsKept = 600;        // A mesh that so many views have not needed is freed.

// The vertex at a number of steps along the rim, counter-clockwise from the bottom left corner.
int RimVertex(int steps) {
  const int along = steps % kCells;
  switch (steps / kCells % 4) {
    case 0: return along;
    case 1: return along * kSide + kCells;
    case 2: return kCells * kSide + kCells - along;
    default: return (kCells - along) * kSide;
  }
}

// Hangs a strip of quads from the rim, to cover cracks where the neighbour is drawn at another
// level.
void AddSkirt(MeshData& mesh, float depth) {
  const uint32_t first = mesh.vertices.size();
  for (int i = 0; i < 4 * kCells; ++i) {
    Vertex below = mesh.vertices[RimVertex(i)];
    below.position.y -= depth;
    mesh.vertices.push_back(below);
    AddQuad(mesh, first + i, first + (i + 1) % (4 * kCells), RimVertex(i), RimVertex(i + 1));
  }
}

}  // namespace

TerrainPatches::TerrainPatches(const TerrainData& data, HeightAcross beyond)
    : data_(data), beyond_(std::move(beyond)), version_(data.version()) {
  for (int level = 0; Across(level) > 0; ++level) levels_.emplace_back(Across(level) * Across(level));
}

void TerrainPatches::Collect(View& view, const DrawItem& model, float pixel_error) {
  ForgetChanged();
  // The sweep runs once in 600 views, so an unused mesh goes 601 to 1200 views after it was last
  // drawn.
  if (++views_ % kViewsKept == 0) ForgetUnseen();
  Visit(view, model, pixel_error, {static_cast<int>(levels_.size()) - 1, 0, 0});
}

void TerrainPatches::ForgetChanged() {
  for (const SampleArea& block : data_.ChangedSince(version_)) {
    for (int level = 0; level < std::ssize(levels_); ++level) {
      // One patch on each level covers the block: column 5 on the finest level lies in columns 2,
      // 1 and 0 above it. Emptying a patch drops both its measurements and its mesh.
      At({level, block.x / kCells >> level, block.y / kCells >> level}) = {};
    }
  }
  version_ = data_.version();
}

void TerrainPatches::ForgetUnseen() {
  for (std::vector<Patch>& level : levels_) {
    for (Patch& patch : level) {
      if (views_ - patch.last_seen > kViewsKept) patch.mesh = nullptr;
    }
  }
}

TerrainPatches::Patch& TerrainPatches::Measured(const Place& place) {
  Patch& patch = At(place);
  if (patch.measured) return patch;
  patch = {.measured = true, .low = data_.size().y};
  if (place.level == 0) {
    for (int i = 0; i < kSide * kSide; ++i) {
      const float height = data_.Height(place.left() + i % kSide, place.bottom() + i / kSide);
      patch.low = std::min(patch.low, height);
      patch.high = std::max(patch.high, height);
    }
    return patch;
  }

  for (int index = 0; index < 4; ++index) {
    const Patch& child = Measured(place.Child(index));
    patch.low = std::min(patch.low, child.low);
    patch.high = std::max(patch.high, child.high);
    patch.error = std::max(patch.error, child.error);
  }
  // Each vertex that only the children have lies midway along one of this patch's edges or diagonals.
  const int half = place.step() / 2;
  for (int row = 0; row <= 2 * kCells; ++row) {
    for (int column = 0; column <= 2 * kCells; ++column) {
      const int x = place.left() + column * half, y = place.bottom() + row * half;
      // An odd column alone averages left and right, an odd row alone below and above, and both
      // odd the diagonal from bottom left to top right. With both even the offsets are 0, and so
      // is the error.
      const int dx = column % 2 * half, dy = row % 2 * half;
      const float drawn = (data_.Height(x - dx, y - dy) + data_.Height(x + dx, y + dy)) / 2;
      patch.error = std::max(patch.error, std::abs(drawn - data_.Height(x, y)));
    }
  }
  return patch;
}

void TerrainPatches::Visit(View& view, const DrawItem& model, float pixel_error, const Place& place) {
  Patch& patch = Measured(place);
  const Vec2 cell = data_.cell_size() * static_cast<float>(place.step());
  const Vec3 corner = Vec3(model.matrix[3]) + Vec3(place.x * cell.x, 0, place.y * cell.y) * float{kCells};
  const Bounds bounds{corner + kUp * patch.low, corner + Vec3(cell.x * kCells, patch.high, cell.y * kCells)};
  if (!view.lens.Sees(bounds)) return;

  const float distance = view.lens.DistanceTo(bounds);
  const float allowed = view.lens.PixelSize(distance) * pixel_error;
  // If 0.1 is allowed, a patch splits when it is off by more than 0.1 or its cells are wider than
  // 1.6.
  if (place.level > 0 && (patch.error > allowed || cell.x > allowed * kWidestCell)) {
    for (int index = 0; index < 4; ++index) Visit(view, model, pixel_error, place.Child(index));
    return;
  }
  if (!patch.mesh) Build(place, patch);
  patch.last_seen = views_;
  DrawItem& item = view.items.emplace_back(model);
  item.mesh = patch.mesh;
  item.bounds = bounds;
  item.close_up = distance < kGrainDistance;
  item.on_lane = patch.on_lane && item.close_up;
}

// Gives a height, not a slope; VertexAt takes differences of two. Past the border `beyond_` is
// asked, if there is one.
float TerrainPatches::Slope(int x, int y) const {
  const int last = data_.resolution() - 1;
  const bool inside = x >= 0 && y >= 0 && x <= last && y <= last;
  return inside || !beyond_ ? data_.Height(x, y) : beyond_(x, y);
}

Vertex TerrainPatches::VertexAt(int x, int y, int step) const {
  const Vec2 cell = data_.cell_size();
  const int reach = std::max(step / 2, 1);
  // The normal is left multiplied by 2 * reach until it is normalized: ground rising 1 per cell of
  // size 1 gives (-2, 2, 0) at a reach of 1.
  Vertex vertex{{x * cell.x, data_.Height(x, y), y * cell.y},
                Normalized(Vec3((Slope(x - reach, y) - Slope(x + reach, y)) / cell.x, 2 * reach,
                                (Slope(x, y - reach) - Slope(x, y + reach)) / cell.y))};
  // The normal's length is how much light gets there. Ruts are too shallow to show by their slopes alone.
  if (step <= 2) {
    // A vertex 0.02 below the mean of its neighbours starts to darken, and from 0.06 on the length
    // is 0.62.
    const float around =
        data_.Height(x - 1, y) + data_.Height(x + 1, y) + data_.Height(x, y - 1) + data_.Height(x, y + 1);
    vertex.normal *= 1 - 0.38f * SmoothStep(0.02f, 0.06f, around / 4 - vertex.position.y);
  }
  Vec4 shares;
  for (int layer = 0; layer < data_.layer_count(); ++layer) {
    shares[static_cast<int>(data_.layers()[layer].grain)] +=
        data_.WeightAt(vertex.position.x, vertex.position.z, layer);
  }
  // Alpha is kept for the lane's strength, and Build reads an alpha above 0 as a lane.
  vertex.color = ToPixel({shares.x, shares.y, shares.z, 0});
  if (const std::vector<LaneSample>& lanes = data_.paint().lanes; !lanes.empty()) {
    const LaneSample& lane = lanes[y * data_.resolution() + x];
    vertex.uv = Vec2(lane.across, lane.along) / LaneSample::kUnit;
    vertex.color.a = lane.strength;
  }
  return vertex;
}

MeshData TerrainPatches::Make(const Place& place) const {
  MeshData mesh;
  for (int i = 0; i < kSide * kSide; ++i) {
    const int step = place.step();
    mesh.vertices.push_back(
        VertexAt(place.left() + i % kSide * step, place.bottom() + i / kSide * step, step));
  }
  AddGrid(mesh, 0, kSide, kSide);
  // Reads the measured error, which is why Visit calls Measured before Build.
  AddSkirt(mesh, At(place).error + data_.cell_size().x * place.step());
  return mesh;
}

void TerrainPatches::Build(const Place& place, Patch& patch) {
  MeshData mesh = Make(place);
  patch.on_lane = std::ranges::any_of(mesh.vertices, [](const Vertex& vertex) { return vertex.color.a > 0; });
  patch.mesh = MakeAsset<Mesh>(std::move(mesh));
  // Only the renderer reads it, and the ground under it stays as it was while the mesh lasts.
  patch.mesh->SetLastingSource([this, place] { return Make(place); });
}

}  // namespace zav
