#include "platform/ui/layout/arranger.h"

#include "platform/ui/canvas.h"
#include "platform/ui/paint/graphic.h"
#include "platform/ui/widgets/scroll_view.h"

namespace zav {
namespace {

constexpr float kUnbounded = 1e6f;

std::vector<UiRect*> FlowMembers(const Flow& flow, std::vector<UiRect*> children) {
  std::erase_if(children, [](const UiRect* child) { return child->floating; });
  if (flow.reversed()) std::reverse(children.begin(), children.end());
  return children;
}

void ResolveAnchor(UiRect& rect) {
  if (rect.anchor.given) return;
  rect.anchor.given = true;
  for (int axis : {0, 1}) {
    if (rect.size[axis] != 0) continue;
    rect.anchor.min[axis] = 0;
    rect.anchor.max[axis] = 1;
  }
}

float ShareBefore(FlowAlign align) { return align == FlowAlign::kCenter ? 0.5f : align == FlowAlign::kEnd; }

struct Grid {
  int columns;
  Vec2 cell;

  Grid(const Flow& flow, float width) : columns(flow.columns), cell(flow.cell) {
    if (columns <= 0) {
      columns = std::max(1, FloorToInt((width + flow.gap.x + 0.01f) / std::max(cell.x + flow.gap.x, 1.0f)));
    } else if (width < kUnbounded / 2) {
      cell.x = (width - flow.gap.x * (columns - 1)) / columns;
    }
  }
  Vec2 Size(int count, Vec2 gap) const {
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    return glm::max(cells * (cell + gap) - gap, Vec2(0));
  }
};

}  // namespace

void Arranger::PlaceCanvas(Canvas& canvas) {
  UiRect& rect = canvas.rect();
  const float scale = canvas.Scale();
  rect.placed_ = {0, 0, canvas.Size().x, canvas.Size().y};
  rect.to_screen_ = {{scale, 0}, {0, scale}, {0, canvas.lift}};
}

void Arranger::Settle(UiRect& rect) {
  if (const Ref<Canvas> canvas = rect.Get<Canvas>()) return PlaceCanvas(*canvas);
  const Ref<Object> parent = rect.object().parent();
  if (!parent || !rect.canvas()) {
    rect.placed_ = {0, 0, rect.size.x, rect.size.y};
    return;
  }
  UiRect& above = UiRect::Of(*parent);
  Settle(above);
  PlaceChildren(above);
}

std::vector<UiRect*> Arranger::ShownChildren(const UiRect& parent) const {
  std::vector<UiRect*> shown;
  for (Object* child : parent.object().children()) {
    const bool on = child->active_self() || (hidden_ && hidden_->IsUnder(*child));
    if (on && !child->Get<Canvas>()) shown.push_back(&UiRect::Of(*child));
  }
  return shown;
}

std::vector<UiRect*> Arranger::PlaceChildren(UiRect& parent) {
  for (const Ref<UiComponent>& part : parent.object().GetAll<UiComponent>()) part->BeforeLayout();
  const std::vector<UiRect*> children = ShownChildren(parent);
  const Ref<Flow> flow = parent.Get<Flow>();
  const Ref<ScrollView> scroll = parent.Get<ScrollView>();
  for (UiRect* child : children) {
    if (scroll && scroll->content.get() == child) {
      const Vec2 view = parent.placed_.size();
      const Vec2 wanted = WantedSize(*child, scroll->horizontal ? kUnbounded : view.x);
      Put(*child, scroll->PlaceContent(view, wanted), parent);
    } else if (!flow || child->floating) {
      PlaceAnchored(*child, parent);
    }
  }
  if (flow) {
    const std::vector<UiRect*> members = FlowMembers(*flow, children);
    flow->flow == FlowKind::kGrid ? PlaceGrid(*flow, members, parent) : PlaceLine(*flow, members, parent);
  }
  return children;
}

void Arranger::Put(UiRect& rect, const Rect& place, const UiRect& parent) {
  rect.placed_ = {place.x, place.y, std::max(place.width, 0.0f), std::max(place.height, 0.0f)};
  const Object& object = rect.object();
  const Vec3 scale = object.local_scale();
  Affine local{Vec2(object.local_rotation() * kRight) * scale.x,
               Vec2(object.local_rotation() * kUp) * scale.y};
  const Vec2 pivot = rect.Pivot() * rect.placed_.size();
  local.origin = place.min() + pivot + Vec2(object.local_position()) - local.Turn(pivot);
  rect.to_screen_ = parent.to_screen_ * local;
}

void Arranger::PutInSlot(const Item& item, Vec2 top_left, const UiRect& parent) {
  const Vec2 corner = top_left - Vec2(0, item.size.y) + item.rect->at;
  Put(*item.rect, item.rect->margin.Inside({corner.x, corner.y, item.size.x, item.size.y}), parent);
}

Vec2 Arranger::ContentSize(UiRect& rect, float max_width) {
  Vec2 size;
  for (const Ref<Graphic>& graphic : rect.object().GetAll<Graphic>()) {
    size = glm::max(size, graphic->NaturalSize(max_width));
  }
  if (const Ref<Flow> flow = rect.Get<Flow>()) {
    const Vec2 pad = flow->pad.total();
    size = glm::max(size, pad + FlowSize(*flow, FlowMembers(*flow, ShownChildren(rect)), max_width - pad.x));
  }
  return size;
}

Vec2 Arranger::WantedSize(UiRect& rect, float max_width) {
  if (rect.size.x > 0 && rect.size.y > 0) return rect.size;
  const Vec2 content = ContentSize(rect, rect.size.x > 0 ? rect.size.x : max_width);
  return {rect.size.x > 0 ? rect.size.x : content.x, rect.size.y > 0 ? rect.size.y : content.y};
}

void Arranger::PlaceAnchored(UiRect& rect, const UiRect& parent) {
  ResolveAnchor(rect);
  const Rect room = rect.margin.Inside(parent.own());
  const Vec2 span = (rect.anchor.max - rect.anchor.min) * room.size();
  const auto fits_content = [&](int axis) {
    return rect.size[axis] == 0 && rect.anchor.min[axis] == rect.anchor.max[axis];
  };
  Vec2 size = span + rect.size;
  if (fits_content(0)) size.x = ContentSize(rect, kUnbounded).x;
  if (fits_content(1)) size.y = ContentSize(rect, size.x).y;
  const Vec2 corner = room.min() + rect.anchor.min * room.size() + (span - size) * rect.Pivot() + rect.at;
  Put(rect, {corner.x, corner.y, size.x, size.y}, parent);
}

// Widths come first, because they decide how tall wrapped texts are.
std::vector<Arranger::Item> Arranger::MeasureLine(const Flow& flow, const std::vector<UiRect*>& members,
                                                  float width) {
  const bool shares_width = flow.flow == FlowKind::kRow && width < kUnbounded / 2;
  std::vector<Item> items;
  float room = width + flow.gap.x;
  float shares = 0;
  for (UiRect* member : members) {
    const Vec2 margin = member->margin.total();
    const bool grows = shares_width && member->grow > 0;
    items.push_back({member, margin + (grows ? Vec2(0) : WantedSize(*member, width - margin.x))});
    room -= items.back().size.x + flow.gap.x;
    if (grows) shares += member->grow;
  }
  for (Item& item : items) {
    if (!shares_width || item.rect->grow <= 0) continue;
    const float own_width = std::max(room, 0.0f) * item.rect->grow / shares;
    item.size += Vec2(own_width, WantedSize(*item.rect, own_width).y);
  }
  return items;
}

Vec2 Arranger::FlowSize(const Flow& flow, const std::vector<UiRect*>& members, float max_width) {
  if (members.empty()) return {};
  if (flow.flow == FlowKind::kGrid) return Grid(flow, max_width).Size(members.size(), flow.gap);
  const int along = flow.flow == FlowKind::kRow ? 0 : 1;
  Vec2 size;
  size[along] = -flow.gap[along];
  for (const Item& item : MeasureLine(flow, members, max_width)) {
    size[along] += item.size[along] + flow.gap[along];
    size[1 - along] = std::max(size[1 - along], item.size[1 - along]);
  }
  return size;
}

void Arranger::PlaceLine(const Flow& flow, const std::vector<UiRect*>& members, const UiRect& parent) {
  const Rect area = flow.pad.Inside(parent.own());
  const int along = flow.flow == FlowKind::kRow ? 0 : 1;
  const int across = 1 - along;
  std::vector<Item> items = MeasureLine(flow, members, area.width);

  float room = area.size()[along] + flow.gap[along];
  float shares = 0;
  for (Item& item : items) {
    if (item.rect->grow > 0) item.size[along] = item.rect->margin.total()[along];
    shares += item.rect->grow;
    room -= item.size[along] + flow.gap[along];
  }
  const float spare = shares > 0 ? 0 : room;
  const bool spreads = flow.justify == FlowAlign::kStretch && items.size() > 1;
  const float gap = flow.gap[along] + (spreads ? std::max(spare, 0.0f) / (items.size() - 1) : 0);

  Vec2 offset;  // Right and down from the area's top left.
  offset[along] = spare * ShareBefore(flow.justify);
  for (Item& item : items) {
    if (shares > 0) item.size[along] += std::max(room, 0.0f) * item.rect->grow / shares;
    const bool stretches = flow.align == FlowAlign::kStretch;
    if (stretches && item.rect->size[across] == 0) item.size[across] = area.size()[across];
    // A lone text that is too wide for its row gets the row's width, and shrinks.
    if (along == 0 && items.size() == 1 && spare < 0 && item.rect->size.x == 0) {
      item.size.x = area.width;
      offset.x = 0;
    }
    const float share = stretches && along == 0 ? 0.5f : ShareBefore(flow.align);
    offset[across] = (area.size()[across] - item.size[across]) * share;
    PutInSlot(item, {area.x + offset.x, area.max().y - offset.y}, parent);
    offset[along] += item.size[along] + gap;
  }
}

void Arranger::PlaceGrid(const Flow& flow, const std::vector<UiRect*>& members, const UiRect& parent) {
  const Rect area = flow.pad.Inside(parent.own());
  const Grid grid(flow, area.width);
  const float left =
      area.x + (area.width - grid.Size(members.size(), flow.gap).x) * ShareBefore(flow.justify);
  for (size_t i = 0; i < members.size(); ++i) {
    const Vec2 offset = Vec2(i % grid.columns, i / grid.columns) * (grid.cell + flow.gap);
    PutInSlot({members[i], grid.cell}, {left + offset.x, area.max().y - offset.y}, parent);
  }
}

}  // namespace zav
