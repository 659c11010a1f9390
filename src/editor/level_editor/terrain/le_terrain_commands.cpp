/*
 * Records one brush stroke and turns it into an undoable block of samples. LE_GenCmdTerrain copies
 * the whole grid when it is made, so it has to exist before the stroke changes anything; Touch
 * then grows a rectangle around the edits, and GetCmd cuts the old and new samples out of it.
 * LE_CmdChangeTerrainData writes one block back on undo and the other on redo, both through Apply.
 */
#include "editor/level_editor/terrain/le_terrain_commands.h"

#include <algorithm>

#include "editor/level_editor/le_event_interface.h"
#include "platform/log/log.h"

namespace zav {
namespace {

SampleBlock Read(const TerrainData& data, LE_CmdChangeTerrainData::Mode mode, const SampleArea& area) {
  return mode == LE_CmdChangeTerrainData::HEIGHTS_CMD ? data.GetHeights(area) : data.GetWeights(area);
}

int Side(const TerrainData& data, LE_CmdChangeTerrainData::Mode mode) {
  return mode == LE_CmdChangeTerrainData::HEIGHTS_CMD ? data.resolution() : data.weight_resolution();
}

}  // namespace

LE_CmdChangeTerrainData::LE_CmdChangeTerrainData(std::shared_ptr<LE_TerrainManager> p_terrainMgr, Mode mode,
                                                 int x_base, int y_base, SampleBlock before,
                                                 SampleBlock after)
    : m_terrainMgr(std::move(p_terrainMgr)),
      m_mode(mode),
      m_xBase(x_base),
      m_yBase(y_base),
      m_before(std::move(before)),
      m_after(std::move(after)) {
  // The stroke is already in the terrain when the command is made, so it starts out as executed.
  m_isExecuted = true;
}

// Each check comes before the write, so a refused block leaves the terrain as it was and raises no
// event.
bool LE_CmdChangeTerrainData::Apply(const SampleBlock& block) {
  const bool heights = m_mode == HEIGHTS_CMD;
  if (!m_terrainMgr || block.values.empty()) {
    if (heights) {
      LogError(
          "LE_CmdChangeTerrainHeight: Apply: could not execute, m_terrainMgr or m_heightsDelta are null!");
    } else {
      LogError(
          "LE_CmdChangeTerrainAlphamaps: Apply: could not execute, m_terrainMgr or m_alphamapsDelta are "
          "null!");
    }
    return false;
  }
  TerrainData& data = *m_terrainMgr->TerrainData();
  // The block must still lie inside the terrain where it was taken, not only fit its size.
  const int side = Side(data, m_mode);
  // A block that ends exactly at the edge passes: on a side of 65, base 57 with 8 columns is
  // accepted and base 58 is refused.
  if (m_xBase < 0 || m_yBase < 0 || m_xBase + block.columns > side || m_yBase + block.rows > side) {
    if (heights) {
      LogError(
          "LE_CmdChangeTerrainHeight: Apply: could not execute, terrain height map resolution was reduced in "
          "the meantime!");
    } else {
      LogError(
          "LE_CmdChangeTerrainAlphamaps: Apply: could not execute, terrain alpha map resolution was reduced "
          "in "
          "the meantime!");
    }
    return false;
  }
  if (!heights && block.layers > data.layer_count()) {
    LogError(
        "LE_CmdChangeTerrainAlphamaps: Apply: could not execute, terrain alpha map layers count was reduced "
        "in the meantime!");
    return false;
  }
  if (!heights && block.layers != data.layer_count()) {
    LogError(
        "LE_CmdChangeTerrainAlphamaps: Apply: could not execute, terrain alpha map layers count was changed "
        "in the meantime!");
    return false;
  }
  if (heights) {
    data.SetHeights(m_xBase, m_yBase, block);
  } else {
    data.SetWeights(m_xBase, m_yBase, block);
  }
  LE_EventInterface::OnChangeLevelData.Raise(
      m_terrainMgr.get(),
      {heights ? LE_ELevelDataChangeType::TERRAIN_HEIGHTS : LE_ELevelDataChangeType::TERRAIN_ALPHAMAPS});
  return true;
}

LE_GenCmdTerrain::LE_GenCmdTerrain(std::shared_ptr<LE_TerrainManager> p_terrainMgr,
                                   LE_CmdChangeTerrainData::Mode mode, int frame)
    : m_terrainMgr(std::move(p_terrainMgr)), m_cmdMode(mode), m_lastEditedFrame(frame) {
  const TerrainData& data = *m_terrainMgr->TerrainData();
  const int side = Side(data, mode);
  // Where the stroke will go is not known yet, so the whole grid is read: 66049 heights for a side
  // of 257.
  m_before = Read(data, mode, {0, 0, side, side});
}

// The maxima are one past the last sample, and a negative m_xBase marks a stroke that has touched
// nothing. Touching (10, 20) with 5 by 5 and then (12, 18) with 6 columns and 4 rows gives base
// (10, 18) and maxima (18, 25), so 8 columns and 7 rows. An empty area updates the frame but not
// the rectangle.
void LE_GenCmdTerrain::Touch(int x, int y, int columns, int rows, int frame) {
  m_lastEditedFrame = frame;
  if (columns <= 0 || rows <= 0) return;
  const bool first = m_xBase < 0;
  m_xBase = first ? x : std::min(m_xBase, x);
  m_yBase = first ? y : std::min(m_yBase, y);
  m_xMax = std::max(m_xMax, x + columns);
  m_yMax = std::max(m_yMax, y + rows);
}

std::unique_ptr<LE_CmdChangeTerrainData> LE_GenCmdTerrain::GetCmd() const {
  if (m_xBase < 0 || m_yBase < 0 || m_xMax < 0 || m_yMax < 0) return nullptr;
  const TerrainData& data = *m_terrainMgr->TerrainData();
  const SampleArea area{m_xBase, m_yBase, m_xMax - m_xBase, m_yMax - m_yBase};
  // Read at the time of the call, so the stroke's last change must already be in the terrain.
  SampleBlock after = Read(data, m_cmdMode, area);
  // The snapshot is counted from the corner of the grid and this block from the corner of the
  // rectangle, hence the bases added below.
  SampleBlock before(area.rows, area.columns, m_before.layers);
  for (int row = 0; row < area.rows; ++row) {
    for (int column = 0; column < area.columns; ++column) {
      for (int layer = 0; layer < before.layers; ++layer)
        before.At(row, column, layer) = m_before.At(m_yBase + row, m_xBase + column, layer);
    }
  }
  return std::make_unique<LE_CmdChangeTerrainData>(m_terrainMgr, m_cmdMode, m_xBase, m_yBase,
                                                   std::move(before), std::move(after));
}

}  // namespace zav
