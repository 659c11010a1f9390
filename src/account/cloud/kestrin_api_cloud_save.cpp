/*
 * Steers the launch through the account and cloud questions. KestrinAPI_User enters it with
 * UserIsAuthenticated, PromptUserToMakeAccount or ContinueWithoutAccount, depending on how the
 * sign-in went. Answers are kept as preferences, and the paths that need no window end in
 * LocalFileHandler, which loads the garage or looks for a copy.
 */
#include "account/cloud/kestrin_api_cloud_save.h"

#include "account/cloud/local_file_handler.h"
#include "account/kestrin_api_user.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "shell/consent/consent_manager.h"
#include "shell/settings/preference_codec.h"

namespace zav {

using namespace consent_keys;

ZAV_COMPONENT(KestrinAPI_CloudSave) {
  ZAV_FIELDS(CloudLoadingUI, FileHandler, user, MakeAnAccountWindow, KestrinUserWindow, Kestrin_Home_Window,
             Kestrin_Register_Window, Kestrin_Login_Window, CloudConsentWindow);
  ZAV_ACTIONS(ConsentForDurvix, ConsentForCloud, OfflineContinue);
}

void KestrinAPI_CloudSave::OnCreate() {
  CloudLoadingUI->SetActive(true);
  // KestrinAPI_User starts no sign-in for a child, so the launch has to move on from here.
  if (ConsentManager::isUserChild(world())) ContinueWithoutAccount();
}

void KestrinAPI_CloudSave::ContinueWithoutAccount() { FileHandler->LaunchContinueToInit(); }

void KestrinAPI_CloudSave::OfflineContinue() { ContinueWithoutAccount(); }

void KestrinAPI_CloudSave::PromptUserToMakeAccount() {
  if (ConsentManager::isUserChild(world())) return ConsentForDurvix(false);
  // Has() tests that the question was answered, not how, so a refusal is not asked about again.
  if (Use<Preferences>().Has(kOnlineAccount)) return ContinueWithoutAccount();
  MakeAnAccountWindow->SetActive(true);
  CloudLoadingUI->SetActive(false);
}

void KestrinAPI_CloudSave::ConsentForDurvix(bool allow) {
  PreferenceCodec::SetBool(Use<Preferences>(), kOnlineAccount, allow);
  Use<Preferences>().Save();
  MakeAnAccountWindow->SetActive(false);
  if (!allow) return ContinueWithoutAccount();
  Kestrin_Home_Window->SetActive(false);
  Kestrin_Register_Window->SetActive(true);
  Kestrin_Login_Window->SetActive(false);
  KestrinUserWindow->SetActive(true);
}

void KestrinAPI_CloudSave::UserIsAuthenticated() {
  MakeAnAccountWindow->SetActive(false);
  CheckForCloudSaveFile();
}

void KestrinAPI_CloudSave::CheckForCloudSaveFile() {
  if (ConsentManager::isUserChild(world())) return ConsentForCloud(false);
  // A stored answer takes the same path as a fresh one and is simply written again.
  if (Use<Preferences>().Has(kCloudSave)) return ConsentForCloud(ConsentManager::isCloudSaveAllowed(world()));
  CloudConsentWindow->SetActive(true);
  CloudLoadingUI->SetActive(false);
}

void KestrinAPI_CloudSave::ConsentForCloud(bool allowed) {
  PreferenceCodec::SetBool(Use<Preferences>(), kCloudSave, allowed);
  Use<Preferences>().Save();
  CloudConsentWindow->SetActive(false);
  // Called after a refusal too: the handler then finds saving not allowed and goes straight to the
  // garage.
  FileHandler->CheckForSaveInitOnLaunch();
}

}  // namespace zav
