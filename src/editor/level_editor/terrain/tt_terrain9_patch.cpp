/*
 * Treats nine terrain slots as one 3 × 3 grid, walked through Grid() with empty slots skipped.
 * Data is copied first, at creation or on the first frame, so that the later steps see the copies.
 * The first frame then compares resolutions and links the edges; late frames count down a pause
 * that the comparison may have set, and destruction takes the links away.
 */
#include "editor/level_editor/terrain/tt_terrain9_patch.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/describe.h"
#include "platform/terrain/terrain.h"

namespace zav {

ZAV_COMPONENT(TT_Terrain9Patch) {
  ZAV_FIELDS(Center, XPositve, XNegative, ZPositve, ZNegative, XPositiveZPositve, XNegativeZNegative,
             XNegativeZPositve, XPositiveZNegative, IsTerrainDataClonedOnAwake, IsTerrainDataClonedOnStart);
}

// Row by row from −z to +z, and from −x to +x within a row. Link relies on this for its index row
// * 3 + column: ZPositve, at column 1 and row 2, is entry 7.
std::array<Ref<Terrain>, 9> TT_Terrain9Patch::Grid() const {
  return {XNegativeZNegative, ZNegative,         XPositiveZNegative, XNegative,        Center,
          XPositve,           XNegativeZPositve, ZPositve,           XPositiveZPositve};
}

void TT_Terrain9Patch::OnCreate() {
  if (IsTerrainDataClonedOnAwake && IsTerrainDataClonedOnStart) {
    LogWarning(
        "TT_Terrain9Patch: IsTerrainDataClonedOnAwake and IsTerrainDataClonedOnStart are set to true! "
        "Terrain "
        "data was cloned on awake...");
  }
  if (IsTerrainDataClonedOnAwake) CloneData();
}

void TT_Terrain9Patch::OnFirstFrame() {
  // With both flags set the copy was already made in OnCreate; a second would only copy the
  // copies.
  if (IsTerrainDataClonedOnStart && !IsTerrainDataClonedOnAwake) CloneData();
  CheckNeighbours();
  Link();
}

void TT_Terrain9Patch::OnDestroy() { Unlink(); }

void TT_Terrain9Patch::CloneData() {
  for (const Ref<Terrain>& terrain : Grid()) {
    if (terrain && terrain->data) terrain->data = terrain->data->Copy();
  }
}

void TT_Terrain9Patch::CheckNeighbours() {
  int present = 0, lowest = 0, highest = 0;
  for (const Ref<Terrain>& terrain : Grid()) {
    if (!terrain || !terrain->data) continue;
    const int resolution = terrain->data->resolution();
    lowest = present == 0 ? resolution : std::min(lowest, resolution);
    highest = std::max(highest, resolution);
    ++present;
  }
  if (present < 3 || lowest == highest) return;
  LogWarning(
      "TT_Terrain9Patch: the terrains have different heightmap resolutions ({} to {})! Linking them as "
      "neighbours would crash the engine, so they are switched off for two frames.",
      lowest, highest);
  for (const Ref<Terrain>& terrain : Grid()) {
    if (terrain) terrain->SetEnabled(false);
  }
  frames_off_ = 3;  // This frame's end, and those of the two after it.
}

void TT_Terrain9Patch::OnLateFrame() {
  // From 3 the count goes to 2, 1 and 0, so the terrains return on the third call; once at 0 it
  // stays there.
  if (frames_off_ == 0 || --frames_off_ > 0) return;
  for (const Ref<Terrain>& terrain : Grid()) {
    if (terrain) terrain->SetEnabled(true);
  }
}

void TT_Terrain9Patch::Link() {
  const std::array<Ref<Terrain>, 9> grid = Grid();
  const auto at = [&](int column, int row) -> Ref<Terrain> {
    const bool inside = column >= 0 && column < 3 && row >= 0 && row < 3;
    return inside ? grid[row * 3 + column] : nullptr;
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (const Ref<Terrain> terrain = at(column, row)) {
        // Rows grow toward +z, so the top neighbour is in the next row; beyond the rim `at` gives
        // null.
        terrain->SetNeighbors({.left = at(column - 1, row),
                               .top = at(column, row + 1),
                               .right = at(column + 1, row),
                               .bottom = at(column, row - 1)});
      }
    }
  }
}

void TT_Terrain9Patch::Unlink() {
  for (const Ref<Terrain>& terrain : Grid()) {
    if (terrain) terrain->SetNeighbors({});
  }
}

}  // namespace zav
