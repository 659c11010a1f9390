#pragma once

#include <optional>
#include <vector>

#include "platform/ui/layout/ui_rect.h"

namespace zav {

class Widget;

// The shown rectangles of some canvases at one moment, in drawing order. It must not be kept while game
// code runs.
struct Screen {
  struct Node {
    UiRect* rect = nullptr;
    Widget* widget = nullptr;
    int parent = -1;
    int end = 0;  // The index after its last descendant.
    Rect clip;    // Pixels.
    float alpha = 1;
    bool takes_pointer = true;  // What its fade groups allow.
    bool interactable = true;
    bool navigable = true;
    bool catches = false;  // The pointer stops here.

    Rect Bounds() const { return rect->to_screen().Around(rect->own()); }
    bool Contains(Vec2 point) const;
    // A widget that would answer, if nothing covered it.
    bool Usable() const;
  };

  // Lays a canvas out and puts it on top.
  void Add(Canvas& canvas);

  // Indices of nodes; -1 for none.
  int Find(const Object* object) const;
  int CatcherAt(Vec2 point) const;
  // The nearest widget at or above a node.
  int WidgetOf(int index) const;
  // A pixel at which the pointer gets to this node.
  std::optional<Vec2> OpenPoint(int index) const;
  // Whether the pointer gets to it, or would after scrolling.
  bool InReach(int index) const;
  // The nearest scroll view above it; and the nearest of those that cut off its middle.
  int ScrollViewAbove(int index) const;
  int ScrollViewHiding(int index) const;

  std::vector<Node> nodes;

 private:
  void AddBranch(Node node);
};

}  // namespace zav
