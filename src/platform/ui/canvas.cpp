/*
 * Ties a canvas's units to the pixels of the current screen, and registers each canvas with the Ui
 * while it is active.
 */
#include "platform/ui/canvas.h"

#include "platform/device/device.h"
#include "platform/scene/describe.h"
#include "platform/ui/ui.h"

namespace zav {

ZAV_COMPONENT(Canvas) { ZAV_FIELDS(order, reference, match); }
ZAV_COMPONENT(FadeGroup) { ZAV_FIELDS(alpha, interactable, blocks); }
ZAV_COMPONENT(PointerOnly) {}

float Canvas::Scale() const {
  const Vec2 ratio = glm::max(Use<Device>().screen_size, Vec2(1)) / reference;
  // At 1280x960 the ratios are 1 and 1.33; a negative match takes 1.
  return match < 0 ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Vec2 Canvas::Size() const { return Use<Device>().screen_size / Scale(); }

void Canvas::OnActivate() { Use<Ui>().Add(*this); }

void Canvas::OnDeactivate() { Use<Ui>().Remove(*this); }

}  // namespace zav
