#pragma once

#include <functional>
#include <optional>

#include "platform/render/view.h"
#include "platform/terrain/terrain_data.h"

namespace zav {

// A terrain as a tree of square meshes. Each has the same number of cells and covers four of the level
// below; a skirt round each hides the gaps between neighbours of different levels. Meshes are built when they
// are first seen, and again only after the data under them has changed.
class TerrainPatches {
 public:
  // In units, a height sample that may lie beyond the data's edges, for the slopes along them.
  using HeightAcross = std::function<float(int x, int y)>;

  explicit TerrainPatches(const TerrainData& data, HeightAcross beyond = {});

  // Adds an item like `model` for each patch that is seen. The model's matrix places the terrain.
  void Collect(View& view, const DrawItem& model, float pixel_error);

 private:
  struct Place {
    int level, x, y;

    int step() const { return 1 << level; }  // Samples from one vertex to the next.
    int left() const { return x * TerrainData::kBlockCells * step(); }
    int bottom() const { return y * TerrainData::kBlockCells * step(); }
    Place Child(int index) const { return {level - 1, x * 2 + index % 2, y * 2 + index / 2}; }
  };
  struct Patch {
    bool measured = false;
    float low = 0, high = 0;
    float error = 0;  // How far the data strays from this patch, at most.
    Asset<Mesh> mesh;
    bool on_lane = false;
    int last_seen = 0;
  };

  Patch& At(const Place& place) { return levels_[place.level][place.y * Across(place.level) + place.x]; }
  const Patch& At(const Place& place) const {
    return levels_[place.level][place.y * Across(place.level) + place.x];
  }
  int Across(int level) const { return (data_.resolution() - 1) / TerrainData::kBlockCells >> level; }
  void ForgetChanged();
  void ForgetUnseen();
  Patch& Measured(const Place& place);
  void Visit(View& view, const DrawItem& model, float pixel_error, const Place& place);
  float Slope(int x, int y) const;
  Vertex VertexAt(int x, int y, int step) const;
  MeshData Make(const Place& place) const;
  void Build(const Place& place, Patch& patch);

  const TerrainData& data_;
  HeightAcross beyond_;
  uint32_t version_ = 0;
  int views_ = 0;
  std::vector<std::vector<Patch>> levels_;  // The finest first.
};

}  // namespace zav
