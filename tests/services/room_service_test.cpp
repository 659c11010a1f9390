/*
 * Plays several real-time clients against a running RoomService and checks what each of them
 * receives. Welcomed connects a client and completes the hello; after that a test sends room,
 * object and call packets and reads the answers by position, since the values in a packet carry no
 * names. The service asks accounts_ who a token belongs to and who is friends with whom, so
 * entries placed there decide who gets in and who is found. That something is not sent can only be
 * shown by waiting a short while for it.
 */
#include "services/rooms/room_service.h"

#include "platform/storage/digests.h"
#include "services/link_client.h"
#include "services/rooms/room_protocol.h"

namespace zav {
namespace {

using namespace rooms;
using wire::Value;

constexpr const char* kApp = "zav-rooms";

class RoomServiceTest : public ::testing::Test {
 protected:
  RoomServiceTest() {
    accounts_.tokens["ann-token"] = {.user_id = 7, .nickname = "Ann", .standing = "Good"};
    accounts_.tokens["bob-token"] = {.user_id = 8, .nickname = "Bob", .standing = "Good"};
    accounts_.tokens["cid-token"] = {.user_id = 9, .nickname = "Cid", .standing = "Good"};
    accounts_.tokens["banned-token"] = {.user_id = 10, .nickname = "Dan", .standing = "banned_online"};
  }

  // A client welcomed under that token.
  std::unique_ptr<LinkClient> Welcomed(const std::string& token, int32_t account,
                                       const std::string& region = "") {
    auto client = std::make_unique<LinkClient>(service_.port());
    client->Send(kHello,
                 {wire::kProtocolVersion, std::string(kApp), region, UserIdOf(token), account, token});
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; a client that
    // got no welcome is therefore still returned.
    EXPECT_TRUE(client->Next(kWelcome)) << token;
    return client;
  }

  // The id is the MD5 of the account number followed directly by the nickname, "7Ann" for the
  // first account. A token without an account makes at() throw, so callers with doubtful tokens
  // must check first.
  std::string UserIdOf(const std::string& token) {
    const auto& who = accounts_.tokens.at(token);
    return Md5Hex(std::to_string(who.user_id) + who.nickname);
  }

