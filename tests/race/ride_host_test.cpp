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

  const RemoteCall refused[] = {{"RespawnPlayer", {1, "BikePrefabs/1"}, 2},
                                {"RespawnPlayer", {2, "BikePrefabs/1"}, 2},
                                {"RespawnPlayer", {1, "Race/Drone"}, 1},
                                {"RespawnPlayer", {"BikePrefabs/1"}, 1}};
  for (const RemoteCall& call : refused) room().on_call.Raise(call);
  EXPECT_EQ(setup().CurrentPlayer, bike);

  room().CallAll({"RespawnPlayer", {1, "BikePrefabs/1"}});
  RunFrames(2);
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
