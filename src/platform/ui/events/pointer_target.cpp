#include "platform/ui/events/pointer_target.h"

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(PointerEvents) { ZAV_FIELDS(enter, exit, down, up, click, drag, select, held); }

void PointerEvents::OnPointerDown(const Pointer&) {
  held_ = true;
  down.Run();
}

void PointerEvents::OnPointerUp(const Pointer&) {
  if (std::exchange(held_, false)) up.Run();
}

// A button that vanishes under the finger must not stay held.
void PointerEvents::OnDeactivate() { OnPointerUp({}); }

}  // namespace zav
