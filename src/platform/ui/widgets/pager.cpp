/*
 * Makes a scroll view rest on whole pages. The scroll position runs from 0 to 1 over all pages,
 * and `page` is the target that OnFrame eases towards when no drag is going on. Turn is the path
 * that reports a change; GoTo only sets the page.
 */
#include "platform/scene/describe.h"
#include "platform/ui/widgets/scroll_view.h"

namespace zav {

ZAV_COMPONENT(Pager) {
  type.Base<ScrollView>();
  ZAV_FIELDS(page, changed);
  ZAV_ACTIONS(GoTo, Next, Previous);
}

Pager::Pager() {
  horizontal = true;
  vertical = bar = false;
}

int Pager::PageCount() const { return content ? content->object().ChildCount() : 0; }

// Page 2 of 5 rests at 2 / 4 = 0.5.
float Pager::RestingPosition() const { return InverseLerp(0, PageCount() - 1, page); }

void Pager::GoTo(int index) { page = ClampInt(index, 0, PageCount() - 1); }

void Pager::Turn(int index) {
  const int before = page;
  GoTo(index);
  if (page == before) return;
  changed.Run(Print(page));
  on_changed.Raise(page);
}

// Starts on the chosen page without sliding there.
void Pager::OnFirstFrame() { position.x = RestingPosition(); }

void Pager::OnFrame() {
  constexpr float kSnapRate = 12;
  if (dragging_) return;
  Ease(position.x, RestingPosition(), kSnapRate, clock().unscaled_delta);
  // A small fixed step ends the approach, which easing alone would only draw out.
  position.x = MoveTowards(position.x, RestingPosition(), 1e-4f);
}

void Pager::OnPointerUp(const Pointer& pointer) {
  constexpr float kEagerness = 0.35f;  // A drag over less than half a page still turns it.
  // A press that never became a drag turns nothing.
  if (!std::exchange(dragging_, false)) return;
  const float lean = Sign(pointer.pressed_at.x - pointer.position.x) * kEagerness;
  // With 5 pages, a leftward drag from 0.5 to 0.55 gives 2.2 + 0.35 = 2.55, so page 3. At 0.525 it
  // is 2.45, and page 2 slides back.
  Turn(RoundToInt(position.x * (PageCount() - 1) + lean));
}

bool Pager::OnMove(Vec2 direction) {
  const int before = page;
  Turn(page + RoundToInt(direction.x));
  // False at either end or for a vertical move, which tells the caller that the move was not used.
  return page != before;
}

void Pager::Reveal(UiRect& target) {
  for (int i = 0; i < PageCount(); ++i) {
    // Turns to the page that contains the target instead of scrolling by its rectangle.
    if (target.object().IsUnder(content->object().Child(i))) Turn(i);
  }
}

// Each page is made as wide as the view, so that one page fills it at rest.
void Pager::BeforeLayout() {
  for (int i = 0; i < PageCount(); ++i) UiRect::Of(content->object().Child(i)).size.x = rect().placed().width;
}

}  // namespace zav
