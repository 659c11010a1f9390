/*
 * Turns drags, the wheel and direction pushes into a scroll position that runs from 0 to 1 on each
 * axis. PlaceContent stores in overflow_ how far the content exceeds the view, and the other
 * methods divide distances in units by it. A drag also builds up velocity_, which OnFrame spends
 * as a fling once the pointer is up.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paint/ui_painter.h"

namespace zav {
namespace {

constexpr float kNotch = 72;    // Units that a notch of the wheel or a key scrolls.
constexpr float kBarGrip = 16;  // Width of the strip in which a drag moves the bar, not the content.
constexpr float kBarWidth = 5;
constexpr float kSlowing = 4;  // Rate at which a fling dies away.

// The position after moving the view by some units.
Vec2 Shifted(Vec2 position, Vec2 units, Vec2 overflow) {
  // An axis without overflow keeps its position, which also avoids a division by zero. With 200
  // units of overflow, a shift of 50 adds 0.25.
  for (int axis : {0, 1}) {
    if (overflow[axis] > 0) position[axis] = Clamp01(position[axis] + units[axis] / overflow[axis]);
  }
  return position;
}

}  // namespace

ZAV_COMPONENT(ScrollView) {
  type.Base<Widget>();
  ZAV_FIELDS(content, horizontal, vertical, bar, position);
}

Vec2 ScrollView::Overflow() {
  // The extent itself is dropped; it is asked for first so that overflow_ is read after any layout
  // this brings about.
  if (content) content->Extent();
  return overflow_;
}

Rect ScrollView::PlaceContent(Vec2 view_size, Vec2 content_size) {
  // An axis that does not scroll is multiplied by 0, so the content gets exactly the view's size
  // there.
  overflow_ = glm::max(content_size - view_size, Vec2(0)) * Vec2(horizontal, vertical);
  // With a view 100 high and content 300 high, position 1 gives a corner at -200, so the tops
  // meet; position 0 gives 0, so the bottoms meet.
  const Vec2 corner = -overflow_ * glm::clamp(position, 0.0f, 1.0f);
  return {corner.x, corner.y, view_size.x + overflow_.x, view_size.y + overflow_.y};
}

void ScrollView::ScrollBy(Vec2 units) { position = Shifted(position, units, Overflow()); }

Vec2 ScrollView::PositionShowing(UiRect& target) {
  constexpr float kClearance = 32;  // So that the next entry peeps in.
  const Rect on_screen = target.ScreenRect();
  const Rect seen = rect().to_screen().Inverse().Around(on_screen);
  const Vec2 view = rect().placed().size();
  // Shrinks to half the spare room, and to 0 for a target larger than the view.
  const Vec2 clearance = glm::clamp((view - seen.size()) / 2.0f, 0.0f, kClearance);
  // In a view of 100, a target from 90 to 110 gets a clearance of 32, so the view moves by 110 +
  // 32 - 100 = 42.
  const Vec2 beyond = glm::max(seen.max() + clearance - view, Vec2(0));
  const Vec2 short_of = glm::min(seen.min() - clearance, Vec2(0));
  return Shifted(position, beyond + short_of, overflow_);
}

void ScrollView::OnFrame() {
  if (velocity_ == Vec2(0)) return;
  // During a drag OnDrag has already moved the position, so here the velocity only fades.
  if (!dragging_) position = Shifted(position, velocity_ * clock().unscaled_delta, overflow_);
  // While the pointer holds still, the fling that it would give dies quickly.
  Ease(velocity_, Vec2(0), dragging_ ? 5 * kSlowing : kSlowing, clock().unscaled_delta);
  // Easing only approaches zero; this cut-off ends the fling and lets the early return above take
  // effect.
  if (Length(velocity_) < 10) velocity_ = {};
}

void ScrollView::OnPointerDown(const Pointer&) { velocity_ = {}; }

bool ScrollView::TakesDrag(Vec2 direction) {
  // The comparison serves as the axis index: 1, vertical, when the drag is steeper than it is
  // wide, otherwise 0.
  return Overflow()[std::abs(direction.y) > std::abs(direction.x)] > 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  dragging_ = true;
  const Vec2 grip = rect().ScreenToLocal(pointer.pressed_at);
  const Vec2 view = rect().placed().size();
  const Vec2 units = rect().to_screen().Inverse().Turn(pointer.delta);
  // Judged by where the press began, so a drag keeps its kind when the pointer leaves the strip.
  if (bar && (vertical ? grip.x > view.x - kBarGrip : grip.y < kBarGrip)) {
    // The bar stands for the whole content: with a view of 100 and an overflow of 200, dragging it
    // 10 units scrolls 30. Returning here leaves no fling.
    return ScrollBy(units * (view + overflow_) / glm::max(view, Vec2(1)));
  }
  ScrollBy(-units);
  // Averaging with the earlier velocity evens out jerky frames, and the lower bound on the delta
  // prevents a division by zero.
  velocity_ = Lerp(velocity_, -units / std::max(clock().unscaled_delta, 1e-3f), 0.5f);
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (Overflow() == Vec2(0)) return false;
  velocity_ = {};
  // A view that only scrolls sideways takes the vertical wheel too: one notch down goes 72 units
  // right.
  ScrollBy(kNotch * (vertical ? notches : Vec2(notches.x - notches.y, 0)));
  return true;
}

bool ScrollView::OnMove(Vec2 direction) {
  const Vec2 before = position;
  ScrollBy(direction * kNotch * 2.0f);
  // At the end of the range clamping leaves the position as it was, so the push counts as unused.
  return position != before;
}

bool ScrollView::Focusable() {
  return navigable && content && overflow_ != Vec2(0) && !content->object().GetInChildren<Widget>();
}

void ScrollView::PaintOver(UiPainter& painter) {
  const Vec2 view = rect().placed().size() - 8.0f;
  // The bar's share of the track is the view's share of the content, but at least 32 units: a
  // track of 200 with an overflow of 200 gives 100.
  const Vec2 length = glm::max(view * view / glm::max(view + overflow_, Vec2(1)), Vec2(32));
  const Vec2 start = 4.0f + (view - length) * glm::clamp(position, 0.0f, 1.0f);
  const Color color = kWhite.WithAlpha(0.4f);
  if (bar && overflow_.y > 0) painter.Rounded({view.x + 1, start.y, kBarWidth, length.y}, kBarWidth, color);
  if (bar && overflow_.x > 0) painter.Rounded({start.x, 1, length.x, kBarWidth}, kBarWidth, color);
}

}  // namespace zav
