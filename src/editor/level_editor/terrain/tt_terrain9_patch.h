#pragma once

#include <array>

#include "platform/scene/component.h"

namespace zav {

class Terrain;

// A terrain amid up to eight others in a 3 × 3 square, whose edges it links so that they meet without seams.
// Terrains linked as neighbours must share one resolution: while they do not, all nine are switched off for
// two frames.
class TT_Terrain9Patch : public Component {
 public:
  Ref<Terrain> Center;
  Ref<Terrain> XPositve;
  Ref<Terrain> XNegative;
  Ref<Terrain> ZPositve;
  Ref<Terrain> ZNegative;
  Ref<Terrain> XPositiveZPositve;
  Ref<Terrain> XNegativeZNegative;
  Ref<Terrain> XNegativeZPositve;
  Ref<Terrain> XPositiveZNegative;
  // Each terrain gets a copy of its data to change, when created or when starting.
  bool IsTerrainDataClonedOnAwake = false;
  bool IsTerrainDataClonedOnStart = false;

  // When three or more are present and their resolutions differ, warns and switches all nine off until the
  // end of the second frame after this one.
  void CheckNeighbours();
  // Gives each present terrain its side neighbours, or takes them away.
  void Link();
  void Unlink();
  // The nine by column (−x, 0, +x) and row (−z, 0, +z), the middle at (1, 1).
  std::array<Ref<Terrain>, 9> Grid() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void CloneData();

  int frames_off_ = 0;  // Late frames still to pass before they are switched on again.
};

}  // namespace zav
