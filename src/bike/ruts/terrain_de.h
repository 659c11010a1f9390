#pragma once

#include "platform/scene/component.h"

namespace zav {

class Picture;
class Ride;
class Terrain;
class TerrainData;
class Wheel;

// Beside a Terrain: presses the local bike's wheels into a copy of what is drawn, so that it leaves ruts but
// never rides in them. It can also give the collider a smoother copy.
class TerrainDe : public Component {
 public:
  bool Deform = false;
  bool follows_setting = false;  // The graphics settings decide Deform.
  Ref<Terrain> TerrainSelect;    // Unset for the one beside it.
  float deep =
      0;  // From a wheel's anchor down to its rut, as a share of the terrain's height; 0 for a usual rut.
  float deepMultiplier = 1;
  Vec2 offset;             // Cells.
  int myTextureLayer = 0;  // Ground that is all of this layer takes no ruts.

  bool smooth_Terrain = false;
  int Smooth_Steps = 2;
  Asset<Picture> SmoothTexture;  // Its alpha says where to smooth.

  Asset<TerrainData> TerrainDataDirt;  // The copy with the ruts.
  Asset<TerrainData> TerrainDataCol;   // The smoothed one.
  Ref<Object> Bike;
  float bikepower = 0;  // The rear wheel's slip.

  // Does nothing without `smooth_Terrain`.
  void SmoothTerrain();

  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  struct Press {
    const Wheel& wheel;
    float spring;   // The bike's SpringPosition for this wheel.
    float ceiling;  // Share of the terrain's height above which it leaves no rut.
    float depth;
  };
  void Dig(const Press& press, float base_depth);
};

}  // namespace zav
