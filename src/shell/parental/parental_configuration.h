#pragma once

#include <optional>

#include "platform/scene/event.h"

namespace zav {

class Button;
class NotificationsExtended;
class TextField;

// The parental lock and its settings page. Each scene that has one starts locked for a child.
class Parental_Configuration : public Component {
 public:
  static inline bool Parental_Lock = false;
  static inline Event<bool> OnParentalLockChanged;

  Ref<NotificationsExtended> notification;
  Ref<Object> ParentalControl_Settings_UI;
  // Its children: a spare, the locked picture, the unlocked picture, the label, the tinted sprite.
  Ref<Object> ParentalLockSettings_Button;
  Ref<Button> Change_PIN_Button;
  Ref<Object> Buttons_Panel, ChangePIN_Panel, Return_Parental, Return_ChangePIN;
  Ref<TextField> InputField_PIN, InputField_ChangePIN;
  Ref<Object> EnterPIN_UI;
  bool isUserAChild = false;

  static void SetParentalLock(bool locked);
  // The PIN that unlocks until one has been stored: the setting parental_pin.
  std::optional<int> Lock_Global_PIN() const;

  void UIUnlockLock();
  void UnlockButton();
  void ChangePINUI(bool active);
  void UpdatePINButton();

  void OnCreate() override;
  void OnFirstFrame() override { ShowState(); }

 private:
  std::optional<int> TypedPin(const TextField& field);
  bool IsRightPin(int pin) const;
  bool StorePin(int pin);
  void Lock();
  void ShowState();
  void Notify(const std::string& text);
};

}  // namespace zav
