/*
 * Brings the analytics service in line with the stored answers, asking for one missing answer at a
 * time. CheckForSavedConsent is the hub: it reads the answers, opens a window and stops if one is
 * missing, or goes on to StartService. The two SetConsent actions store an answer through Answer,
 * which runs the check again and so leads to the next question or to the start.
 */
#include "shell/consent/firebase_initializer.h"

#include "platform/hosted/analytics.h"
#include "platform/scene/describe.h"
#include "shell/consent/consent_manager.h"
#include "shell/settings/preference_codec.h"

namespace zav {

using namespace consent_keys;

ZAV_COMPONENT(FirebaseInitializer) {
  ZAV_FIELDS(AnalyticsConsent_Window, CrashlyticsConsent_Window, Done, AnalyticsConsent, CrashlyticsConsent,
             Over13, isConsentDone);
  ZAV_ACTIONS(CheckForSavedConsent, SetConsentAnalytics, SetConsentCrashlytics, ShowAnalyticsConsentWindow,
              ShowCrashlyticsConsentWindow);
}

void FirebaseInitializer::CheckForSavedConsent() {
  Over13 = PreferenceCodec::GetBool(Use<Preferences>(), kOver13, Over13);
  // Under 13 both answers are forced to false in the fields, without asking and without touching
  // the stored ones.
  if (!Over13) {
    LogInfo("FireBase user is under 13");
    // The service is still started below, with collecting off.
    AnalyticsConsent = CrashlyticsConsent = false;
  } else if (!ReadOrAsk(kAnalytics, AnalyticsConsent, AnalyticsConsent_Window) ||
             !ReadOrAsk(kCrashReports, CrashlyticsConsent, CrashlyticsConsent_Window)) {
    return;
  }
  StartService();
}

bool FirebaseInitializer::ReadOrAsk(const char* key, bool& answer, const Ref<Object>& window) {
  const bool stored = Use<Preferences>().Has(key);
  answer = PreferenceCodec::GetBool(Use<Preferences>(), key, answer);
  if (!stored && window) window->SetActive(true);
  return stored;
}

void FirebaseInitializer::StartService() {
  Use<Analytics>().SetCollecting(AnalyticsConsent);
  // Collecting is set on every pass, so a changed answer takes effect, but the dependency check is
  // started just once.
  if (std::exchange(isConsentDone, true)) return;
  Use<Analytics>().CheckDependencies().Then(*this, [this](const std::string& status) {
    status == Analytics::kAvailable ? LogInfo("Firebase is ready to use.")
                                    : LogError("Could not resolve all Firebase dependencies: {}", status);
    Done = true;
  });
}

void FirebaseInitializer::Answer(const char* key, bool consent, const Ref<Object>& window) {
  // Must be stored before CheckForSavedConsent runs, which reads the key again and would otherwise
  // reopen the window.
  PreferenceCodec::SetBool(Use<Preferences>(), key, consent);
  Use<Preferences>().Save();
  LogInfo("{} set to {}", key, consent ? "True" : "False");
  if (window) window->SetActive(false);
  CheckForSavedConsent();
}

void FirebaseInitializer::SetConsentAnalytics(bool consent) {
  AnalyticsConsent = consent;
  Answer(kAnalytics, consent, AnalyticsConsent_Window);
}

void FirebaseInitializer::SetConsentCrashlytics(bool consent) {
  CrashlyticsConsent = consent;
  Answer(kCrashReports, consent, CrashlyticsConsent_Window);
}

void FirebaseInitializer::ShowAnalyticsConsentWindow(bool shown) {
  AnalyticsConsent_Window->SetActive(shown);
}

void FirebaseInitializer::ShowCrashlyticsConsentWindow(bool shown) {
  CrashlyticsConsent_Window->SetActive(shown);
}

}  // namespace zav
