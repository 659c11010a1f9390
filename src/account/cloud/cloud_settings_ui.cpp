/*
 * Shows whether cloud saving is allowed and lets the player change it. The consent preference is
 * the only state: Store writes it, and Refresh reads it back through ConsentManager to set the
 * texts, colour, icon and button. The cloud work itself is handed to LocalFileHandler.
 */
#include "account/cloud/local_file_handler.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "shell/consent/consent_manager.h"
#include "shell/language/ui_language_ref.h"
#include "shell/settings/preference_codec.h"

namespace zav {

// The settings panel that switches cloud saving on or off, and asks for a restore.
class CloudSettingsUI : public Component {
 public:
  Ref<Text> CloudEnabledButton_Text, CloudEnabledButton_Text2;
  Ref<Object> CloudEnabledButton_Active_Icon;
  Ref<Button> CloudRestore_Button;
  Ref<Object> DisableCloudWindow, EnableCloudWindow;
  Ref<LocalFileHandler> localfile;

  void OnActivate() override { Refresh(); }

  // Changes no setting; it only opens the window that fits the current state, where the player
  // confirms.
  void ToggleCloud() {
    (Allowed() ? DisableCloudWindow : EnableCloudWindow)->SetActive(true);
    Refresh();
  }
  void EnableCloudPrompt() {
    // Stored before the check, so consent stays on whatever the check finds.
    Store(true);
    localfile->CheckIfCloudSaveExists();
  }
  // Off first, so that a failed delete still leaves it off.
  void DisableCloudPrompt() {
    Store(false);
    localfile->DeleteFromCloud();
  }
  // The copy stays in the cloud, so it can still be offered if saving is switched on again.
  void DisableCloudWithoutDelete() { Store(false); }
  void RestoreFromCloud() {
    localfile->CheckIfCloudSaveExists();
    Refresh();
  }

 private:
  bool Allowed() const { return ConsentManager::isCloudSaveAllowed(world()); }

  void Store(bool allowed) {
    PreferenceCodec::SetBool(Use<Preferences>(), consent_keys::kCloudSave, allowed);
    Use<Preferences>().Save();
    // Must follow the write, since Refresh shows what is stored and not the argument.
    Refresh();
  }

  void Refresh() {
    const bool allowed = Allowed();
    ShowTranslated(*CloudEnabledButton_Text, allowed ? "Disable Cloud Saving" : "Enable Cloud Saving");
    ShowTranslated(*CloudEnabledButton_Text2,
                   allowed ? "Cloud saving is enabled!" : "Cloud saving is disabled");
    CloudEnabledButton_Text2->color = allowed ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    CloudEnabledButton_Active_Icon->SetActive(allowed);
    // The button stays visible when saving is off and merely stops reacting.
    CloudRestore_Button->object().SetActive(true);
    CloudRestore_Button->SetInteractable(allowed);
  }
};

ZAV_COMPONENT(CloudSettingsUI) {
  ZAV_FIELDS(CloudEnabledButton_Text, CloudEnabledButton_Text2, CloudEnabledButton_Active_Icon,
             CloudRestore_Button, DisableCloudWindow, EnableCloudWindow, localfile);
  ZAV_ACTIONS(ToggleCloud, EnableCloudPrompt, DisableCloudPrompt, DisableCloudWithoutDelete,
              RestoreFromCloud);
}

}  // namespace zav
