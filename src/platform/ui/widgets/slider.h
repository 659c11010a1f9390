#pragma once

#include "platform/ui/widgets/widget.h"

namespace zav {

class Slider : public Widget {
 public:
  float value = 0;
  float min = 0;
  float max = 1;
  float step = 0;  // 0 for any value; keys then move it by a twentieth.
  bool vertical = false;
  Ref<UiRect> fill, handle;  // Both lie in the track, which is their parent.
  ActionList changed;        // $ is the value.
  Event<float> on_changed;

  void SetValue(float new_value) { value = Clamp(new_value, min, max); }
  // The player is holding it.
  bool held() const { return held_; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { held_ = false; }
  bool TakesDrag(Vec2) override { return held_; }
  void OnDrag(const Pointer& pointer) override;
  bool OnMove(Vec2 direction) override;
  void BeforeLayout() override;

 private:
  void Change(float new_value);

  bool held_ = false;
};

}  // namespace zav
