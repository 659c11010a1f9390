#pragma once

#include "platform/scene/component.h"

namespace zav {

class BaseRaceMP;
class GarageMP;
class ParentalLockUI;
class TextField;

// The way into a multiplayer panel: the first tap arms it, the second opens the panel and connects. Testers
// unlock it with an access code, whose digest is a setting.
class MpTestingWindow : public Component {
 public:
  bool interactable = true;
  bool StateB = false;  // Armed: the next tap opens.
  Ref<Object> PasswordWindow, NextUI, PrevUI, Nav_Activate, Nav_Deactivate;
  Ref<Object> ArmedMark;  // Shown while armed.
  Ref<GarageMP> Garage_MP_Script;
  Ref<BaseRaceMP> BaseRace_MP_Script;
  Ref<TextField> PassInput;
  Ref<ParentalLockUI> parentalLock;

  void Tap();
  void SetButtonInteractable(bool inter);
  void ConnectAndContinue();
  void TriggerUnlock();
  void SetPassWord();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool Granted();
  void Arm(bool armed);

  bool stored_access_ = false;
};

}  // namespace zav
