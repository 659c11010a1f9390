#pragma once

#include "bake/maps/horizon.h"
#include "bake/maps/raster.h"
#include "bake/maps/scenery.h"

namespace zav::bake {

// A whole map as triangles under its sun: it gives the baked light, and pictures of the map.
class Diorama {
 public:
  Diorama(const Scenery& scenery, const Horizon& horizon);

  // 0..1, with a soft edge.
  float SunlightAt(Vec3 point, Vec3 normal) const;
  // 0..1 for each place: how much of the sky trees and buildings hide.
  Field Shelter() const;
  // For the map's tile; and from straight above, with the whole terrain filling the picture.
  Image Preview(const Image& ground, const Image& signs) const;
  Image Plan(const Image& ground, const Image& signs) const;

 private:
  Raster::Camera Overhead() const;
  Image Photograph(int width, int height, const Raster::Camera& camera, const Image& ground,
                   const Image& signs) const;

  const Site& site_;
  const Horizon& horizon_;
  Shape terrain_, things_, signs_;
  Quat sun_;
  Raster sun_map_;
};

}  // namespace zav::bake
