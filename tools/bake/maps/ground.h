#pragma once

#include "bake/maps/diorama.h"

namespace zav::bake {

// What covers a map's ground.
class GroundCover {
 public:
  GroundCover(const Site& site, const Diorama& diorama);

  TerrainFile Terrain(const Scenery& scenery) const;
  // From above.
  Image Colors() const;

 private:
  // The shares of meadow, soil, rock and tarmac.
  Vec4 SharesAt(Vec2 place, float fray) const;
  Color MeadowAt(Vec2 place, float fleck) const;
  Color SoilAt(Vec2 place, float fleck) const;

  const Site& site_;
  const Diorama& diorama_;
  Color meadow_, dry_, soil_, loose_, rock_, tarmac_, mud_;
  Grain meadow_grain_;
  Field patches_;  // Broad noise in about -1..1.
  Field shelter_;
  Field hollows_;  // Depth below the ground around.
};

// The pools of light under the street lamps.
Image LampLight(const Scenery& scenery);

}  // namespace zav::bake