  // Declared before service_, which is constructed with it and keeps consulting it, so it also
  // outlives the service.
  FakeAccounts accounts_;
  RoomService service_{{.app_id = kApp}, accounts_};
};

TEST_F(RoomServiceTest, RefusesEveryHelloThatItMustNot) {
  struct Case {
    const char* what;
    int32_t version;
    std::string app, region, token;
    int32_t account;
    Refusal refusal;
    bool forged = false;  // A real-time user id that is not the account's.
  };
  // The expected code shows which check caught the hello. The unknown token also goes with an
  // empty user id, as no account exists to compute one from, yet the answer must be kBadToken.
  const Case cases[] = {
      {"an old game", 0, kApp, "eu", "ann-token", 7, kWrongVersion},
      {"another app", 1, "other", "eu", "ann-token", 7, kUnknownApp},
      {"a region that is none", 1, kApp, "mars", "ann-token", 7, kUnknownRegion},
      {"an unknown token", 1, kApp, "eu", "stolen", 7, kBadToken},
      {"another's account id", 1, kApp, "eu", "ann-token", 8, kNotYourUserId},
      {"a ban from online play", 1, kApp, "eu", "banned-token", 10, kBanned},
      {"a user id computed for another", 1, kApp, "eu", "ann-token", 7, kNotYourUserId, true},
  };
  for (const Case& c : cases) {
    LinkClient client(service_.port());
    const std::string user_id = accounts_.tokens.contains(c.token) ? UserIdOf(c.token) : "";
    client.Send(kHello,
                {c.version, c.app, c.region, c.forged ? std::string("x") : user_id, c.account, c.token});
    const auto refused = client.Next(kRefused);
    // ASSERT stops the test here, because the next line reads the packet.
    ASSERT_TRUE(refused) << c.what;
    EXPECT_EQ(std::get<int32_t>(refused->values[0]), c.refusal) << c.what;
    // A refusal is not only an answer: the service must end the connection as well.
    EXPECT_TRUE(client.disconnected()) << c.what;
  }
  // "" takes the default region, and the answer names it.
  LinkClient client(service_.port());
  client.Send(kHello, {wire::kProtocolVersion, std::string(kApp), std::string(), UserIdOf("ann-token"), 7,
                       std::string("ann-token")});
  const auto welcome = client.Next(kWelcome);
  ASSERT_TRUE(welcome);
  EXPECT_EQ(std::get<std::string>(welcome->values[0]), "eu");
}

TEST_F(RoomServiceTest, ALateJoinerSeesThePlayersAndObjectsAndOnlyTheOwnerTicks) {
  auto ann = Welcomed("ann-token", 7);
  // The packet ends in two counted lists: one property, SceneName with the value Motocross_3, and
  // then one name, SceneName again. Rooms without either send 0, 0, as Bob's attempt does below.
  ann->Send(kCreateRoom, {std::string("Motocross_3_42_Ann_eu"), 6, 1, 1, 1, std::string("SceneName"),
                          std::string("Motocross_3"), 1, std::string("SceneName")});
  ASSERT_TRUE(ann->Next(kJoined));
  ann->Send(kCreateObject, {1001, std::string("BikePrefabs/Bike0"), 1.f, 2.f, 3.f, 0.f, 0.f, 0.f, 1.f});

  auto bob = Welcomed("bob-token", 8);
  bob->Send(kJoinLobby, {});
  const auto lobby = bob->Next(kLobby);
  ASSERT_TRUE(lobby);
  // The lobby packet starts with the number of rooms, and their names come after it.
  EXPECT_EQ(std::get<int32_t>(lobby->values[0]), 1);
  EXPECT_EQ(std::get<std::string>(lobby->values[1]), "Motocross_3_42_Ann_eu");
  // A second room of that name is refused.
  bob->Send(kCreateRoom, {std::string("Motocross_3_42_Ann_eu"), 6, 1, 1, 0, 0});
  const auto taken = bob->Next(kFailed);
  ASSERT_TRUE(taken);
  EXPECT_EQ(std::get<int32_t>(taken->values[1]), kNameTaken);

  bob->Send(kJoinRoom, {std::string("Motocross_3_42_Ann_eu")});
  const auto joined = bob->Next(kJoined);
  ASSERT_TRUE(joined);
  // The reader moves forward with each call, so values that are not checked must still be read, or
  // every later check would look at the wrong one.
  wire::Reader in(*joined);
  EXPECT_EQ(in.Int(), 2);  // Bob's actor number.
  EXPECT_EQ(in.Int(), 1);  // Ann is the master.
  in.Text();
  ASSERT_EQ(in.Int(), 2);  // The players in join order, named by their accounts.
  for (const char* name : {"Ann", "Bob"}) {
    in.Int();
    EXPECT_EQ(in.Text(), name);
    in.Count(16);
  }
  ASSERT_EQ(in.Count(16), 1);  // The room's property.
  // Reads past the property's key and its value.
  in.Text(), in.Text();
  ASSERT_EQ(in.Int(), 1);  // Her bike.
  EXPECT_EQ(in.Int(), 1001);
  EXPECT_EQ(in.Int(), 1);
  EXPECT_EQ(in.Text(), "BikePrefabs/Bike0");
  EXPECT_TRUE(ann->Next(kEntered));

  // Bob may not tick, destroy or make what is not his; Ann's ticks reach him, stamped with her actor.
  bob->Send(kTick, {1001, 9.f});
  bob->Send(kDestroyObject, {1001});
  // The three creations fail for different reasons. Id 1002 lies in the same thousand as Ann's
  // 1001, while 2001 and 2002 are in Bob's range but name a path that climbs out with ".." and one
  // outside BikePrefabs.
  bob->Send(kCreateObject, {1002, std::string("BikePrefabs/Bike0"), 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f});
  bob->Send(kCreateObject,
            {2001, std::string("BikePrefabs/../../secret"), 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f});
  bob->Send(kCreateObject, {2002, std::string("Scenes/Garage"), 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f});
  ann->Send(kTick, {1001, 5.f, 6.f, 7.f}, false);
  const auto ticked = bob->Next(kTicked);
  ASSERT_TRUE(ticked);
  // The service puts the sender's actor number after the object id, so the 5.f that Ann sent as
  // the second value arrives as the third.
  EXPECT_EQ(std::get<int32_t>(ticked->values[1]), 1);
  EXPECT_EQ(std::get<float>(ticked->values[2]), 5.f);
  // Each of these waits its full time when all is well. Packets gathered during the first wait
  // stay queued, so the shorter waits after it still search them.
  EXPECT_FALSE(ann->Next(kTicked, 0.3));
  EXPECT_FALSE(ann->Next(kObjectDestroyed, 0.1));
  EXPECT_FALSE(ann->Next(kObjectCreated, 0.1));

  // A call names its sender as the service knows it; one for an absent actor goes nowhere.
  bob->Send(kCall, {kToActor, 1, 1001, std::string("RespawnPlayer"), 1, std::string("BikePrefabs/Bike0")});
  const auto called = ann->Next(kCalled);
  ASSERT_TRUE(called);
  EXPECT_EQ(std::get<int32_t>(called->values[0]), 2);
  bob->Send(kCall, {kToActor, 5, 0, std::string("Hello")});
  EXPECT_FALSE(ann->Next(kCalled, 0.3));

  // When Ann leaves, her bike goes, and Bob is the master.
  ann->Send(kLeaveRoom, {});
  // This must be read before kGone: Next throws away whatever came before its match, so asking for
  // kGone first would lose this packet.
  EXPECT_TRUE(bob->Next(kObjectDestroyed));
  const auto gone = bob->Next(kGone);
  ASSERT_TRUE(gone);
  // The second value is the actor number of the new master, here Bob's 2.
  EXPECT_EQ(std::get<int32_t>(gone->values[1]), 2);
}

TEST_F(RoomServiceTest, TellsWhereFriendsRideAndNothingOfOthers) {
  accounts_.friends.insert({7, 8});
  auto ann = Welcomed("ann-token", 7, "us");
  // The fourth value is 0 where the other tests send 1, and this is what makes the room invisible.
  ann->Send(kCreateRoom, {std::string("Secret_1_Ann_us"), 6, 1, 0, 0, 0});
  ASSERT_TRUE(ann->Next(kJoined));
  // Ann's friend Bob must learn that she is online and in which room; Cid, who is no friend, gets
  // 0 and an empty name.
  for (const auto& [token, account, online] :
       {std::tuple{"bob-token", 8, 1}, std::tuple{"cid-token", 9, 0}}) {
    auto asker = Welcomed(token, account, "eu");  // The lookup spans regions.
    asker->Send(kFindFriends, {1, UserIdOf("ann-token")});
    const auto found = asker->Next(kFriends);
    ASSERT_TRUE(found);
    EXPECT_EQ(std::get<int32_t>(found->values[2]), online) << token;
    EXPECT_EQ(std::get<std::string>(found->values[3]), online ? "Secret_1_Ann_us" : "") << token;
    // An invisible room is in no lobby, yet its exact name joins it, from its own region only.
    asker->Send(kJoinLobby, {});
    EXPECT_EQ(std::get<int32_t>(asker->Next(kLobby)->values[0]), 0);
    asker->Send(kJoinRoom, {std::string("Secret_1_Ann_us")});
    // Both askers are in "eu" and the room is in "us", so even the friend who was just told its
    // name cannot join it.
    EXPECT_EQ(std::get<int32_t>(asker->Next(kFailed)->values[1]), kRoomMissing);
  }
}

TEST_F(RoomServiceTest, CutsOffAHostileClientAndLeavesTheOthersAlone) {
  auto ann = Welcomed("ann-token", 7);
  ann->Send(kCreateRoom, {std::string("Room_1_Ann_eu"), 6, 1, 1, 0, 0});
  ASSERT_TRUE(ann->Next(kJoined));
  auto mallory = Welcomed("bob-token", 8);
  mallory->Send(kJoinRoom, {std::string("Room_1_Ann_eu")});
  ASSERT_TRUE(mallory->Next(kJoined));
  // Each string is sent ten times, thirty packets in all, so the test does not depend on the
  // service cutting a client off at the first bad one.
  for (const std::string& bytes :
       {std::string("\x0b\x09", 2), std::string("\xee"), std::string("\x0e\x03\xff\xff")})
    for (int i = 0; i < 10; ++i) mallory->SendBytes(bytes);
  EXPECT_TRUE(mallory->disconnected());
  // Ann hears of the departure because the hostile client had joined her room. Her ping then shows
  // that her own connection still works.
  EXPECT_TRUE(ann->Next(kGone));
  ann->Send(kPing, {42});
  EXPECT_EQ(std::get<int32_t>(ann->Next(kPong)->values[0]), 42);
}

}  // namespace
}  // namespace zav
