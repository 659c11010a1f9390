/*
 * Keeps a colour and four sliders in step. Changes go in through SetColor or FromSliders, and both
 * end in Show, which writes the state back to the sliders and the swatch. The hue and saturation
 * are stored apart from the colour, since a grey or black cannot carry them.
 */
#include "platform/ui/widgets/color_picker.h"

#include "platform/math/hsv.h"
#include "platform/scene/describe.h"
#include "platform/ui/paint/graphic.h"
#include "platform/ui/widgets/slider.h"

namespace zav {

ZAV_COMPONENT(ColorPicker) {
  ZAV_FIELDS(hue, saturation, value, alpha, swatch, changed);
  ZAV_ACTIONS(SetColor);
}

void ColorPicker::OnCreate() {
  for (const Ref<Slider>& slider : {hue, saturation, value, alpha}) {
    if (slider) slider->on_changed.Listen(*this, [this](float) { FromSliders(); });
  }
  // Gives the sliders their first positions, also when a colour was set before creation.
  SetColor(color_);
}

void ColorPicker::SetColor(const Color& new_color) {
  const Vec3 hsv = ToHsv(new_color);
  // A grey has no hue of its own, and a black no saturation: keep the ones the sliders had.
  if (hsv.z > 0 && hsv.y > 0) hsv_.x = hsv.x;
  // For a mid grey only the hue is kept, and saturation becomes 0; for black both are kept and
  // only the value changes.
  if (hsv.z > 0) hsv_.y = hsv.y;
  hsv_.z = hsv.z;
  color_ = new_color;
  Show();
}

// Each slider is optional: without one, its part of the colour stays as it was. Listeners run
// last, when color() and the sliders already agree.
void ColorPicker::FromSliders() {
  if (hue) hsv_.x = hue->value;
  if (saturation) hsv_.y = saturation->value;
  if (value) hsv_.z = value->value;
  color_ = FromHsv(hsv_).WithAlpha(alpha ? alpha->value : color_.a);
  Show();
  changed.Run(Print(color_));
  on_changed.Raise(color_);
}

void ColorPicker::Show() {
  if (hue) hue->SetValue(hsv_.x);
  if (saturation) saturation->SetValue(hsv_.y);
  if (value) value->SetValue(hsv_.z);
  if (alpha) alpha->SetValue(color_.a);
  if (swatch) swatch->color = color_;
}

}  // namespace zav
