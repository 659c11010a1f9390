#pragma once

#include "platform/scene/component.h"

namespace zav {

// On the undo or the redo button: it looks usable exactly while there is something to undo or redo.
class LE_UndoRedoBtnAnimator : public Component {
 public:
  enum Type { UNDO, REDO };
  int m_type = UNDO;
  bool m_isAvailable = false;

  void OnFrame() override;
};

}  // namespace zav
