#pragma once

#include <memory>
#include <vector>

#include "platform/assets/terrain_file.h"
#include "platform/render/picture.h"

namespace zav {

// A rectangle of samples: x counts columns (along the world's x), y counts rows (along its z).
struct SampleArea {
  int x = 0, y = 0, columns = 0, rows = 0;
};

// Heights in 0..1, or texture weights with one value for each layer.
struct SampleBlock {
  int rows = 0, columns = 0, layers = 1;
  std::vector<float> values;

  SampleBlock() = default;
  SampleBlock(int rows, int columns, int layers = 1, float fill = 0)
      : rows(rows),
        columns(columns),
        layers(layers),
        values(static_cast<size_t>(rows) * columns * layers, fill) {}
  float& At(int row, int column, int layer = 0) { return values[(row * columns + column) * layers + layer]; }
  float At(int row, int column, int layer = 0) const {
    return values[(row * columns + column) * layers + layer];
  }
};

// The shape and paint of a piece of ground; as a resource, a ".terrain" file. Its space has the origin at
// the corner of the first sample. Each cell is split along the diagonal from (x, y) to (x + 1, y + 1).
class TerrainData : public Resource {
 public:
  static constexpr int kBlockCells = 16;  // Changes are tracked in squares of this many cells.

  static Asset<TerrainData> Load(Resources& resources, const std::string& path);

  // Flat, and all of the first layer. `resolution` is a power of two plus one, from 17 to 2049.
  TerrainData(int resolution, Vec3 size, int weight_resolution = 16, std::vector<TerrainLayer> layers = {{}});
  explicit TerrainData(TerrainFile file);
  // Changing a copy leaves the original alone.
  Asset<TerrainData> Copy() const { return MakeAsset<TerrainData>(*this); }

  // Width, the height that a sample of 1 stands for, and length.
  Vec3 size() const { return size_; }
  // Height samples along each side.
  int resolution() const { return resolution_; }
  Vec2 cell_size() const { return Vec2(size_.x, size_.z) / static_cast<float>(resolution_ - 1); }
  // Row after row, each 0..1. They stay at this address for as long as the data lives.
  const std::vector<float>& heights() const { return heights_; }
  // One sample, in units; places off the map read as the nearest edge.
  float Height(int x, int y) const {
    return heights_[ClampInt(y, 0, resolution_ - 1) * resolution_ + ClampInt(x, 0, resolution_ - 1)] *
           size_.y;
  }
  // At a point of its own space, in units.
  float HeightAt(float x, float z) const;
  // What lies off the map reads as the nearest edge and is not written. Heights are clamped to 0..1.
  SampleBlock GetHeights(const SampleArea& area) const;
  void SetHeights(int x, int y, const SampleBlock& block);
  void SetHeight(int x, int y, float height) { SetHeights(x, y, SampleBlock(1, 1, 1, height)); }

  const std::vector<TerrainLayer>& layers() const { return paint_->layers; }
  int layer_count() const { return static_cast<int>(layers().size()); }
  // Weight samples along each side; each is the middle of its square.
  int weight_resolution() const { return paint_->weight_resolution; }
  float Weight(int x, int y, int layer) const;
  float WeightAt(float x, float z, int layer) const;
  SampleBlock GetWeights(const SampleArea& area) const;
  // Also gives the ground there the layers' plain colours.
  void SetWeights(int x, int y, const SampleBlock& block);

  // A new last layer, with no weight anywhere yet.
  void AddLayer(const TerrainLayer& layer);
  // The layer's weight goes to the others in their proportions, or to the first where they have none.
  // The last layer stays.
  void RemoveLayer(int index);

  const std::vector<TreeInstance>& trees() const { return paint_->trees; }
  const TerrainPaint& paint() const { return *paint_; }
  // The ground's colour from above, with the share of sunlight that reaches it as alpha.
  const Asset<Picture>& ground() const;
  // The same, roughly, at a point. It does not keep the whole picture in memory.
  Color GroundAt(float x, float z) const;

  // Moves on with every change. Whoever keeps something built from the data remembers it, and later asks
  // which blocks of height samples (each with its far edges) have been touched since.
  uint32_t version() const { return version_; }
  std::vector<SampleArea> ChangedSince(uint32_t version) const;

 private:
  void Touch(const SampleArea& samples);
  void Repaint(const SampleArea& weights) const;
  int blocks_across() const { return (resolution_ - 1) / kBlockCells; }

  Vec3 size_;
  int resolution_ = 0;
  std::vector<float> heights_;
  std::shared_ptr<TerrainPaint> paint_;          // Shared between copies until one of them is painted,
  mutable Asset<Picture> ground_;                // as is this.
  mutable std::shared_ptr<const Image> survey_;  // A small copy of the ground,
  mutable uint32_t survey_version_ = 0;          // as it was then.
  uint32_t version_ = 0;
  std::vector<uint32_t> block_versions_;
};

}  // namespace zav
