/*
 * Runs a button that takes two taps to swap one panel for another and connect, and beside it a
 * check that decides whether a code window appears. The first tap selects and arms the button;
 * OnFrame compares the selection in later frames and disarms it once something else is selected.
 * TriggerUnlock and SetPassWord both ask Granted, which accepts a preference noted at the first
 * frame or else the text of the input field. The garage script, when set, takes precedence over
 * the race script throughout.
 */
#include "multiplayer/rooms/mp_testing_window.h"

#include "multiplayer/rooms/base_race_mp.h"
#include "multiplayer/rooms/garage_mp.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/parental/parental_lock_ui.h"

namespace zav {

ZAV_COMPONENT(MpTestingWindow) {
  ZAV_FIELDS(interactable, StateB, PasswordWindow, NextUI, PrevUI, Nav_Activate, Nav_Deactivate, ArmedMark,
             Garage_MP_Script, BaseRace_MP_Script, PassInput, parentalLock);
  ZAV_ACTIONS(Tap, SetButtonInteractable, ConnectAndContinue, TriggerUnlock, SetPassWord);
}

void MpTestingWindow::OnFirstFrame() {
  stored_access_ = Use<Preferences>().Has("MP_P");
  Arm(false);
}

void MpTestingWindow::Arm(bool armed) {
  StateB = armed;
  if (ArmedMark) ArmedMark->SetActive(armed);
}

// Tapping or choosing anything else disarms it.
void MpTestingWindow::OnFrame() {
  if (StateB && Use<Ui>().Selected().get() != &object()) Arm(false);
}

void MpTestingWindow::Tap() {
  if ((parentalLock && parentalLock->isLocked) || !interactable) return;
  if (!StateB) {
    // Selecting comes before arming because OnFrame disarms a button that is not the selected
    // object; without this the armed state would last only until the next frame.
    Use<Ui>().Select(object());
    return Arm(true);
  }
  if (NextUI) NextUI->SetActive(true);
  if (Nav_Activate) Nav_Activate->SetActive(true);
  if (PrevUI) PrevUI->SetActive(false);
  if (Nav_Deactivate) Nav_Deactivate->SetActive(false);
  ConnectAndContinue();
  Arm(false);
}

void MpTestingWindow::SetButtonInteractable(bool inter) { interactable = inter; }

void MpTestingWindow::ConnectAndContinue() {
  if (NextUI) NextUI->SetActive(true);
  if (PrevUI) PrevUI->SetActive(false);
  if (Garage_MP_Script) Garage_MP_Script->CheckForMultiplayerAccess([] { LogInfo("Connected to master.."); });
}

bool MpTestingWindow::Granted() {
  if (stored_access_) return true;
  const std::string code = PassInput ? PassInput->text : "";
  // The race script is asked only when no garage script is set; with neither, the answer is no.
  return Garage_MP_Script ? Garage_MP_Script->GiveAcess(code)
                          : BaseRace_MP_Script && BaseRace_MP_Script->GiveAcess(code);
}

void MpTestingWindow::TriggerUnlock() {
  if (!Granted()) {
    if (PasswordWindow) PasswordWindow->SetActive(true);
    return;
  }
  if (!Garage_MP_Script && BaseRace_MP_Script) BaseRace_MP_Script->Populate_Lobby_UI();
  if (NextUI) NextUI->SetActive(true);
  // With a garage script the previous panel stays up.
  if (!Garage_MP_Script && PrevUI) PrevUI->SetActive(false);
}

void MpTestingWindow::SetPassWord() {
  if (!Granted()) return;
  if (!Garage_MP_Script && BaseRace_MP_Script) BaseRace_MP_Script->Populate_Lobby_UI();
  if (PasswordWindow) PasswordWindow->SetActive(false);
  if (NextUI) NextUI->SetActive(true);
  if (!Garage_MP_Script && PrevUI) PrevUI->SetActive(false);
}

}  // namespace zav
