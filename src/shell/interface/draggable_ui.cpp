/*
 * Dragging lasts from pointer down to pointer up; meanwhile the element's fade group, if it has
 * one, has its blocking switched off.
 */
#include "shell/interface/draggable_ui.h"

#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"

namespace zav {

ZAV_COMPONENT(DraggableUI) { ZAV_FIELDS(isDragging); }

void DraggableUI::SetDragging(bool dragging) {
  isDragging = dragging;
  if (const Ref<FadeGroup> group = Get<FadeGroup>()) group->blocks = !dragging;
}

void DraggableUI::OnDrag(const Pointer& pointer) {
  if (isDragging) rect().SetScreenPosition(pointer.position);
}

}  // namespace zav
