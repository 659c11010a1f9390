#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/scene/ref.h"

namespace zav {

class UtilityOnDestroyHandler;
class World;

// One undoable change.
class UR_ICommand {
 public:
  virtual ~UR_ICommand() = default;
  // What it keeps in memory, roughly.
  virtual int64_t GetStoredBytes() const = 0;
  virtual bool Execute() = 0;
  virtual bool Rollback() = 0;
  // Takes the next command into itself, if it can.
  virtual bool CombineWithNext(UR_ICommand& /*next*/) { return false; }
};

// Guards the executed state; a command made for a change already done starts executed.
class UR_CommandBase : public UR_ICommand {
 public:
  bool Execute() override;
  bool Rollback() override;

 protected:
  bool m_isExecuted = false;
};

// The editor's undo and redo lists, within a bound on the memory that they keep.
class UR_CommandMgr {
 public:
  static UR_CommandMgr& Instance();

  bool IsUndoable() const { return !m_undoCommands.empty(); }
  bool IsRedoable() const { return !m_redoCommands.empty(); }
  void SetStoredBytesLimit(int64_t limit);
  // With true, both lists empty when the active scene is unloaded: an object in it,
  // "UR_CommandMgrSceneDestroyHandler", resets them as it goes. With false, that object goes quietly.
  void SetIsDestroyedOnSceneLoad(World& world, bool p_isDestroyedOnSceneLoad);
  int64_t StoredBytes() const { return m_commandsStoredBytes; }

  void Execute(std::unique_ptr<UR_ICommand> p_cmd) { Add(std::move(p_cmd), false); }
  void Add(std::unique_ptr<UR_ICommand> p_cmd, bool p_isAlreadyExecuted);
  bool Undo();
  bool Redo();
  void Reset();

 private:
  void ClearRedo();
  void EnforceLimit();

  std::deque<std::unique_ptr<UR_ICommand>> m_undoCommands, m_redoCommands;
  int64_t m_commandsStoredBytesLimit = 134217728;
  int64_t m_commandsStoredBytes = 0;
  Ref<UtilityOnDestroyHandler> m_sceneDestroyHandler;
};

}  // namespace zav
