/*
 * Reports on the interface as it stands: which texts can be read, what can be clicked and where,
 * and what has the focus. FindClickPoint leads each object that matches to the widget that answers
 * for it, has Judge grade that widget and keeps the best grade. AllClickPoints puts the widgets
 * themselves through the same Judge and keeps those that can be clicked now. The texts and click
 * points each come from one survey, taken at the start of the call.
 */
#include "platform/ui/inspection.h"

#include "platform/assets/text.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/scroll_view.h"

namespace zav {
namespace {

constexpr float kFaint = 0.05f;  // Less opaque than this is not seen.

bool IsBehindOpaque(const Screen& screen, int index, Vec2 point) {
  // Later nodes are drawn over earlier ones, so only those after `index` can cover it. A solid
  // sprite in a group faded to 0.9 does not count as opaque.
  for (size_t i = index + 1; i < screen.nodes.size(); ++i) {
    const Screen::Node& node = screen.nodes[i];
    const Ref<Sprite> sprite = node.rect->Get<Sprite>();
    const bool opaque = sprite && sprite->enabled() && sprite->blocks && sprite->color.a * node.alpha > 0.95f;
    if (opaque && node.Contains(point)) return true;
  }
  return false;
}

// Text is compared without regard to case, names exactly. The whole string is tried before it is
// split, so a label "On/Off" matches itself. For "menu/play" the object must match "play" and have
// a "menu" at any height above it.
bool Matches(Object& object, std::string_view wanted) {
  const Ref<Text> text = object.Get<Text>();
  if (text && EqualsIgnoringCase(Trim(text->PlainText()), wanted)) return true;
  if (object.name() == wanted) return true;
  const size_t slash = wanted.find('/');
  if (slash == wanted.npos || !Matches(object, wanted.substr(slash + 1))) return false;
  for (Ref<Object> above = object.parent(); above; above = above->parent()) {
    if (above->name() == wanted.substr(0, slash)) return true;
  }
  return false;
}

ClickPoint Judge(const Screen& screen, int index) {
  const Screen::Node& node = screen.nodes[index];
  ClickPoint result{
      .name = node.rect->object().name(), .object = &node.rect->object(), .bounds = node.Bounds()};
  const auto with = [&](Clickable status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return result;
  };
  // A faded node that still catches the pointer can be clicked, so it is judged further.
  if (node.alpha < kFaint && !node.catches) return with(Clickable::kHidden, "it is faded out");
  if (const int view = screen.ScrollViewHiding(index); view >= 0 && screen.InReach(index)) {
    const Rect window = screen.nodes[view].Bounds();
    const Vec2 middle = node.Bounds().center();
    result.point = window.center();
    // With a window from y 100 to 300 and an entry centred at 50, the clamp gives 101 and the
    // wheel is -1 in y. The inset of one keeps the direction from being zero for a centre right on
    // the edge.
    result.wheel = glm::sign(middle - glm::clamp(middle, window.min() + 1.0f, window.max() - 1.0f));
    return with(Clickable::kScrolledAway, "it is scrolled out of view");
  }
  const std::optional<Vec2> point = screen.OpenPoint(index);
  if (!point) {
    const int cover = screen.CatcherAt(node.Bounds().center());
    if (cover < 0) return with(Clickable::kHidden, "it is off the screen or takes no pointer");
    return with(Clickable::kCovered, "it is covered by " + screen.nodes[cover].rect->object().Path());
  }
  result.point = *point;
  // The same test as in Pointers::HitAt. They must agree, or a point would be called clickable
  // where a press gets no target.
  const bool usable = node.widget ? node.Usable() : node.interactable;
  return usable ? with(Clickable::kYes, "") : with(Clickable::kDisabled, "it is disabled");
}

// Lower is nearer to being clicked.
int Distance(Clickable status) {
  // The place in this list is the distance, from 0 for kYes to 5 for kMissing. A status left out
  // would give 6 and never replace another result.
  constexpr Clickable kOrder[] = {Clickable::kYes,     Clickable::kScrolledAway, Clickable::kDisabled,
                                  Clickable::kCovered, Clickable::kHidden,       Clickable::kMissing};
  return std::ranges::find(kOrder, status) - kOrder;
}

}  // namespace

std::vector<std::string> VisibleTexts(World& world) {
  const Screen screen = world.Use<Ui>().Survey();
  std::vector<std::string> texts;
  for (size_t i = 0; i < screen.nodes.size(); ++i) {
    const Screen::Node& node = screen.nodes[i];
    const Ref<Text> text = node.rect->Get<Text>();
    if (!text || !text->enabled() || text->text.empty() || text->color.a * node.alpha < kFaint) continue;
    // Text cut by a list's edge is judged by the part that shows: bounds from y 80 to 120, clipped
    // at 100, are tested at 110.
    const Rect seen = Intersection(node.Bounds(), node.clip);
    if (seen.width > 0 && seen.height > 0 && !IsBehindOpaque(screen, i, seen.center()))
      texts.push_back(text->PlainText());
  }
  return texts;
}

ClickPoint FindClickPoint(World& world, std::string_view wanted) {
  const Screen screen = world.Use<Ui>().Survey();
  ClickPoint best{.reason = "no widget has that text or name"};
  for (int i = static_cast<int>(screen.nodes.size()) - 1; i >= 0; --i) {
    if (!Matches(screen.nodes[i].rect->object(), wanted)) continue;
    const int widget = screen.WidgetOf(i);
    // A heading in a list is not meant, although the list around it is a widget.
    if (widget < 0 || (widget != i && screen.nodes[widget].rect->Get<ScrollView>())) continue;
    const ClickPoint candidate = Judge(screen, widget);
    // Strictly nearer, so among equals the topmost stays, as the nodes are walked from the top
    // down.
    if (Distance(candidate.status) < Distance(best.status)) best = candidate;
  }
  if (best.status != Clickable::kMissing) return best;
  // Reached only if no match was found in the survey; it tells a hidden widget from one that does
  // not exist.
  for (const Ref<UiRect>& rect : world.FindAll<UiRect>(Search::kHiddenToo)) {
    if (!rect->object().active() && rect->object().GetInParents<PointerTarget>() &&
        Matches(rect->object(), wanted)) {
      return {.status = Clickable::kHidden, .name = rect->object().name(), .reason = "it is hidden"};
    }
  }
  return best;
}

std::vector<ClickPoint> AllClickPoints(World& world) {
  const Screen screen = world.Use<Ui>().Survey();
  std::vector<ClickPoint> points;
  for (int i = 0; i < static_cast<int>(screen.nodes.size()); ++i) {
    // A label within a button leads to the button's index, not its own, so each button is listed
    // once.
    if (screen.WidgetOf(i) != i || screen.nodes[i].rect->Get<ScrollView>()) continue;
    if (ClickPoint point = Judge(screen, i); point.status == Clickable::kYes)
      points.push_back(std::move(point));
  }
  return points;
}

std::string FocusedName(World& world) {
  const Ref<Object> selected = world.Use<Ui>().Selected();
  // Empty if nothing has the focus.
  return selected ? selected->name() : "";
}

}  // namespace zav
