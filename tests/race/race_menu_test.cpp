/*
 * Checks the text made for times, places, scores and vehicles, then the race picking menu of the
 * garage scene. The menu tests start with Dovrel picked and feed the menu replies or saved times
 * directly.
 */
#include "account/service/security_utils.h"
#include "platform/ui/text.h"
#include "race/progress.h"
#include "race/selection/menu_race_pick.h"
#include "race/time_text.h"
#include "support/menu_test.h"

namespace zav {
namespace {

using KestrinAPI::SecurityUtils::CrypedTime;

// Whole hours are dropped: 3725.25 s is 62 min 5.25 s and reads 02:05:250. Rounding carries into
// the minutes, so 59.9996 s reads 01:00:000, while the replay's text cuts 75.9 s down to 01:15. A
// score may have blanks before it and a decimal comma.
TEST(RaceTextTest, TimesPlacesAndVehicles) {
  const std::pair<std::string, std::string> cases[] = {
      {LapTimeText(3725.25), "02:05:250"},
      {LapTimeText(59.9996), "01:00:000"},
      {RaceTimeText(83.456), "1:23:456"},
      {ReplayTimeText(75.9), "01:15"},
      {Menu_RacePick::PlacementText(3), "FINISHED 3RD PLACE"},
      {Menu_RacePick::PlacementText(21), "FINISHED 21TH PLACE"},
      {Menu_RacePick::ScoreText(" " + Print(CrypedTime(75.5f)) + ",0"), "01:15:500"},
      {Menu_RacePick::ScoreText("fast"), "Parsing failed!"},
      {SplitVehicleText("{KMA}{Wasp 250}").model, "Wasp 250"},
      {SplitVehicleText("{KMA} {Wasp").manufacturer, "Unknown"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

class RaceMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    LoadScene("MotocrossGarage");
    RunSeconds(3);
    Click("RideButton");
    Click("Maps/Dovrel");
  }
  Menu_RacePick& menu() { return The<Menu_RacePick>("Main Camera"); }
};

TEST_F(RaceMenuTest, TheLeaderboardShowsDescaledRowsOrTheServicesError) {
  // Without asking the service, whose answer could come in between.
  menu().Leaderboard_Window->SetActive(true);
  // The second row has a list for a score and no names. It must still appear, with its error text,
  // and not spoil the first row.
  menu().ShowLeaderboard(R"({"leaderboard": [{"username": "<b>Ann", "score": ")" + Print(CrypedTime(61)) +
                         R"(", "motorcycle": "{KMA}{Volt}"}, {"score": []}]})");
  RunSeconds(0.3f);
  for (const char* text : {"<b>Ann", "01:01:000", "Volt", "2", "Parsing failed!"})
    EXPECT_TRUE(Shows(text)) << text;
  menu().ShowLeaderboard(R"({"status": "error", "message": "Closed"})");
  EXPECT_TRUE(Shows("Closed"));
}

TEST_F(RaceMenuTest, NothingIsCalledSubmittedUnlessItWasSent) {
  menu().SubmitYourTime();
  EXPECT_TRUE(Shows("Best time for map Dovrel Not found!"));
  SavePersonalBest(world(), "Dovrel", {100, ""});
  menu().SubmitYourTime();
  EXPECT_TRUE(Shows("Best time for map found: Dovrel"));
}

}  // namespace
}  // namespace zav
