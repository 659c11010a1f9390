/*
 * Tests how a ride gets its bike and its map: after a failed connection, from a room's properties,
 * by remote calls, and beside other bikes. JoinRoom stands in for the network by making a room in
 * the client's offline mode. The last test pauses, replays and resumes with a second main camera
 * in the world.
 */
#include "editor/example_game_load_save.h"
#include "platform/net/room_client.h"
#include "platform/storage/preferences.h"
#include "race/host/game_setup.h"
#include "race/menu/in_game_main_menu.h"
#include "race/replay/replay_system.h"
#include "support/world_test.h"

namespace zav {
namespace {

class RideHostTest : public WorldTest {
 protected:
  RoomClient& room() { return world().Use<RoomClient>(); }
  GameSetup& setup() { return *GameSetup::Find(world()); }
  int BikeCount() { return world().FindAllWithTag("Bike").Count(); }
  // Offline is cleared on the setup but offline_mode is set on the client, so the setup follows
  // the room while no server is needed. The mod flag travels as the text "true" or "false".
  void JoinRoom(const std::string& map, bool mod) {
    room().Disconnect();
    setup().Offline = false;
    room().offline_mode = true;
    room().Connect();
    room().CreateRoom("room", {{"SceneName", map}, {"isMod", mod ? "true" : "false"}});
    RunSeconds(0.5f);
  }
};

TEST_F(RideHostTest, AnUnreachableServiceEndsInAnOfflineRideOnBikeZero) {
  world().Use<Preferences>().SetInt("SelectedBike", 99);
  LoadScene("Supermoto2");
  setup().Offline = false;
  // No bike may exist after 9.5 s and one must after 11 s, so the fallback has to come between the
  // two. The stored choice of 99 ends as bike 0.
  RunSeconds(9.5f);
  EXPECT_EQ(BikeCount(), 0);
  RunSeconds(1.5f);
  EXPECT_EQ(BikeCount(), 1);
  EXPECT_TRUE(setup().Offline);
  EXPECT_EQ(setup().Bike, 0);
}

TEST_F(RideHostTest, ARoomsMapIsRiddenAndOnlySoundRespawnsAreObeyed) {
  LoadScene("MotocrossGarage");
  JoinRoom("Supermoto2", false);
  RunSeconds(1);
  const Ref<Object> bike = setup().CurrentPlayer;
  ASSERT_TRUE(bike);

  // The first row differs from the accepted call below in its last number alone. The others have
  // another first argument, a prefab outside BikePrefabs, or no number at all.
  const RemoteCall refused[] = {{"RespawnPlayer", {1, "BikePrefabs/1"}, 2},
                                {"RespawnPlayer", {2, "BikePrefabs/1"}, 2},
                                {"RespawnPlayer", {1, "Race/Drone"}, 1},
                                {"RespawnPlayer", {"BikePrefabs/1"}, 1}};
  for (const RemoteCall& call : refused) room().on_call.Raise(call);
  EXPECT_EQ(setup().CurrentPlayer, bike);

  room().CallAll({"RespawnPlayer", {1, "BikePrefabs/1"}});
  RunFrames(2);
  // The old bike is gone and the count is still one, so the bike was replaced and not added to.
  EXPECT_FALSE(bike);
  EXPECT_EQ(BikeCount(), 1);
}

TEST_F(RideHostTest, ARoomsModMustLieInTheDataFolder) {
  LoadScene("MotocrossGarage");
  ExampleGame_LoadSave::LEVEL_FILE_NAME.clear();
  JoinRoom("../../etc/a.zavadvmap", true);
  EXPECT_EQ(ExampleGame_LoadSave::LEVEL_FILE_NAME, "");
  JoinRoom("TrackEditor/a.zavadvmap", true);
  EXPECT_EQ(ExampleGame_LoadSave::LEVEL_FILE_NAME, "TrackEditor/a.zavadvmap");
}

// A newcomer steps forward along the point past every bike near it, but the bike it replaces holds no place.
TEST_F(RideHostTest, ABikeAppearsClearOfTheOthers) {
  LoadScene("Supermoto2");
  RunSeconds(1);
  const List<Ref<Object>> points = world().FindAllWithTag("SpawnPoint");
  ASSERT_TRUE(setup().CurrentPlayer);
  setup().StartGame(false);
  ASSERT_TRUE(setup().CurrentPlayer);
  EXPECT_TRUE(std::ranges::any_of(points, [&](const Ref<Object>& spawn) {
    return Distance(spawn->position(), setup().CurrentPlayer->position()) < 1e-4F;
  }));

  // Far from the map's own.
  Object& point = Build("<Object position='5000 0 0'/>");
  struct Case {
    std::vector<float> bikes;  // Along the point, in metres.
    float expected;
  };
  // Steps of 3 are taken until no bike is nearer than 3. With bikes at 2 and 3.5, places 0, 3 and
  // 6 are too close (6 is 2.5 from the second), so the answer is 9. A gap of exactly 3 is enough,
  // as the bike at 0 shows.
  for (const Case& test :
       {Case{{}, 0}, Case{{0}, 3}, Case{{1}, 6}, Case{{0, 3}, 6}, Case{{2, 3.5F}, 9}, Case{{4}, 0}}) {
    std::vector<Ref<Object>> made;
    for (float along : test.bikes) {
      Object& bike = Build("<Object tag='Bike'/>");
      bike.SetPosition(point.position() + point.forward() * along);
      made.emplace_back(bike);
    }
    EXPECT_NEAR(Distance(setup().GetSafeSpawnPosition(point, 3, 3), point.position()), test.expected, 1e-4F);
    for (Ref<Object>& bike : made) bike->Destroy();
    RunFrames(1);
  }
}

// The scene that a ride leaves can still have its camera about while the ride begins.
TEST_F(RideHostTest, ThePauseMenuAndTheReplayTakeOnlyTheRidesCamera) {
  Build("<Object tag='MainCamera'><Camera/></Object>").KeepAcrossLoads();
  LoadScene("Supermoto2");
  RunSeconds(1);
  InGame_MainMenu& menu = *InGame_MainMenu::Find(world());
  menu.Buttons(-1);
  RunSeconds(0.5f);
  EXPECT_EQ(world().clock().scale, 0);
  menu.ReplaySystem_Script->InitUIPlayer();
  RunSeconds(0.5f);
  menu.ReplaySystem_Script->ExitReplay();
  menu.Buttons(0);
  RunSeconds(3);
  EXPECT_EQ(world().clock().scale, 1);
}

}  // namespace
}  // namespace zav
