#pragma once

#include <array>
#include <map>
#include <set>

#include "bake/maps/plants.h"
#include "bake/maps/site.h"
#include "platform/assets/terrain_file.h"

namespace zav::bake {

// The materials of a piece of scenery, in the order of Maps/Base.
enum Finish { kPlain, kSign, kMarking, kGlow, kWater, kFinishCount };

struct PropPlacing {
  Vec2 place;
  float yaw = 0;
  Color tint;
  int sign = 0;  // Rows further up in the picture of signs.
  Vec3 scale{1};
  float lift = 0;
  bool hug = false;  // Bends to the ground instead of standing level on it.
};

// Everything that stands on a map's ground.
class Scenery {
 public:
  using Piece = std::array<Shape, kFinishCount>;
  struct Kind {
    Plant plant;
    std::array<Shape, Plant::kLevels> levels;
  };

  // The level ground that the description's <Prop>s ask for.
  static std::vector<Area> Plots(const Markup& map, Resources& content);

  // Places the description's props, dresses its tracks and plants its trees.
  Scenery(const Site& site, Resources& content);

  void Place(const std::string& prop, const PropPlacing& placing);
  // Adds triangles that are already in the world's space.
  void Add(Finish finish, const Shape& shape);
  bool IsClear(Vec2 place) const;

  const Site& site;
  std::map<std::pair<int, int>, Piece> pieces;  // By square of the map.
  Shape collision;
  Shape foliage;  // The crowns of the trees that bikes can reach: cameras keep out of them.
  std::vector<Vec3> lamps;
  std::vector<Kind> kinds;
  std::vector<TreeInstance> trees;  // In the world's space.

 private:
  struct Prop {
    MeshData mesh;
    float clearing = 0;  // Nothing grows within this.
    Vec3 lamp;           // Where its light hangs, if it has one.
  };

  const Prop& Built(const std::string& name);
  void PlaceDescribed(const Markup& prop);
  void PlantWood(const Markup& wood);
  void AddWater(const Lake& lake);

  Resources& content_;
  std::map<std::string, Prop> props_;
  std::vector<std::pair<Vec2, float>> clearings_;
  std::set<std::pair<int, int>> planted_;
};

// Stakes, tape, bales, banners, kerbs, arches and onlookers: whatever the track's `dressing` lists.
void Dress(const Track& track, Scenery& scenery);

// A skin just above the terrain wherever it is tarmac, for wheels to tell it from soil.
Shape TarmacSkin(const Site& site);

}  // namespace zav::bake
