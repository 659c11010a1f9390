/*
 * Drives the room client through a world's frames against a real room service that runs in the
 * same process with made-up accounts. The guest is Bob, on the client under test; the host is Ann,
 * on a bare link client that sends protocol messages by hand. Replies arrive in their own time, so
 * the tests step frames until a condition holds and then check what the client shows. SetUp has to
 * give the address and credentials before a test connects.
 */
#include "platform/net/room_client.h"

#include "platform/scene/world.h"
#include "platform/storage/digests.h"
#include "platform/storage/settings.h"
#include "proving_ground/spinner.h"
#include "services/link_client.h"
#include "services/rooms/room_protocol.h"
#include "services/rooms/room_service.h"
#include "support/world_test.h"

namespace zav {
namespace {

using namespace rooms;

class RoomClientTest : public WorldTest {
 protected:
  RoomClientTest() {
    accounts_.tokens["ann-token"] = {.user_id = 7, .nickname = "Ann", .standing = "Good"};
    accounts_.tokens["bob-token"] = {.user_id = 8, .nickname = "Bob", .standing = "Good"};
  }
  void SetUp() override {
    world().Use<Settings>().Set("room_service_address", service_.address());
    // The user id is the digest of the account number followed by the nickname, "8Bob" here and
    // "7Ann" for the host, so id, number and token must agree.
    room().credentials = {.user_id = Md5Hex("8Bob"), .account_id = 8, .token = "bob-token"};
  }
  RoomClient& room() { return world().Use<RoomClient>(); }
  Component& Listener() {
    if (!listener_) listener_ = &Build("<Object/>").Add<Spinner>();
    return *listener_;
  }

  // Runs frames until it holds, for up to two seconds of real time.
  bool Until(const std::function<bool()>& holds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!holds()) {
      // The condition is tested before the clock, so one that holds already costs no frame.
      if (std::chrono::steady_clock::now() > end) return false;
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Ann, on a raw client, hosts a room with her bike in it.
  std::unique_ptr<LinkClient> AnnHosts() {
    auto ann = std::make_unique<LinkClient>(service_.port());
    ann->Send(kHello, {wire::kProtocolVersion, std::string("zav-rooms"), std::string(), Md5Hex("7Ann"), 7,
                       std::string("ann-token")});
    EXPECT_TRUE(ann->Next(kWelcome));
    ann->Send(kCreateRoom, {std::string("Motocross_3_1_Ann_eu"), 6, 1, 1, 1, std::string("SceneName"),
                            std::string("Motocross_3"), 1, std::string("SceneName")});
    EXPECT_TRUE(ann->Next(kJoined));
    for (const char* path : {"BikePrefabs/1", "BikePrefabs/Rival_1"}) {
      // Static, so the first call gives the bike 1001, the number used in the ticks below, and the
      // rival 1002.
      static int id = 1000;
      ann->Send(kCreateObject, {++id, std::string(path), 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f});
    }
    return ann;
  }

  Spinner* listener_ = nullptr;
  FakeAccounts accounts_;
  // Declared after accounts_, which it is built with, and so destroyed before it.
  RoomService service_{{.app_id = "zav-rooms"}, accounts_};
};

TEST_F(RoomClientTest, ATokenThatIsNotTheAccountsIsRefused) {
  std::string why;
  room().on_disconnected.Listen(Listener(), [&](const std::string& text) { why = text; });
  // Bob's id with Ann's token: the token is a good one, but for another account.
  room().credentials.token = "ann-token";
  room().Connect();
  ASSERT_TRUE(Until([&] { return !why.empty(); }));
  EXPECT_EQ(why, "That is not your user id.");
  EXPECT_FALSE(room().connected());
  EXPECT_TRUE(room().idle());
}

TEST_F(RoomClientTest, AGuestSeesTheHostsBikeAndHerTicksAndNothingThatItMayNotMake) {
  const auto ann = AnnHosts();
  // Turns down the rival that Ann also made, which is why one bike is expected below.
  room().may_create = [](const std::string& path) { return path == "BikePrefabs/1"; };
  room().Connect();
  ASSERT_TRUE(Until([&] { return room().connected(); }));
  EXPECT_EQ(room().region(), "eu");
  room().JoinLobby();
  ASSERT_TRUE(Until([&] { return !room().rooms().empty(); }));
  EXPECT_EQ(room().rooms()[0].properties.at("SceneName"), "Motocross_3");
  EXPECT_EQ(room().rooms()[0].players, 1);

  int ticks = 0;
  room().on_tick.Listen(Listener(), [&](Object&, const std::vector<float>& motion, const std::string& block) {
    // Adds 1 only if both the motion and the block came through whole.
    ticks += motion.size() == 1 && motion[0] == 4.f && block == "state";
  });
  ASSERT_TRUE(room().JoinRoom("Motocross_3_1_Ann_eu"));
  ASSERT_TRUE(Until([&] { return room().in_room() && world().FindAllWithTag("Bike").Count() == 1; }));
  EXPECT_EQ(room().local_actor(), 2);
  ASSERT_EQ(room().players().size(), 2u);
  EXPECT_EQ(room().players()[0].nickname, "Ann");
  const Ref<Object> copy = world().FindWithTag("Bike");
  EXPECT_FALSE(room().Owns(*copy));
  EXPECT_EQ(room().OwnerOf(*copy), 1);

  ann->Send(kTick, {1001, 4.f, wire::Block{"state"}}, false);
  ASSERT_TRUE(Until([&] { return ticks == 1; }));
  // While the scene is loading, the room's word waits; ticks are dropped.
  room().dispatching = false;
  ann->Send(kDestroyObject, {1001});
  ann->Send(kTick, {1001, 4.f, wire::Block{"state"}}, false);
  // Time enough for both messages to arrive while dispatching is off; the copy must outlive it.
  RunSeconds(0.3f);
  EXPECT_TRUE(copy);
  room().dispatching = true;
  ASSERT_TRUE(Until([&] { return !copy; }));
  // The second tick matched as well, so a late delivery would have made this 2.
  EXPECT_EQ(ticks, 1);
  EXPECT_GE(room().ping(), 1);

  // The host hears at once that the guest has gone, a goodbye sent among what is still on its way.
  room().SetRoomProperties({{"Map", "Motocross_3"}});
  room().Disconnect();
  EXPECT_TRUE(Until([&] { return bool(ann->Next(kGone, 0.01)); }));
}

}  // namespace
}  // namespace zav
