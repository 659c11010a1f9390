/*
 * Tests the words that tell when a player was last seen and where they ride. Times are made by Ago
 * relative to the fixed kNow, so the results don't depend on the day of the run. The last test
 * repeats some of them through a language table.
 */
#include "account/social/presence.h"

#include <gtest/gtest.h>

#include "account/service/dates.h"
#include "platform/storage/preferences.h"
#include "shell/language/languages.h"
#include "support/world_test.h"

namespace zav {
namespace {

constexpr int64_t kNow = 1780315200;  // 2026-06-01T12:00:00Z

// Writes the moment that many seconds before kNow in the service's form: Ago(60) gives
// "2026-06-01T11:59:00Z".
std::string Ago(int64_t seconds) {
  const int64_t then = kNow - seconds;
  const std::time_t time = then;
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Last logins are UTC whatever the machine's zone, as the service writes them.
TEST(Presence, SaysHowLongAgoInUtc) {
  // A login wrongly read as local time would be seven hours off here, enough to change the answers
  // below.
  setenv("TZ", "America/Los_Angeles", 1);
  tzset();
  // Amounts are rounded down to the largest whole unit: 150 seconds are 2 minutes, 9000 are 2
  // hours.
  const struct {
    int64_t seconds;
    const char* said;
  } cases[] = {{59, "Just now"}, {60, "1 minute"},        {150, "2 minutes"},      {9000, "2 hours"},
               {86400, "1 day"}, {45 * 86400, "1 month"}, {800 * 86400, "2 years"}};
  for (const auto& [seconds, said] : cases) EXPECT_EQ(GetTimeAgo(Ago(seconds), kNow), said) << seconds;
  EXPECT_EQ(GetTimeAgo(Ago(7200), kNow, " ago"), "2 hours ago");
  EXPECT_EQ(GetTimeAgo("", kNow), "Unknown");
  EXPECT_EQ(GetTimeAgo("yesterday", kNow), "Unknown");
  unsetenv("TZ");
  tzset();
}

// The limit itself is already offline, and so is a player without a login time.
TEST(Presence, IsOnlineForFiveMinutesAfterALogin) {
  EXPECT_TRUE(IsOnline(Ago(4 * 60), kNow));
  EXPECT_FALSE(IsOnline(Ago(5 * 60), kNow));
  EXPECT_FALSE(IsOnline("", kNow));
}

// The scene is what stands before the last three parts, so it may contain an underscore and a
// number itself.
TEST(Presence, ReadsTheSceneOfARoomsName) {
  EXPECT_EQ(RoomScene("Motocross2_42_Ann_eu"), "Motocross2");
  EXPECT_EQ(RoomScene("Motocross_3_42_Ann_eu"), "Motocross_3");
  EXPECT_EQ(RoomScene("42_Ann_eu"), "");
  EXPECT_EQ(RoomScene(""), "");
}

class PresenceWords : public WorldTest {};

// The counts and presence that code writes read in the player's language, and in English without a row.
TEST_F(PresenceWords, FillsTheTranslatedPattern) {
  AddFile(
      "LanguageData/de-DE.tsv",
      "({0}) Friends\t({0}) Freunde\nIn {0}\tIn {0}\n{0} days ago\tvor {0} Tagen\nJust now\tgerade eben\n");
  world().Use<Preferences>().SetText(kLanguageKey, "DE");
  Object& canvas = Build(R"(<Object name="Canvas"><UI_Language_Ref/><Object name="Row"/></Object>)");
  const Object& row = *canvas.FindChild("Row");
  EXPECT_EQ(SayWith(row, "({0}) Friends", "3"), "(3) Freunde");
  EXPECT_EQ(SayWith(row, "In {0}", "Motocross_3"), "In Motocross_3");
  EXPECT_EQ(SayWith(row, "({0}) Friend Requests", "1"), "(1) Friend Requests");
  // The suffix belongs to the pattern that is looked up, "{0} days ago". The singular further down
  // has no row in the table and stays English, and "Just now" never takes the suffix.
  EXPECT_EQ(GetTimeAgo(Ago(3 * 86400), kNow, " ago", &row), "vor 3 Tagen");
  EXPECT_EQ(GetTimeAgo(Ago(30), kNow, " ago", &row), "gerade eben");
  EXPECT_EQ(GetTimeAgo(Ago(86400), kNow, " ago", &row), "1 day ago");
}

}  // namespace
}  // namespace zav
