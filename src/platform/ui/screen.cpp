/*
 * Flattens the rectangles of canvases into one list, parents before their children, and answers
 * from it what the pointer would meet. Add lays a canvas out and appends its tree behind what is
 * already there, so a higher index lies on top. The descendants of a node fill the indices from
 * just after it up to its `end`. The queries only read this list, so the canvases must be added
 * first, from the bottom up.
 */
#include "platform/ui/screen.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout/arranger.h"
#include "platform/ui/paint/graphic.h"
#include "platform/ui/widgets/scroll_view.h"

namespace zav {
namespace {

// `alpha`, `interactable`, `takes_pointer` and `navigable` arrive with the parent's values and are
// narrowed here: a group of 0.5 within one of 0.5 gives 0.25. `widget` and `catches` are set anew.
void TakeOwnComponents(Screen::Node& node) {
  const Object& object = node.rect->object();
  if (const Ref<FadeGroup> group = object.Get<FadeGroup>(); group && group->enabled()) {
    node.alpha *= Clamp01(group->alpha);
    node.interactable &= group->interactable;
    node.takes_pointer &= group->blocks;
  }
  if (const Ref<PointerOnly> mark = object.Get<PointerOnly>()) node.navigable &= !mark->enabled();
  node.widget = object.Get<Widget>().get();
  if (node.widget && !node.widget->enabled()) node.widget = nullptr;
  const Ref<PointerTarget> target = object.Get<PointerTarget>();
  const Ref<Graphic> graphic = object.Get<Graphic>();
  node.catches = (target && target->enabled()) || (graphic && graphic->enabled() && graphic->blocks);
  node.catches &= node.takes_pointer;
}

}  // namespace

bool Screen::Node::Contains(Vec2 point) const {
  return clip.Contains(point) && rect->own().Contains(rect->to_screen().Inverse()(point));
}

bool Screen::Node::Usable() const { return widget && widget->interactable && interactable && catches; }

void Screen::Add(Canvas& canvas) {
  Arranger::PlaceCanvas(canvas);
  Node root{.rect = &canvas.rect()};
  root.clip = root.Bounds();
  AddBranch(root);
}

void Screen::AddBranch(Node node) {
  TakeOwnComponents(node);
  const int index = static_cast<int>(nodes.size());
  // Stored before the copy gets a new parent and a narrower clip. Those are for the children, so a
  // clipping rectangle does not clip itself.
  nodes.push_back(node);
  node.parent = index;
  if (node.rect->clip) node.clip = Intersection(node.clip, node.Bounds());
  for (UiRect* child : Arranger().PlaceChildren(*node.rect)) {
    node.rect = child;
    AddBranch(node);
  }
  // Found by index, because the recursion may have moved the vector's storage.
  nodes[index].end = static_cast<int>(nodes.size());
}

int Screen::Find(const Object* object) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (&nodes[i].rect->object() == object) return i;
  }
  return -1;
}

int Screen::CatcherAt(Vec2 point) const {
  int index = static_cast<int>(nodes.size()) - 1;
  while (index >= 0 && !(nodes[index].catches && nodes[index].Contains(point))) --index;
  return index;
}

int Screen::WidgetOf(int index) const {
  while (index >= 0 && !nodes[index].rect->Get<PointerTarget>()) index = nodes[index].parent;
  return index;
}

std::optional<Vec2> Screen::OpenPoint(int index) const {
  const Rect seen = Intersection(nodes[index].Bounds(), nodes[index].clip);
  if (seen.width < 1 || seen.height < 1) return std::nullopt;
  for (Vec2 spot : {Vec2(0.5f), {0.15f, 0.5f}, {0.85f, 0.5f}, {0.02f, 0.02f}, {0.98f, 0.98f}}) {
    const Vec2 point = seen.min() + seen.size() * spot;
    // A hit on a child that has no PointerTarget of its own counts for this node.
    if (WidgetOf(CatcherAt(point)) == index) return point;
  }
  return std::nullopt;
}

int Screen::ScrollViewAbove(int index) const {
  do {
    index = nodes[index].parent;
  } while (index >= 0 && !nodes[index].rect->Get<ScrollView>());
  return index;
}

int Screen::ScrollViewHiding(int index) const {
  const Vec2 middle = nodes[index].Bounds().center();
  for (int view = ScrollViewAbove(index); view >= 0; view = ScrollViewAbove(view)) {
    if (!nodes[view].Bounds().Contains(middle)) return view;
  }
  return -1;
}

bool Screen::InReach(int index) const {
  // What is scrolled out of sight is as reachable as the view that can bring it back, which may
  // itself be hidden by an outer one.
  if (const int view = ScrollViewHiding(index); view >= 0) return InReach(view);
  const int catcher = CatcherAt(nodes[index].Bounds().center());
  return catcher >= index && catcher < nodes[index].end;
}

}  // namespace zav
