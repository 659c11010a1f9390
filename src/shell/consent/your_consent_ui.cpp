/*
 * Shows each stored consent answer as a coloured row and lets the player change the ad answer or
 * erase everything. OnActivate fills the rows by passing ConsentManager's queries to ShowRow. The
 * ad button goes through the consent form, whose result ConsentManager then applies. Deletion
 * clears the stored answers and the form, stops analytics and asks for a restart.
 */
#include "platform/hosted/advertising.h"
#include "platform/hosted/analytics.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shell/consent/consent_manager.h"
#include "shell/consent/ump_consent_controller.h"
#include "shell/language/ui_language_ref.h"
#include "shell/parental/parental_configuration.h"

namespace zav {

// The settings page that lists the player's answers, reopens the ad form and deletes them all.
class YourConsentUI : public Component {
 public:
  // Each has a tinted sprite, a picture as child 0 and a text as child 1.
  Ref<Object> IsAChild_ui, PersonalizedAds_ui, Analytics_ui, CrashAnalytics_ui, CloudSave_ui,
      OnlineAccount_ui;
  Asset<Picture> Active, NotActive;
  ActionList UserScript;  // Signs the player out.
  Ref<Object> RestartRequired_UI;
  Ref<UMPConsentController> ump;

  void AdsConsentUMP_Button() {
    // The callback captures the world and not the page, as the form's result is applied through a
    // static method.
    ump->ShowPrivacyOptions([&world = world()] { ConsentManager::ApplyFormAnswer(world); });
  }

  void DeleteAllConsents() {
    // Without the age answer a child's lock would be gone.
    if (Parental_Configuration::Parental_Lock) return;
    using namespace consent_keys;
    Preferences& preferences = Use<Preferences>();
    for (const char* key :
         {kOver13, kPersonalizedAds, kAnalytics, kCrashReports, kCloudSave, kOnlineAccount}) {
      // Deleted and not set to false, so that Has fails and the question counts as unanswered, for
      // example in FirebaseInitializer::ReadOrAsk.
      preferences.Delete(key);
    }
    Use<ConsentForm>().Reset();
    Use<Analytics>().SetCollecting(false);
    // Run before Save, so preferences that these actions may change are stored along with the
    // deletions.
    UserScript.Run();
    preferences.Save();
    RestartRequired_UI->SetActive(true);
  }

  void OnCreate() override {
    // A controller already in the world is reused; otherwise the page adds one to its own object,
    // so the button has one to call.
    ump = world().FindFirst<UMPConsentController>();
    if (!ump) ump = object().Add<UMPConsentController>();
  }

  void OnActivate() override {
    ShowRow(*IsAChild_ui, ConsentManager::isUserChild, "You are under 13", "You are over 13");
    ShowRow(*PersonalizedAds_ui, ConsentManager::isPersonalizedAdsAllowed,
            "You consent to receive personalized ads", "You do not consent to receive personalized ads");
    ShowRow(*Analytics_ui, ConsentManager::isAnalyticsAllowed,
            "You agreed to share usage data to help us improve", "You chose not to share usage data");
    ShowRow(*CrashAnalytics_ui, ConsentManager::isCrashReportingAllowed,
            "You consent to send crash reports to help us fix bugs faster",
            "You do not consent to crash reporting");
    ShowRow(*CloudSave_ui, ConsentManager::isCloudSaveAllowed,
            "You consent to store your save data on our servers for backup and sync",
            "You do not consent to cloud saving - your data stays on your device only");
    ShowRow(*OnlineAccount_ui, ConsentManager::isDurvixActive,
            "You consent to create and use an online account to access features like syncing, friends, or "
            "leaderboards",
            "You do not consent to online account features - everything stays local");
  }

 private:
  // Fills one row from a query. The picture and the text follow the answer itself, and the colour
  // says whether that answer is a good one. On the rows other than the child row, an unanswered
  // question looks the same as a refusal.
  void ShowRow(Object& row, bool (*query)(World&), const char* if_true, const char* if_false) {
    constexpr Color kGreen{0.4143299f, 1, 0, 1}, kRed{1, 0, 0.0756073f, 1};
    const bool answer = query(world());
    // The comparison turns the meaning round for the child row alone, recognised by its address.
    // There a true answer gives true != true, so red, and false gives green; on the other rows the
    // right side is false and `good` equals `answer`.
    const bool good = answer != (&row == IsAChild_ui.get());
    row.Get<Sprite>()->color = good ? kGreen : kRed;
    row.Child(0).Get<Sprite>()->picture = answer ? Active : NotActive;
    ShowTranslated(*row.Child(1).Get<Text>(), answer ? if_true : if_false);
  }
};
ZAV_COMPONENT(YourConsentUI) {
  ZAV_FIELDS(IsAChild_ui, PersonalizedAds_ui, Analytics_ui, CrashAnalytics_ui, CloudSave_ui, OnlineAccount_ui,
             Active, NotActive, UserScript, RestartRequired_UI);
  ZAV_ACTIONS(AdsConsentUMP_Button, DeleteAllConsents);
}

}  // namespace zav
