#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/action_list.h"
#include "platform/scene/event.h"

namespace zav {

class Graphic;
class Slider;

// A colour chosen by hue, saturation, value and alpha, on four sliders of 0..1, with a swatch that shows it.
// The sliders keep the hue of a grey, so that a colour can be drawn out of it again.
class ColorPicker : public Component {
 public:
  Ref<Slider> hue, saturation, value, alpha;
  Ref<Graphic> swatch;  // Shows the colour, alpha included.
  ActionList changed;   // $ is the colour.
  Event<Color> on_changed;

  Color color() const { return color_; }
  // Fires no handler.
  void SetColor(const Color& new_color);

  void OnCreate() override;

 private:
  void FromSliders();
  void Show();

  Color color_;
  Vec3 hsv_{0, 0, 1};
};

}  // namespace zav
