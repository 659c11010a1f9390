#pragma once

#include "platform/scene/component.h"

namespace zav {

class KestrinAPI_User;
class LocalFileHandler;

// The launch between the start-up scene and the garage: it asks once whether the player wants an online
// account and once whether the save may be kept in the cloud, and offers a cloud copy to a new install.
class KestrinAPI_CloudSave : public Component {
 public:
  Ref<Object> CloudLoadingUI;
  Ref<LocalFileHandler> FileHandler;
  Ref<KestrinAPI_User> user;
  Ref<Object> MakeAnAccountWindow, KestrinUserWindow, Kestrin_Home_Window, Kestrin_Register_Window,
      Kestrin_Login_Window, CloudConsentWindow;

  void UserIsAuthenticated();
  void PromptUserToMakeAccount();
  void ConsentForDurvix(bool allow);
  void CheckForCloudSaveFile();
  void ConsentForCloud(bool allowed);
  void OfflineContinue();
  // On to the garage, not signed in.
  void ContinueWithoutAccount();

  void OnCreate() override;
};

}  // namespace zav
