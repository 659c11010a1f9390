#include "platform/net/html.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"
#include "shell/startup/terms_text.h"

namespace zav {

// The settings page that shows the terms and the privacy policy as the player accepted them.
class InGameSettingsTermsOfUse : public Component {
 public:
  Ref<Text> TermsOfUseText_UI, PrivacyPolicyText_UI;  // Each in the content of a scroll view.

  void OnFirstFrame() override {
    Show(*TermsOfUseText_UI, "ofuse", kNoTermsText);
    Show(*PrivacyPolicyText_UI, "privacy", "\n \n Error No Privacy Policy Found");
  }

 private:
  void Show(Text& label, const char* element, const char* if_missing) const {
    const std::optional<std::string> html = InnerHtml(Use<Preferences>().GetText(kAcceptedTermsKey), element);
    if (!html) LogInfo("No <terms> tag found.");
    label.text = html ? "\n" + TermsForDisplay(*html) + "\n" : if_missing;
    label.object().GetInParents<ScrollView>()->position.y = 1;
  }
};
ZAV_COMPONENT(InGameSettingsTermsOfUse) { ZAV_FIELDS(TermsOfUseText_UI, PrivacyPolicyText_UI); }

}  // namespace zav
