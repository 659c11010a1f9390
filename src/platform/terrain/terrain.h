#pragma once

#include <memory>

#include "platform/render/drawable.h"
#include "platform/render/ground.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/terrain/terrain_data.h"

namespace zav {

class Grass;
class TerrainPatches;
class Woods;

// Both lists go from near over far to distant; the last entry of each serves for the rest.
struct TreeKind {
  List<Asset<Mesh>> meshes;
  List<Asset<Material>> materials;
  ZAV_RECORD(meshes, materials)
};

// Draws terrain data with its trees and grass. Its object's position is the data's corner; it is neither
// turned nor scaled. `data` may be changed or swapped at any time.
class Terrain : public Drawable, public Ground {
 public:
  // The active terrain that has ground above or below a point.
  static Ref<Terrain> Under(World& world, Vec3 point);

  Terrain();
  ~Terrain() override;

  Asset<TerrainData> data;
  Asset<Material> material;  // With shader="terrain".
  float pixel_error = 4;     // How far the drawn ground may stray from the data, on the screen.
  int lightmap = -1;         // Index into the environment's lightmaps.

  bool draw_vegetation = true;
  List<TreeKind> tree_kinds;
  float tree_distance = 600;   // No trees beyond this.
  float far_tree_start = 50;   // From here on trees have their far mesh,
  float tree_fade_length = 5;  // give or take this, so that they do not all change in one line.
  int max_near_trees = 50;
  float distant_tree_start = 190;

  Asset<Mesh> grass_mesh;  // One tuft. It takes the colour of the ground.
  Asset<Material> grass_material;
  int grass_layer = 0;
  float detail_distance = 43;     // No grass beyond this.
  float detail_density = 0.015f;  // 0 for no grass; 0.015 is a meadow.

  // The terrains whose edges meet this one's: left along -x, top along +z, right along +x, bottom along -z;
  // unset where there is none. The drawn slopes run on across an edge into a neighbour of the same
  // resolution, so that the light does not break along the seam.
  struct Neighbors {
    Ref<Terrain> left, top, right, bottom;
  };
  void SetNeighbors(const Neighbors& neighbors);
  const Neighbors& neighbors() const { return neighbors_; }
  // A height sample in units above this terrain's corner; beyond an edge, that of the neighbour there when
  // it has the same resolution, else the nearest edge's.
  float HeightAcross(int x, int y) const;

  // The world height of the ground at a world position.
  float SampleHeight(Vec3 position) const override;
  bool Covers(Vec3 position) const override;
  Color ColorAt(Vec3 position) const override;

  void OnActivate() override;
  void OnDeactivate() override;
  void Collect(View& view) override;

 private:
  void FollowData();

  Neighbors neighbors_;
  Asset<TerrainData> shown_;  // What the next four were built for.
  Asset<Material> ground_material_;
  std::unique_ptr<TerrainPatches> patches_;
  std::unique_ptr<Woods> woods_;
  std::unique_ptr<Grass> grass_;
};

}  // namespace zav
