/*
 * Keeps one lock state that all scenes share, and runs the page that switches it. SetParentalLock
 * stores the state and then raises an event, from which this page and other listeners redraw.
 * Locking needs no PIN; unlocking compares the typed number with a stored hash, or with a setting
 * while no hash is stored. The page accepts a new PIN only while unlocked, and locks again once it
 * is saved.
 */
#include "shell/parental/parental_configuration.h"

#include "platform/assets/text.h"
#include "platform/scene/describe.h"
#include "platform/storage/password_hash.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/consent/consent_manager.h"
#include "shell/language/ui_language_ref.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

constexpr const char* kPinKey = "Parental_Lock_PIN";

}  // namespace

ZAV_COMPONENT(Parental_Configuration) {
  ZAV_FIELDS(notification, ParentalControl_Settings_UI, ParentalLockSettings_Button, Change_PIN_Button,
             Buttons_Panel, ChangePIN_Panel, Return_Parental, Return_ChangePIN, InputField_PIN,
             InputField_ChangePIN, EnterPIN_UI, isUserAChild, Parental_Lock);
  ZAV_ACTIONS(UIUnlockLock, UnlockButton, ChangePINUI, UpdatePINButton);
}

void Parental_Configuration::OnCreate() {
  // A PIN from the time when it was kept in the clear.
  if (const Preferences& preferences = Use<Preferences>();
      preferences.Has(kPinKey) && !Use<SecretStore>().Has(kPinKey)) {
    StorePin(preferences.GetInt(kPinKey));
  }
  isUserAChild = ConsentManager::isUserChild(world());
  ParentalControl_Settings_UI->SetActive(isUserAChild);
  // Listen comes after this, so the page does not redraw here; OnFirstFrame draws the first state.
  // For anyone but a child this unlocks, whatever the scene before had left.
  SetParentalLock(isUserAChild);
  OnParentalLockChanged.Listen(*this, [this](bool) { ShowState(); });
}

void Parental_Configuration::SetParentalLock(bool locked) {
  // Set before the event is raised, because ShowState ignores the event's argument and reads this
  // field.
  Parental_Lock = locked;
  LogInfo("Parental_Lock set: {}", locked ? "True" : "False");
  OnParentalLockChanged.Raise(locked);
}

void Parental_Configuration::ShowState() {
  const Object& button = *ParentalLockSettings_Button;
  button.Child(0).SetActive(false);
  button.Child(1).SetActive(Parental_Lock);
  button.Child(2).SetActive(!Parental_Lock);
  ShowTranslated(*button.Child(3).Get<Text>(),
                 Parental_Lock ? "Parental Lock is Enabled" : "Parental Lock is Disabled");
  button.Child(4).Get<Sprite>()->color = Parental_Lock ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
  Change_PIN_Button->interactable = !Parental_Lock;
}

// Locking takes effect at once, while unlocking only opens the PIN entry and leaves the rest to
// UnlockButton.
void Parental_Configuration::UIUnlockLock() { Parental_Lock ? EnterPIN_UI->SetActive(true) : Lock(); }

void Parental_Configuration::Lock() {
  SetParentalLock(true);
  Notify("Parental Lock, Locked!");
}

void Parental_Configuration::UnlockButton() {
  const std::optional<int> pin = TypedPin(*InputField_PIN);
  if (!pin) return;
  // Text that is not a number has returned above and stays in the field. A wrong PIN is cleared,
  // but the entry stays open for another try.
  InputField_PIN->text.clear();
  if (!IsRightPin(*pin)) return Notify("Wrong PIN");
  SetParentalLock(false);
  Notify("Parental Lock, Unlocked!");
  EnterPIN_UI->SetActive(false);
}

void Parental_Configuration::ChangePINUI(bool active) {
  for (const Ref<Object>& part : {ChangePIN_Panel, Return_ChangePIN}) part->SetActive(active);
  for (const Ref<Object>& part : {Buttons_Panel, Return_Parental}) part->SetActive(!active);
}

void Parental_Configuration::UpdatePINButton() {
  const std::optional<int> pin = TypedPin(*InputField_ChangePIN);
  if (!pin || Parental_Lock) return;
  // On failure the page stays unlocked and open, with the typed PIN still in its field.
  if (!StorePin(*pin)) return Notify("The PIN could not be saved");
  Lock();
  Notify("PIN Updated!");
  ChangePINUI(false);
  InputField_ChangePIN->text.clear();
}

std::optional<int> Parental_Configuration::TypedPin(const TextField& field) {
  const std::optional<int> pin = ToInt(field.text);
  if (!pin) {
    LogWarning("Invalid PIN format!");
    Notify("Invalid PIN");
  }
  return pin;
}

std::optional<int> Parental_Configuration::Lock_Global_PIN() const {
  return ToInt(Use<Settings>().Get("parental_pin"));
}

bool Parental_Configuration::IsRightPin(int pin) const {
  const SecretStore& secrets = Use<SecretStore>();
  // Once a hash is stored the setting no longer counts. A setting that is not a number yields an
  // empty optional, which equals no PIN.
  return secrets.Has(kPinKey) ? MatchesPasswordHash(std::to_string(pin), secrets.GetText(kPinKey))
                              : pin == Lock_Global_PIN();
}

bool Parental_Configuration::StorePin(int pin) {
  SecretStore& secrets = Use<SecretStore>();
  // The number is hashed as decimal text, and IsRightPin has to build the same text for a match.
  secrets.SetText(kPinKey, HashPassword(std::to_string(pin)));
  if (!secrets.Save()) return false;
  // The clear copy goes only after the hash has been saved, so a failed save does not lose the
  // PIN.
  Use<Preferences>().Delete(kPinKey);
  Use<Preferences>().Save();
  return true;
}

void Parental_Configuration::Notify(const std::string& text) {
  if (notification) notification->NotificationPop(text);
}

}  // namespace zav
