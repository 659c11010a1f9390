#pragma once

#include <memory>

#include "editor/level_editor/terrain/le_terrain_manager.h"
#include "editor/level_editor/undo/ur_command_mgr.h"

namespace zav {

// One brush stroke on the heights or the weights: a block of samples as it was before and after. Weights
// are kept in bytes, so a difference added back would not give them back exactly.
class LE_CmdChangeTerrainData : public UR_CommandBase {
 public:
  enum Mode { HEIGHTS_CMD, ALPHAMAPS_CMD };
  LE_CmdChangeTerrainData(std::shared_ptr<LE_TerrainManager> p_terrainMgr, Mode mode, int x_base, int y_base,
                          SampleBlock before, SampleBlock after);

  int64_t GetStoredBytes() const override { return 8 * static_cast<int64_t>(m_after.values.size()) + 20; }
  bool Execute() override { return UR_CommandBase::Execute() && Apply(m_after); }
  bool Rollback() override { return UR_CommandBase::Rollback() && Apply(m_before); }

 private:
  bool Apply(const SampleBlock& block);

  std::shared_ptr<LE_TerrainManager> m_terrainMgr;
  Mode m_mode;
  int m_xBase, m_yBase;
  SampleBlock m_before, m_after;
};

// Follows one stroke of the brush, and gives the command that undoes it once the stroke has ended.
class LE_GenCmdTerrain {
 public:
  LE_GenCmdTerrain(std::shared_ptr<LE_TerrainManager> p_terrainMgr, LE_CmdChangeTerrainData::Mode mode,
                   int frame);

  LE_CmdChangeTerrainData::Mode mode() const { return m_cmdMode; }
  int LastEditedFrame() const { return m_lastEditedFrame; }
  // The samples of `area` are about to change.
  void Touch(int x, int y, int columns, int rows, int frame);
  // None when the stroke changed nothing.
  std::unique_ptr<LE_CmdChangeTerrainData> GetCmd() const;

 private:
  std::shared_ptr<LE_TerrainManager> m_terrainMgr;
  LE_CmdChangeTerrainData::Mode m_cmdMode;
  SampleBlock m_before;
  int m_xBase = -1, m_yBase = -1, m_xMax = -1, m_yMax = -1;
  int m_lastEditedFrame;
};

}  // namespace zav
