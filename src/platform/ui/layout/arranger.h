#pragma once

#include <vector>

#include "platform/ui/layout/flow.h"

namespace zav {

class Canvas;

// Works out rectangles. It keeps nothing between calls, so no change ever has to be announced to it.
class Arranger {
 public:
  // `hidden` is one object that is laid out, with its ancestors, even if it is switched off.
  explicit Arranger(const Object* hidden = nullptr) : hidden_(hidden) {}

  static void PlaceCanvas(Canvas& canvas);
  // Lays out what lies on the way from the canvas down to one rectangle.
  void Settle(UiRect& rect);
  // `parent` must have been placed. Gives the children that are shown.
  std::vector<UiRect*> PlaceChildren(UiRect& parent);
  // The size that its graphics and its flow ask for, within a width.
  Vec2 ContentSize(UiRect& rect, float max_width);

 private:
  struct Item {
    UiRect* rect;
    Vec2 size;  // With its margins.
  };

  static void Put(UiRect& rect, const Rect& place, const UiRect& parent);
  static void PutInSlot(const Item& item, Vec2 top_left, const UiRect& parent);
  std::vector<UiRect*> ShownChildren(const UiRect& parent) const;
  Vec2 WantedSize(UiRect& rect, float max_width);
  void PlaceAnchored(UiRect& rect, const UiRect& parent);
  std::vector<Item> MeasureLine(const Flow& flow, const std::vector<UiRect*>& members, float width);
  Vec2 FlowSize(const Flow& flow, const std::vector<UiRect*>& members, float max_width);
  void PlaceLine(const Flow& flow, const std::vector<UiRect*>& members, const UiRect& parent);
  static void PlaceGrid(const Flow& flow, const std::vector<UiRect*>& members, const UiRect& parent);

  const Object* hidden_;
};

}  // namespace zav
