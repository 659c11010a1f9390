#pragma once

#include "platform/ui/layout/ui_rect.h"

namespace zav {

class Canvas;
class TextField;

// Keys on the screen for a player who has no keyboard: a text field opens it when touch or a gamepad gives
// it the focus. It types through the field, and closes when its field stops editing or loses the focus to
// anything but its keys. It lifts the field's canvas as far as it must to keep the field in view.
class OnScreenKeyboard : public UiComponent {
 public:
  Ref<Object> letters, digits;  // The two layouts; digits serve a field that takes nothing else.
  Ref<UiRect> keys;             // The panel, which the field must stay above.
  Ref<Object> capitals_on;      // Shown on the shift key while letters come as capitals.

  void Open(TextField& field);
  // Whether an object is this keyboard or lies within it.
  bool Holds(const Ref<Object>& object) const;
  Ref<TextField> field() const { return field_; }
  bool capitals() const { return capitals_; }
  // Gives the focus to the first key.
  void FocusKeys();

  // Key actions. A letter is typed as a capital while the shift is on.
  void Type(std::string letters);
  void Space();
  void Erase();
  void Shift();
  void Done();
  void Hide();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

 private:
  void AfterKey();
  void ShowCapitals();
  void Lift();
  void Unlift();

  Ref<TextField> field_;
  Ref<Canvas> lifted_;
  bool capitals_ = true;
};

}  // namespace zav
