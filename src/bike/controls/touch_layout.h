#pragma once

#include "platform/scene/object.h"

namespace zav {

class Preferences;

inline constexpr const char* kTouchLayoutKey = "TouchControlls_Layout";
inline constexpr const char* kTouchOpacityKey = "Buttons_Opacity_v2";
inline constexpr float kDefaultTouchOpacity = 0.7f;

// The places of the touch controls, which the riding screen and the layout editor share. Those that can be
// moved are the canvas's children, the three buttons in the first layout's group, and the second layout's
// stick.
struct TouchLayout {
  Object& canvas;
  const List<Ref<Object>>& layouts;

  // Gives the layout that it shows: the first, if there is no such.
  int Show(int layout) const;
  void LoadPlaces(const Preferences& preferences) const;
  void StorePlaces(Preferences& preferences) const;
};

}  // namespace zav
