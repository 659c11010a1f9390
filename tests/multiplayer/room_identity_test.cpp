/*
 * Checks the text and byte forms used for rooms: a room name composed and parsed again, a user id
 * hashed to hexadecimal, the words and region codes for a connection, and a bike sample packed and
 * read back. The calls go straight to the functions under test, so no world or network is set up.
 * The round trips matter most, since a change to the composing side must be matched on the parsing
 * side.
 */
#include "multiplayer/rooms/room_identity.h"

#include <gtest/gtest.h>

#include "multiplayer/binding/bike_record.h"
#include "multiplayer/rooms/garage_mp.h"

namespace zav {
namespace {

TEST(RoomIdentity, ARoomNameComesApartFromTheRight) {
  struct Case {
    const char* name;
    RoomInfoData parsed;
  };
  // Region, nickname and id are the last three pieces, and the scene name keeps the underscores
  // that remain. Three pieces in all are too few, so Motocross_42_Ann must give the same fields as
  // a default RoomInfoData.
  const Case cases[] = {
      {"Motocross2_42_Ann_eu", {"Motocross2", "42", "Ann", "eu"}},
      {"Motocross_3_42_Ann_eu", {"Motocross_3", "42", "Ann", "eu"}},
      {"Motocross_42_Ann", {}},
  };
  for (const Case& c : cases) {
    const RoomInfoData data = RoomInfoData::FromRoomName(c.name);
    EXPECT_EQ(data.sceneName, c.parsed.sceneName) << c.name;
    EXPECT_EQ(data.roomId, c.parsed.roomId) << c.name;
    EXPECT_EQ(data.nickname, c.parsed.nickname) << c.name;
    EXPECT_EQ(data.region, c.parsed.region) << c.name;
  }
  // A nickname's "_" would shift the parse, so the name writes it "-".
  const std::string name = RoomIdentity::ComposeRoomName("Motocross_3", 7, "Rider_One*", "us");
  // The asterisk turns into a hyphen as well, and nothing turns back: parsing gives Rider-One-,
  // not the nickname passed in.
  EXPECT_EQ(name, "Motocross_3_7_Rider-One-_us");
  EXPECT_EQ(RoomInfoData::FromRoomName(name).nickname, "Rider-One-");
}

TEST(RoomIdentity, TheRealTimeUserIdIs32HexDigitsOfTheIdAndNickname) {
  const std::string id = RoomIdentity::RealTimeUserId({.user_id = "1", .user_nickname = "Ann"});
  // The id and the nickname are hashed as one string with nothing between them.
  EXPECT_EQ(id, RoomIdentity::CalculateMD5Hash("1Ann"));
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), id.npos);
}

TEST(GarageMP, GradesTheConnectionAndKnowsFourRegions) {
  // The pings sit on the edges of the grades: 140 is still bad and 141 very bad. Zero counts as no
  // connection, not as a perfect one.
  const std::pair<int, const char*> grades[] = {{0, "Disconnected"},         {1, "Excellent Connection"},
                                                {61, "Good Connection"},     {100, "Good Connection"},
                                                {139, "Bad Connection"},     {140, "Bad Connection"},
                                                {141, "Very Bad Connection"}};
  for (const auto& [ping, word] : grades) EXPECT_STREQ(GarageMP::HealthOf(ping).word, word) << ping;
  EXPECT_EQ(GarageMP::RegionOf(0), "");
  EXPECT_EQ(GarageMP::RegionOf(3), "us");
  EXPECT_FALSE(GarageMP::RegionOf(4));
}

TEST(BikeRecord, CarriesTheFifteenFieldsAndRefusesWhatCannotBeShown) {
  ReplayData sample;
  sample.EngineRPM = 9000;
  // A float holds 359.5 exactly, so the comparison after the round trip can ask for equality.
  sample.RearSpringPosition = 359.5f;
  sample.Engine_KMH = 100;
  const std::string block = BikeRecord::Pack(sample, true);
  ASSERT_EQ(block.size(), BikeRecord::kSize);
  bool fall = false;
  const std::optional<ReplayData> back = BikeRecord::Unpack(block, fall);
  ASSERT_TRUE(back);
  EXPECT_TRUE(fall);
  EXPECT_EQ(back->EngineRPM, 9000);
  EXPECT_EQ(back->RearSpringPosition, 359.5f);
  EXPECT_EQ(back->Engine_KMH, 100);

  sample.Engine_KMH = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(BikeRecord::Unpack(BikeRecord::Pack(sample, false), fall));
  // The speed is made finite again, so the next refusal can come from the NaN alone.
  sample.Engine_KMH = 0;
  sample.FrontSpringPosition = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(BikeRecord::Unpack(BikeRecord::Pack(sample, false), fall));
  // This block was accepted above; one byte less than kSize is enough to refuse it.
  EXPECT_FALSE(BikeRecord::Unpack(block.substr(1), fall));
}

}  // namespace
}  // namespace zav
