#pragma once

#include <map>

#include "platform/render/view.h"
#include "platform/terrain/terrain.h"

namespace zav {

// What a camera wants of trees and grass.
struct VegetationLimits {
  Vec3 eye;  // Distances are measured from here.
  float render_distance = 0;
  float shadow_distance = 0;
  int budget = 0;  // Squares of grass to keep.
};

// A terrain's trees, sorted into squares so that most are passed over at once.
class Woods {
 public:
  explicit Woods(const Terrain& terrain);
  void Collect(View& view, const VegetationLimits& limits) const;

 private:
  struct Tree {
    Instance instance;
    Bounds bounds;
    int kind = 0;
    float chance = 0;  // 0..1, its own for good.
  };
  struct Square {
    Bounds bounds;
    std::vector<Tree> trees;
  };
  using Sighting = std::pair<float, const Tree*>;  // With its distance.

  std::vector<Sighting> NearestFirst(const View& view, const VegetationLimits& limits) const;

  const Terrain& terrain_;
  std::vector<Square> squares_;
};

// Tufts on a terrain's grass layer, sown square by square as cameras come near.
class Grass {
 public:
  explicit Grass(const Terrain& terrain) : terrain_(terrain) {}
  void Collect(View& view, const VegetationLimits& limits);

 private:
  struct Square {
    Bounds bounds;
    std::vector<Instance> tufts;
    int last_seen = 0;
  };

  Square Sow(int column, int row) const;
  void ForgetStale(int budget);

  const Terrain& terrain_;
  std::map<std::pair<int, int>, Square> squares_;
  float density_ = 0;     // That the squares were sown with,
  uint32_t version_ = 0;  // and on which data.
  int views_ = 0;
};

}  // namespace zav
