/*
 * Takes the start-up path from terms to consent, analytics and the expansion download. The text
 * helpers are tested on plain strings; the rest runs in a world whose HTTP replies are waited for
 * first and then given a few frames to reach the screen. Results are read from visible texts,
 * preferences and files in the data folder.
 */
#include "platform/net/html.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "shell/consent/consent_manager.h"
#include "shell/consent/firebase_initializer.h"
#include "shell/settings/preference_codec.h"
#include "shell/startup/terms_text.h"
#include "support/menu_test.h"

namespace zav {
namespace {

using StartupTest = MenuTest;

TEST(TermsText, TurnsHtmlIntoMarkup) {
  // A line break in the source vanishes together with the blanks around it, while a double space
  // inside a line stays. Attributes leave no trace.
  const std::pair<const char*, const char*> cases[] = {
      {"<p>A<br>B</p>", "\nA\nB\n"},
      {"<div style=\"x: y\">one \r\n  two  three</div>", "onetwo  three"},
      {"<h2><em>T</em></h2><p><strong>B</strong></p>", "\n  <size=25><b><i>T</i></b></size> \n\n<b>B</b>\n"},
      {"<ofuse><ul><li>a</li><li>b</li></ul></ofuse>", "\n\n- a\n\n- b\n\n"}};
  for (const auto& [html, markup] : cases) EXPECT_EQ(TermsForDisplay(html), markup) << html;
}

TEST(TermsText, IsFoundInItsPageByteForByte) {
  // The tag inside the comment must be skipped, upper case must match, and entities and line ends
  // must come through undecoded. An unclosed tag runs to the end of the page, and a missing one
  // gives nullopt.
  const char* page =
      "<!-- <terms>no</terms> --><body><TERMS id='a'>\r\n<ofuse>A &amp; "
      "<p>B</p></ofuse><privacy>C</privacy></terms>D";
  EXPECT_EQ(InnerHtml(page, "terms"), "\r\n<ofuse>A &amp; <p>B</p></ofuse><privacy>C</privacy>");
  EXPECT_EQ(InnerHtml(page, "privacy"), "C");
  EXPECT_EQ(InnerHtml("<terms>cut short", "terms"), "cut short");
  EXPECT_EQ(InnerHtml("", "terms"), std::nullopt);
}

TEST_F(StartupTest, AcceptingAPageWithoutTermsKeepsTheAcceptedCopy) {
  Preferences& preferences = world().Use<Preferences>();
  preferences.SetInt(consent_keys::kOver13, 0);
  preferences.SetText(kAcceptedTermsKey, "<p>Accepted</p>");
  world().Use<Settings>().Set("terms_address", "/store.html");
  LoadScene("Startup");
  RunFrames(2);
  Click("Refuse");
  // The reply arrives outside the frame loop, so running frames alone might not be enough.
  world().Use<Http>().WaitForReplies(10);
  RunFrames(3);
  EXPECT_TRUE(Shows(kNoTermsText));
  Click("Accept");
  // Accepting the placeholder text must not overwrite the copy accepted earlier.
  EXPECT_EQ(preferences.GetText(kAcceptedTermsKey), "<p>Accepted</p>");
}

TEST_F(StartupTest, TheAnalyticsStartUpAsksForWhatIsMissingAndReportsVisits) {
  // With no age answer stored, the user does not count as a child.
  EXPECT_FALSE(ConsentManager::isUserChild(world()));
  world().Use<Preferences>().SetInt(consent_keys::kOver13, 1);
  FirebaseInitializer& start = *Build(R"(<Object><GameSceneAnalytics/>
      <FirebaseInitializer AnalyticsConsent_Window="A" CrashlyticsConsent_Window="C"/>
      <Object name="A" active="false"/><Object name="C" active="false"/></Object>)")
                                    .Get<FirebaseInitializer>();
  // This scene is entered before any consent, so no scene_enter event for it may appear later. The
  // initializer is used again after the load and therefore has to survive it.
  LoadScene("cleanup");
  start.CheckForSavedConsent();
  EXPECT_TRUE(world().Find("A"));
  // Answering the first question closes its window and opens the second; Done follows the second
  // answer.
  start.SetConsentAnalytics(true);
  EXPECT_TRUE(world().Find("C") && !world().Find("A"));
  start.SetConsentCrashlytics(false);
  LoadScene("QuitScene");
  EXPECT_TRUE(start.Done);
  // Reported in whole seconds, a visit of about 2.4 becomes 2.
  RunSeconds(2.4f);
  world().NotifyPause(true);
  // A repeated pause must not report the same visit again, so the file still comes to three lines.
  world().NotifyPause(true);

  const std::string events = ReadWholeFile(data_folder() + "/analytics.jsonl").value_or("");
  EXPECT_THAT(events,
              testing::HasSubstr(R"({"duration_sec":2,"event":"scene_session","scene_name":"QuitScene")"));
  EXPECT_THAT(events, testing::Not(testing::HasSubstr(R"("scene_enter","scene_name":"cleanup")")));
  EXPECT_EQ(std::ranges::count(events, '\n'), 3);
}

TEST_F(StartupTest, AFailedExpansionDownloadLeavesNoFile) {
  Object& tool = Build("<Object><Text/><OBBMAN obb_url='/missing.obb' Obbtext='.'/></Object>");
  RunFrames(1);
  world().Use<Http>().WaitForReplies(10);
  RunFrames(2);
  EXPECT_THAT(tool.Get<Text>()->text, testing::HasSubstr("404"));
  // Any name containing obb would give away a partial download or an error page saved as the file.
  EXPECT_THAT(ListFolder(data_folder()), testing::Each(testing::Not(testing::HasSubstr("obb"))));
}

}  // namespace
}  // namespace zav
