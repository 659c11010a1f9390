/*
 * Keeps done commands in one list and undone ones in another, newest at the back, and moves a
 * command across as it is rolled back or executed again. One byte count covers both lists, so a
 * change to a list or to a command's size must adjust it. A new command empties the redo list, and
 * going over the bound drops the oldest undo commands.
 */
#include "editor/level_editor/undo/ur_command_mgr.h"

#include "editor/level_editor/utility_on_destroy_handler.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace zav {

bool UR_CommandBase::Execute() {
  if (m_isExecuted) {
    LogError("UR_CommandBase: called 'Execute', but this command was already executed!");
    return false;
  }
  return m_isExecuted = true;
}

bool UR_CommandBase::Rollback() {
  if (!m_isExecuted) {
    LogError("UR_CommandBase: called 'Rollback', but this command was not yet rolled back!");
    return false;
  }
  m_isExecuted = false;
  return true;
}

UR_CommandMgr& UR_CommandMgr::Instance() {
  static UR_CommandMgr s_instance;
  return s_instance;
}

void UR_CommandMgr::SetStoredBytesLimit(int64_t limit) {
  m_commandsStoredBytesLimit = limit;
  EnforceLimit();
}

void UR_CommandMgr::SetIsDestroyedOnSceneLoad(World& world, bool p_isDestroyedOnSceneLoad) {
  if (p_isDestroyedOnSceneLoad && !m_sceneDestroyHandler) {
    Object& holder = world.Create("UR_CommandMgrSceneDestroyHandler");
    m_sceneDestroyHandler = holder.Add<UtilityOnDestroyHandler>();
    m_sceneDestroyHandler->m_onDestroy = [this] {
      // The handler goes with its object, so the reference is dropped here; a later call with true
      // can then make a new one.
      m_sceneDestroyHandler = nullptr;
      Reset();
    };
  } else if (!p_isDestroyedOnSceneLoad && m_sceneDestroyHandler) {
    Object& holder = m_sceneDestroyHandler->object();
    // Disarmed before its holder goes, so that destroying the holder does not reset the lists.
    m_sceneDestroyHandler->DestroyWithoutHandling();
    holder.Destroy();
    m_sceneDestroyHandler = nullptr;
  }
}

void UR_CommandMgr::Add(std::unique_ptr<UR_ICommand> p_cmd, bool p_isAlreadyExecuted) {
  if (!p_cmd) {
    LogError("UR_CommandMgr: Add: p_cmd is null!");
    return;
  }
  if (!p_isAlreadyExecuted) p_cmd->Execute();
  if (!m_undoCommands.empty()) {
    UR_ICommand& last = *m_undoCommands.back();
    // Measured before combining, since the command may grow by what it takes in: from 40 to 55
    // bytes adds 15 to the total.
    const int64_t before = last.GetStoredBytes();
    if (last.CombineWithNext(*p_cmd)) {
      ClearRedo();
      m_commandsStoredBytes += last.GetStoredBytes() - before;
      EnforceLimit();
      return;
    }
  }
  m_commandsStoredBytes += p_cmd->GetStoredBytes();
  m_undoCommands.push_back(std::move(p_cmd));
  // The redo bytes leave the count before the limit is enforced, or they could push out undo
  // commands that still fit.
  ClearRedo();
  EnforceLimit();
}

bool UR_CommandMgr::Undo() {
  if (m_undoCommands.empty()) return false;
  std::unique_ptr<UR_ICommand> command = std::move(m_undoCommands.back());
  m_undoCommands.pop_back();
  // Taken off before the rollback and added again after it, as a command's size may differ once it
  // is undone.
  m_commandsStoredBytes -= command->GetStoredBytes();
  command->Rollback();
  m_commandsStoredBytes += command->GetStoredBytes();
  m_redoCommands.push_back(std::move(command));
  return true;
}

bool UR_CommandMgr::Redo() {
  if (m_redoCommands.empty()) return false;
  std::unique_ptr<UR_ICommand> command = std::move(m_redoCommands.back());
  m_redoCommands.pop_back();
  m_commandsStoredBytes -= command->GetStoredBytes();
  command->Execute();
  m_commandsStoredBytes += command->GetStoredBytes();
  m_undoCommands.push_back(std::move(command));
  return true;
}

void UR_CommandMgr::Reset() {
  m_undoCommands.clear();
  m_redoCommands.clear();
  m_commandsStoredBytes = 0;
}

void UR_CommandMgr::ClearRedo() {
  for (const auto& command : m_redoCommands) m_commandsStoredBytes -= command->GetStoredBytes();
  m_redoCommands.clear();
}

void UR_CommandMgr::EnforceLimit() {
  // With a limit of 100 and commands of 60 and 50 bytes, the total of 110 drops the older 60 and
  // leaves 50. A single command above the limit is dropped too, leaving nothing to undo.
  while (m_commandsStoredBytes > m_commandsStoredBytesLimit && !m_undoCommands.empty()) {
    m_commandsStoredBytes -= m_undoCommands.front()->GetStoredBytes();
    m_undoCommands.pop_front();
  }
}

}  // namespace zav
