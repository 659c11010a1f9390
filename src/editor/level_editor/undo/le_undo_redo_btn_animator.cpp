/*
 * Compares on each frame whether there is something to undo or redo with the state last shown, and
 * acts only on a change: it plays a clip and sets whether the button can be pressed. OnCreate must
 * find the animator first, as OnFrame does nothing without it.
 */
#include "editor/level_editor/undo/le_undo_redo_btn_animator.h"

#include "editor/level_editor/le_level_editor_main.h"
#include "platform/animation/animator.h"
#include "platform/scene/describe.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(LE_UndoRedoBtnAnimator) { ZAV_FIELDS(m_type, m_isAvailable); }

void LE_UndoRedoBtnAnimator::OnCreate() {
  m_animation = Get<Animator>();
  if (!m_animation) {
    LogError("LE_UndoRedoBtnAnimator: missing Animation component!");
    SetEnabled(false);
  }
}

void LE_UndoRedoBtnAnimator::OnFrame() {
  const Ref<LE_LevelEditorMain> editor = LE_LevelEditorMain::Instance(world());
  if (!editor || !m_animation) return;
  const bool available = m_type == UNDO ? editor->IsUndoable() : editor->IsRedoable();
  if (available == m_isAvailable) return;
  // Remembering the state makes the clip start once per change rather than anew on each frame.
  m_isAvailable = available;
  m_animation->Play(available ? "UndoRedoRotatedFadeIn" : "UndoRedoRotatedFadeOut");
  // A faded button does nothing either.
  if (const Ref<Button> button = Get<Button>()) button->interactable = available;
}

}  // namespace zav
