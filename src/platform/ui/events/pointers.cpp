/*
 * Turns a frame's mouse and touch input into calls on pointer targets. Update takes the mouse and
 * then each touch through Begin, Move and End, which share one list of presses, keyed by pointer
 * id. HitAt finds what lies under a point, looking at the surveyed interface first and at
 * colliders in the world only if nothing there catches it. Drags and wheel turns climb from the
 * surface that was hit until a target takes them.
 */
#include "platform/ui/events/pointers.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/widget.h"

namespace zav {
namespace {

constexpr float kDragPixels = 8;

// The nearest object, from `object` upward, with a target that answers yes.
Ref<Object> Bubble(Ref<Object> object, const std::function<bool(PointerTarget&)>& ask) {
  for (; object; object = object->parent()) {
    bool taken = false;
    // After the first yes, the object's other targets are not asked. If nobody up to the root
    // takes it, the result is null.
    TellTargets(object, [&](PointerTarget& target) { taken = taken || ask(target); });
    if (taken) break;
  }
  return object;
}

}  // namespace

void TellTargets(const Ref<Object>& object, const std::function<void(PointerTarget&)>& call) {
  if (!object) return;
  for (const Ref<PointerTarget>& target : object->GetAll<PointerTarget>()) {
    // Checked when its turn comes, since the call to an earlier target may have disabled this one.
    if (target && target->enabled()) target->world().Guard(*target, [&] { call(*target); });
  }
}

bool Pointers::Update(const Input& input) {
  const Vec2 mouse = input.mouse_position();
  const bool moved = input.mouse_delta() != Vec2(0);
  const bool pressed = input.Pressed(MouseButton::kLeft);
  // A resting mouse keeps its hover, even if the interface shifts beneath it.
  if (moved || pressed) Hover(HitAt(mouse).target);
  // A pointer may move and let go within one frame, and the move still counts.
  if (pressed) Begin(Pointer::kMouse, mouse);
  Move(Pointer::kMouse, mouse);
  // Runs in every frame with the button up; End ignores an id that has no press.
  if (!input.Held(MouseButton::kLeft)) End(Pointer::kMouse, mouse);
  if (input.wheel() != Vec2(0)) Wheel(mouse, input.wheel());

  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::kBegan) Begin(touch.id, touch.position);
    Move(touch.id, touch.position);
    if (touch.phase == TouchPhase::kEnded) End(touch.id, touch.position);
  }
  return moved || pressed || !input.touches().empty();
}

Ref<Object> Pointers::pressed() const {
  for (const Press& press : presses_) {
    if (press.target && !press.dragged) return press.target;
  }
  return nullptr;
}

Pointers::Hit Pointers::HitAt(Vec2 point) {
  const Screen screen = ui_.Survey();
  const int catcher = screen.CatcherAt(point);
  if (catcher < 0) {
    const Ref<Object> thing = ColliderAt(point);
    return {thing, thing};
  }
  Hit hit{.surface = screen.nodes[catcher].rect->object()};
  if (const int index = screen.WidgetOf(catcher); index >= 0) {
    const Screen::Node& node = screen.nodes[index];
    // A disabled widget gives no target but still a surface, so it hides the world behind it, and
    // a list around it can still be dragged or scrolled.
    if (node.widget ? node.Usable() : node.interactable) hit.target = node.rect->object();
  }
  return hit;
}

Ref<Object> Pointers::ColliderAt(Vec2 point) {
  Physics* physics = ui_.world().Existing<Physics>();
  const Ref<Camera> camera = physics ? Camera::Main(ui_.world()) : nullptr;
  if (!camera) return nullptr;
  // A trigger counts only if it wants the pointer; anything solid hides what is behind it.
  for (const RayHit& hit : physics->RaycastAll(camera->ScreenToRay(point), {.triggers = true})) {
    if (const auto target = hit.collider->object().GetInParents<PointerTarget>()) return target->object();
    if (!hit.collider->trigger) break;
  }
  return nullptr;
}

void Pointers::Hover(Ref<Object> target) {
  if (target == hovered_) return;
  TellTargets(std::exchange(hovered_, target), &PointerTarget::OnPointerExit);
  TellTargets(target, &PointerTarget::OnPointerEnter);
}

void Pointers::Wheel(Vec2 point, Vec2 notches) {
  Bubble(HitAt(point).surface, [&](PointerTarget& target) { return target.OnWheel(notches); });
}

Pointers::Press* Pointers::Find(int id) {
  for (Press& press : presses_) {
    if (press.pointer.id == id) return &press;
  }
  return nullptr;
}

void Pointers::Begin(int id, Vec2 point) {
  // Closes a press left over under the same id, at a point off the screen, so that Find meets at
  // most one press per id.
  End(id, Vec2(-1));
  const Hit hit = HitAt(point);
  if (hit.surface && hit.surface->Get<UiRect>() && presses_.empty()) ui_.NotePress();
  const Pointer pointer{id, point, {}, point};
  // Recorded before any target is told, so that pressed() already answers from within
  // OnPointerDown.
  presses_.push_back({pointer, hit.target, nullptr, false, hit.surface});
  if (hit.target && hit.target->Get<Widget>()) {
    ui_.Select(hit.target);
  } else if (ui_.typing()) {
    ui_.Select(nullptr);
  }
  TellTargets(hit.target, [&](PointerTarget& target) { target.OnPointerDown(pointer); });
}

// Asked once per press, because `moved` stays set even if nobody takes the drag; such a press can
// still end as a click. If a list takes the drag from a button in it, the button hears OnPointerUp
// and the list OnPointerDown before its first OnDrag.
void Pointers::OfferDrag(Press& press) {
  const Vec2 direction = press.pointer.position - press.pointer.pressed_at;
  press.moved = true;
  press.dragged = Bubble(press.surface, [&](PointerTarget& target) { return target.TakesDrag(direction); });
  if (!press.dragged || press.dragged == press.target) return;
  TellTargets(press.target, [&](PointerTarget& target) { target.OnPointerUp(press.pointer); });
  press.target = press.dragged;
  TellTargets(press.target, [&](PointerTarget& target) { target.OnPointerDown(press.pointer); });
}

void Pointers::Move(int id, Vec2 point) {
  Press* press = Find(id);
  if (!press || press->pointer.position == point) return;
  press->pointer.delta = point - std::exchange(press->pointer.position, point);
  // Pressed at (100, 100), a pointer at (105, 106) has gone 7.8 pixels and offers nothing; at
  // (106, 106) it has gone 8.5 and does.
  if (!press->moved && Distance(point, press->pointer.pressed_at) >= kDragPixels) OfferDrag(*press);
  if (!press->dragged || !press->dragged->active()) return;
  TellTargets(press->dragged, [&](PointerTarget& target) { target.OnDrag(press->pointer); });
}

void Pointers::End(int id, Vec2 point) {
  const Press* found = Find(id);
  if (!found) return;
  // Copied and erased before the calls, so that a handler finds the press already gone.
  Press press = *found;
  presses_.erase(presses_.begin() + (found - presses_.data()));
  press.pointer.position = point;
  TellTargets(press.target, [&](PointerTarget& target) { target.OnPointerUp(press.pointer); });
  // Looked up after OnPointerUp, so a target that moved away or vanished in that call gets no
  // click.
  if (press.target && !press.dragged && HitAt(point).target == press.target) {
    TellTargets(press.target, &PointerTarget::OnClick);
  }
}

}  // namespace zav
