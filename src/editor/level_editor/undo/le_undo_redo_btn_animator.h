#pragma once

#include "platform/scene/component.h"

namespace zav {

class Animator;

// On the undo or the redo button: it fades in when there comes to be something to undo or redo, and out
// when there is no longer, by the clips "UndoRedoRotatedFadeIn" and "UndoRedoRotatedFadeOut" of the
// animator on its object. A button that starts without anything to do plays nothing.
class LE_UndoRedoBtnAnimator : public Component {
 public:
  enum Type { UNDO, REDO };
  int m_type = UNDO;
  bool m_isAvailable = false;

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<Animator> m_animation;
};

}  // namespace zav
