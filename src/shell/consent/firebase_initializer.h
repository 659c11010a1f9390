#pragma once

#include "platform/scene/component.h"

namespace zav {

// Starts the analytics service as the player's answers allow, and asks for those that are missing.
class FirebaseInitializer : public Component {
 public:
  Ref<Object> AnalyticsConsent_Window, CrashlyticsConsent_Window;
  bool Done = false;  // The service's check has ended, well or not.
  bool AnalyticsConsent = false, CrashlyticsConsent = false, Over13 = false;
  bool isConsentDone = false;

  void CheckForSavedConsent();
  void SetConsentAnalytics(bool consent);
  void SetConsentCrashlytics(bool consent);
  void ShowAnalyticsConsentWindow(bool shown);
  void ShowCrashlyticsConsentWindow(bool shown);

  void OnFirstFrame() override { object().KeepAcrossLoads(); }

 private:
  bool ReadOrAsk(const char* key, bool& answer, const Ref<Object>& window);
  void Answer(const char* key, bool consent, const Ref<Object>& window);
  void StartService();
};

}  // namespace zav
