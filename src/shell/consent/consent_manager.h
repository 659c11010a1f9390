#pragma once

#include "platform/scene/component.h"

namespace zav {

// The preferences that hold the player's answers, as booleans.
namespace consent_keys {
inline constexpr const char* kOver13 = "isUserOver13";
inline constexpr const char* kPersonalizedAds = "consent_to_personalized_ads";
inline constexpr const char* kAnalytics = "FirebaseAnalytics_Consent";
inline constexpr const char* kCrashReports = "FirebaseCrashlytics_Consent";
inline constexpr const char* kCloudSave = "CloudSave_Consent";
inline constexpr const char* kOnlineAccount = "DurvixActive_Consent";
}  // namespace consent_keys

// Each query is false, with a line in the log, while its question is unanswered.
class ConsentManager : public Component {
 public:
  static inline Ref<ConsentManager> instance;

  static bool isUserChild(World& world);
  static bool isPersonalizedAdsAllowed(World& world);
  static bool isAnalyticsAllowed(World& world);
  static bool isCrashReportingAllowed(World& world);
  static bool isCloudSaveAllowed(World& world);
  // The online account.
  static bool isDurvixActive(World& world);

  // Tells the advertising service, and stores the answer for both analytics and crash reports.
  static void Apply(World& world, bool child, bool personalized_ads, bool usage_data);
  // The same with what the ad consent form has found, and no usage data.
  static void ApplyFormAnswer(World& world);

  void OnCreate() override;
};

}  // namespace zav
