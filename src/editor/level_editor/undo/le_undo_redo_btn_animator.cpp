#include "editor/level_editor/undo/le_undo_redo_btn_animator.h"

#include "editor/level_editor/undo/ur_command_mgr.h"
#include "platform/scene/describe.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(LE_UndoRedoBtnAnimator) { ZAV_FIELDS(m_type, m_isAvailable); }

void LE_UndoRedoBtnAnimator::OnFrame() {
  const UR_CommandMgr& undo = UR_CommandMgr::Instance();
  const bool available = m_type == UNDO ? undo.IsUndoable() : undo.IsRedoable();
  if (available == m_isAvailable) return;
  m_isAvailable = available;
  if (const Ref<Button> button = Get<Button>()) button->interactable = available;
}

}  // namespace zav
