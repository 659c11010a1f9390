#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/math/vector.h"
#include "platform/scene/ref.h"

// What a player would see of the menus, for the scripted player and tests.
namespace zav {

class Object;
class World;

// In drawing order, without markup. Texts that are faded out, scrolled away or behind an opaque panel are
// left out. A text that is only styled in capitals is given as written.
std::vector<std::string> VisibleTexts(World& world);

enum class Clickable { kYes, kMissing, kHidden, kCovered, kDisabled, kScrolledAway };

struct ClickPoint {
  Clickable status = Clickable::kMissing;
  Vec2 point;          // Pixels. For kScrolledAway, where to turn the wheel.
  Vec2 wheel;          // For kScrolledAway, a notch in the direction that brings it nearer.
  std::string name;    // Of the widget's object.
  Ref<Object> object;  // The widget's.
  Rect bounds;         // Pixels.
  std::string reason;  // In words, unless it can be clicked.
};

// The widget that shows this text (in any case) or whose object has this name; "Page/Name" narrows it down
// by an object above it. Of several, the topmost that can be clicked.
ClickPoint FindClickPoint(World& world, std::string_view text_or_object_name);
std::vector<ClickPoint> AllClickPoints(World& world);
// Empty if nothing has the focus.
std::string FocusedName(World& world);

}  // namespace zav
