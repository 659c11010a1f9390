#pragma once

#include "platform/ui/layout/ui_rect.h"

namespace zav {

enum class FlowKind { kColumn, kRow, kGrid };
constexpr std::string_view EnumNames(FlowKind) { return "column row grid"; }
enum class FlowAlign { kStretch, kStart, kCenter, kEnd };
constexpr std::string_view EnumNames(FlowAlign) { return "stretch start center end"; }

// Places the shown children one after another, from the top left. Its fields are written on <Object> itself.
class Flow : public Component {
 public:
  FlowKind flow = FlowKind::kColumn;
  Vec2 gap;
  Edges pad;
  FlowAlign align = FlowAlign::kStretch;  // Across the flow. Only children without a size are stretched.
  FlowAlign justify = FlowAlign::kStart;  // Along it, when no child grows; "stretch" widens the gaps.
  Vec2 cell{100, 100};                    // A grid's cells. With `columns`, they share the width instead.
  int columns = 0;                        // 0 for as many as fit.

  // Whether the last child comes first.
  virtual bool reversed() const { return false; }
};

}  // namespace zav
