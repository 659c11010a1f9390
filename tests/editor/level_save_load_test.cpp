/*
 * Takes levels through the whole way: placed objects and ground to bytes, into a file and back to
 * a world, with the undo steps, snapping and streaming that act on them between. The fixture gives
 * the tests a config made on first use, a way to place a template and a way to save. Most loading
 * tests clear the world or start from a hand-made block, so whatever they find must have come from
 * the bytes. Streaming and grid snapping act over several frames, and those tests run enough of
 * them before they look.
 */
#include "editor/example_game_load_save.h"
#include "editor/level_editor/le_config_terrain.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/objects/le_object_commands.h"
#include "editor/level_editor/save/le_save_load.h"
#include "editor/level_editor/snapping/s_snap.h"
#include "editor/level_editor/terrain/le_gui3d_terrain.h"
#include "editor/level_editor/terrain/le_logic_terrain.h"
#include "editor/level_editor/undo/ur_command_mgr.h"
#include "editor/maps/editor_map_files.h"
#include "platform/net/http.h"
#include "platform/scene/template.h"
#include "platform/storage/files.h"
#include "platform/terrain/terrain.h"
#include "proving_ground/spinner.h"
#include "support/world_test.h"

namespace zav {
namespace {

constexpr const char* kRamp = "Objects/Ramps/Ramp";

class LevelSaveLoadTest : public WorldTest {
 protected:
  // Built on the first call and kept for the rest of the test, so saving and loading use the same
  // list of ground layers.
  LE_ConfigTerrain& Config() {
    if (!config_) {
      Object& holder = Build(R"(<Use template="Editor/Config"/>)");
      config_ = holder.Get<LE_ConfigTerrain>();
    }
    return *config_;
  }
  Object& Place(const char* path, Vec3 position, Vec3 euler = Vec3(0)) {
    Object& made = world().Instantiate(*world().resources().Load<Template>(path),
                                       {.position = position, .rotation = Quat::Euler(euler)});
    // Named by its path, as an object that comes out of a loaded level is.
    made.SetName(path);
    return made;
  }
  std::string Save() { return LE_SaveLoad::SaveCurrentLevelDataToByteArray(world(), Config()); }
  Ref<LE_ConfigTerrain> config_;
};

TEST_F(LevelSaveLoadTest, ALevelComesBackWithItsGroundObjectsUIDsAndColours) {
  // Two layers taken from the config at places 0 and 3, so the load has to find the right ones
  // again and not just the first two.
  auto data = MakeAsset<TerrainData>(65, Vec3(128, 40, 128), 32,
                                     std::vector<TerrainLayer>{Config().LayerOf(0), Config().LayerOf(3)});
  data->SetHeight(10, 20, 0.75f);
  LE_LogicTerrain::CreateOrRecycleTerrain(world(), Config(), data);
  Object& ramp = Place(kRamp, {4, 1, 8}, {0, 45, 0});
  ramp.Get<LE_Object>()->SetColorProperty({1, 0, 0, 1});
  Place("Objects/Spawn/Spawn Point", {0, 0, 0});
  const int ramp_uid = ramp.Get<LE_Object>()->m_UID;
  RunFrames(1);
  const std::string saved = Save();

  // Objects and ground are taken away and a frame runs, so nothing found later can be left from
  // before.
  for (const Ref<LE_Object>& placed : LE_SaveLoad::LevelObjects(world())) placed->object().Destroy();
  LE_LogicTerrain::DestroyOrResetTerrain(world());
  RunFrames(1);
  ASSERT_FALSE(LE_LogicTerrain::FindTerrain(world()));
  const std::optional<LE_SaveLoadData> loaded =
      LE_SaveLoad::LoadLevelDataFromByteArray(world(), saved, Config(), true);
  ASSERT_TRUE(loaded);
  RunFrames(1);
  const Ref<Terrain> terrain = LE_LogicTerrain::FindTerrain(world());
  ASSERT_TRUE(terrain);
  // Heights are set as a share and read in world units: 0.75 of 40 is 30.
  EXPECT_NEAR(terrain->data->Height(10, 20), 0.75f * 40, 1e-4f);
  EXPECT_EQ(terrain->data->layer_count(), 2);
  // The ground is 128 wide and lies centred on the origin, so its corner is at -64.
  EXPECT_EQ(terrain->object().position(), Vec3(-64, 0, -64));
  ASSERT_EQ(loaded->m_levelObjects.size(), 2u);
  const Ref<LE_Object> again = loaded->m_levelObjects[0].m_instance;
  ASSERT_TRUE(again);
  EXPECT_EQ(again->object().name(), kRamp);
  EXPECT_EQ(again->m_UID, ramp_uid);
  EXPECT_EQ(again->m_color, (Color{1, 0, 0, 1}));
  EXPECT_NEAR(again->object().euler().y, 45, 1e-3f);
  // An object placed after the load must not get a UID the level already uses.
  EXPECT_GT(LE_Object::NextFreeUID(), ramp_uid);
}

TEST_F(LevelSaveLoadTest, AMissingTemplateOrAPathToAFileLoadsAsAnError) {
  LE_LevelDataBlock level;
  level.m_objects.push_back({.m_UID = 1, .m_resourcePath = "Objects/Ramps/Gone"});
  level.m_objects.push_back({.m_UID = 2, .m_resourcePath = "Objects/../Scenes/MotocrossGarage"});
  level.m_objects.push_back({.m_UID = 3, .m_resourcePath = "/etc/passwd"});
  level.m_objects.push_back({.m_UID = 4, .m_resourcePath = kRamp});
  const std::optional<LE_SaveLoadData> loaded =
      LE_SaveLoad::LoadLevelDataFromByteArray(world(), WriteLevelData(level), Config(), false);
  // Three bad objects do not spoil the load: each carries its own result, and the good one after
  // them is still made.
  ASSERT_TRUE(loaded);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(loaded->m_levelObjects[i].m_loadResult, LE_SaveLoadData::ObjectData::ERROR);
  EXPECT_EQ(loaded->m_levelObjects[3].m_loadResult, LE_SaveLoadData::ObjectData::INSTANCE);
  // A version and a single byte of the first count: here the block itself cannot be read, so there
  // is no level at all.
  EXPECT_FALSE(LE_SaveLoad::LoadLevelDataFromByteArray(world(), "\x03\x01", Config(), false));
}

TEST_F(LevelSaveLoadTest, OnlyAnObjectThatMatchesOneEarlierObjectInEverythingIsADuplicate) {
  Place(kRamp, {0, 0, 0}, {0, 0, 0});
  Place(kRamp, {5, 0, 0}, {0, 90, 0});
  Place(kRamp, {0, 0, 0}, {0, 90, 0});  // Where the first is, turned as the second: its own ramp.
  Place(kRamp, {5, 0, 0}, {0, 90, 0});  // The second again.
  RunFrames(1);
  // The third ramp shares its place with the first and its turn with the second. Matching the two
  // apart, each against any earlier object, would remove it as well and answer 2.
  EXPECT_EQ(LE_SaveLoad::RemoveDuplicatesInCurrentLevel(world()), 1);
  EXPECT_EQ(ReadLevelData(Save()).m_objects.size(), 3u);
}

TEST_F(LevelSaveLoadTest, AStrokeIsUndoneExactlyAndAStaleOneIsRefused) {
  auto data = MakeAsset<TerrainData>(33, Vec3(64, 10, 64), 16, std::vector<TerrainLayer>{{}, {}});
  auto manager = std::make_shared<LE_TerrainManager>(data);
  LE_GenCmdTerrain stroke(manager, LE_CmdChangeTerrainData::HEIGHTS_CMD, 0);
  const std::vector<float> before = data->heights();
  const TerrainBrush brush{MakeAsset<Picture>(Image(2, 2, kWhite)), 0.25f, Vec2(0.7f, 0.6f)};
  // The stroke hears of each block before it changes, the last moment at which the old heights can
  // still be noted.
  manager->OnBeforeChangeHeights.Listen(
      world().Create("Owner").Add<LE_GUI3dTerrain>(), [&](const LE_TerrainManager::HeightData& block) {
        stroke.Touch(block.m_xBase, block.m_yBase, block.m_heights.columns, block.m_heights.rows, 0);
      });
  // Twice on the same spot: the second touch must not take the heights left by the first as the
  // old ones, or Rollback would stop halfway.
  manager->ChangeHeight(0.3f, brush);
  manager->ChangeHeight(0.2f, brush);
  const std::vector<float> after = data->heights();
  std::unique_ptr<LE_CmdChangeTerrainData> command = stroke.GetCmd();
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->Rollback());
  EXPECT_EQ(data->heights(), before);
  EXPECT_TRUE(command->Execute());
  EXPECT_EQ(data->heights(), after);

  // The block lay in the far corner of a larger terrain: it fits the smaller one's size, not its place.
  *data = TerrainData(17, Vec3(64, 10, 64), 16, std::vector<TerrainLayer>{{}, {}});
  // A command that no longer fits answers false instead of writing outside the heights.
  EXPECT_FALSE(command->Rollback());
  expected_failures = 0;
}

TEST_F(LevelSaveLoadTest, TheBrushKeepsAtLeastOneStep) {
  auto data = MakeAsset<TerrainData>(257, Vec3(300), 16);
  LE_LogicTerrain::CreateOrRecycleTerrain(world(), Config(), data);
  RunFrames(1);
  LE_GUI3dTerrain& cursor = world().Create("Cursor").Add<LE_GUI3dTerrain>();
  // 257 samples have 256 steps between them. 0.002 of that is about half a step, which would be no
  // brush, so it becomes one.
  cursor.SetSize(0.002f);
  EXPECT_FLOAT_EQ(cursor.Size(), 1.0f / 256);
  // 25.6 steps are cut down to 25, not rounded up.
  cursor.SetSize(0.1f);
  EXPECT_FLOAT_EQ(cursor.Size(), 25.0f / 256);
}

// The editor reads its level through a local request, in the background.
TEST_F(LevelSaveLoadTest, TheLevelFileIsReadThroughALocalRequest) {
  const LE_LevelBlocks blocks{"data", "meta"};
  ASSERT_TRUE(ExampleGame_LoadSave::SaveByFileName(world(), "TrackEditor/B.zavadvmap", blocks).ok);
  // Any component can run the loading routines; this one is only there to hold them.
  Object& holder = Build(R"(<Object name="Reader"><Spinner/></Object>)");
  std::vector<std::optional<LE_LevelBlocks>> results;
  for (const char* name : {"TrackEditor/B.zavadvmap", "TrackEditor/None.zavadvmap", "../B.zavadvmap"}) {
    // The callback writes into the list by reference, so the list has to outlive the requests; the
    // loop below waits for all three.
    holder.Get<Spinner>()->Start(ExampleGame_LoadSave::LoadRoutineByFileName(
        &world(), name, [&](std::optional<LE_LevelBlocks> got) { results.push_back(std::move(got)); }));
  }
  // Ends as soon as three answers are in; the hundred frames only keep a lost reply from hanging
  // the test.
  for (int frame = 0; frame < 100 && results.size() < 3; ++frame) {
    world().Use<Http>().WaitForReplies(1);
    RunFrames(1);
  }
  ASSERT_EQ(results.size(), 3u);
  // Results stand in the order of their answers, so the path asked for last comes first, as it
  // needs no request.
  EXPECT_FALSE(results[0]) << "the one outside the data folder answers at once";
  // Of the other two, one file exists and one does not; either may answer first, so they are
  // counted, not looked up by place.
  EXPECT_EQ(std::ranges::count_if(results, [](const auto& got) { return got && got->m_data == "data"; }), 1);
}

TEST_F(LevelSaveLoadTest, TheLevelFileKeepsBothBlocksAndStaysInTheDataFolder) {
  // An empty meta block is 9 bytes, so both blocks together make 1048576 bytes, exactly the 1.00
  // MB of the message.
  const LE_LevelBlocks blocks{std::string(1048576 - 9, '\x01'), WriteLevelMeta({})};
  const ExampleGame_LoadSave::SaveResult saved =
      ExampleGame_LoadSave::SaveByFileName(world(), "TrackEditor/A.zavadvmap", blocks);
  EXPECT_TRUE(saved.ok);
  EXPECT_THAT(saved.message, ::testing::HasSubstr("Level size: '1.00' MB"));
  const std::optional<LE_LevelBlocks> loaded =
      ExampleGame_LoadSave::LoadByFileName(world(), "TrackEditor/A.zavadvmap");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_data, blocks.m_data);
  EXPECT_EQ(loaded->m_meta, blocks.m_meta);

  // Nothing, a single block without its separator, and a first or second block that cannot be
  // decoded.
  for (const char* text : {"", "AAAA", "!!!#AAAA", "AAAA#***"})
    EXPECT_FALSE(ExampleGame_LoadSave::LoadFromStr(text)) << text;
  // Whatever follows a second separator is left out.
  EXPECT_TRUE(ExampleGame_LoadSave::LoadFromStr("AAAA#AAAA#ignored"));
  // Up at once, from the root, and up twice after one step down, which ends outside as well.
  for (const char* path : {"../outside.zavadvmap", "/tmp/x.zavadvmap", "TrackEditor/../../x.zavadvmap"}) {
    EXPECT_FALSE(ExampleGame_LoadSave::SaveByFileName(world(), path, blocks).ok) << path;
    EXPECT_FALSE(ExampleGame_LoadSave::LoadByFileName(world(), path)) << path;
  }
}

TEST_F(LevelSaveLoadTest, ColourChangesCombineOnlyForOneObjectSoonAfterAndInTheSameChannels) {
  UR_CommandMgr& undo = UR_CommandMgr::Instance();
  undo.Reset();
  const int a = Place(kRamp, {0, 0, 0}).Get<LE_Object>()->m_UID;
  const int b = Place(kRamp, {9, 0, 0}).Get<LE_Object>()->m_UID;
  RunFrames(1);
  // The time is handed in, so the test needs no waiting, and the colour is a difference that is
  // added to the present one.
  const auto change = [&](int uid, Color delta, double time) {
    undo.Execute(std::make_unique<LE_CmdChangeObjectColor>(world(), uid, delta, time));
  };
  change(a, {-0.5f, -0.5f, 0, 0}, 0);
  change(a, {-0.1f, 0, 0, 0}, 0.5);  // Combines: red moved before.
  change(b, {-0.1f, 0, 0, 0}, 0.6);  // Another object.
  change(b, {0, -0.2f, 0, 0}, 0.7);  // Green did not move before.
  change(b, {0, 0, -0.3f, 0}, 5);    // Too late anyway.
  const auto colour = [&](int uid) { return FindObjectByUID(world(), uid)->m_color; };
  // 1 - 0.5 - 0.1 = 0.4, from two changes held in one step.
  EXPECT_NEAR(colour(a).r, 0.4f, 1e-5f);
  // Five changes made four steps: three for the second object, undone here, and one for the first,
  // which must not have moved yet.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(undo.Undo());
  EXPECT_NEAR(colour(b).r, 1, 1e-5f);
  EXPECT_NEAR(colour(a).r, 0.4f, 1e-5f);
  // One undo takes back both changes of the first object, and with it the history is empty.
  EXPECT_TRUE(undo.Undo());
  EXPECT_NEAR(colour(a).r, 1, 1e-5f);
  EXPECT_NEAR(colour(a).g, 1, 1e-5f);
  EXPECT_FALSE(undo.Undo());
}

TEST_F(LevelSaveLoadTest, ObjectsOnTheGroundFollowItAndGridObjectsSettleOnTheGrid) {
  auto data = MakeAsset<TerrainData>(33, Vec3(64, 20, 64), 16);
  LE_LogicTerrain::CreateOrRecycleTerrain(world(), Config(), data);
  RunFrames(1);
  LE_Object& ramp = *Place(kRamp, {0.5f, 0, 0.5f}).Get<LE_Object>();
  // Adds the snapping that the object's own settings ask for, so the ramp gets the ground and the
  // gate the grid.
  AddSnappingScripts(ramp, Config().m_terrainLayer);
  LE_TerrainManager manager(data);
  // A brush of size 1 in the middle covers the whole ground: half of its height of 20 lifts it to
  // 10, and the ramp goes along without a frame being run.
  manager.ChangeHeight(0.5f, {MakeAsset<Picture>(Image(2, 2, kWhite)), 1, Vec2(0.5f)});
  EXPECT_NEAR(ramp.object().position().y, 10, 1e-3f);

  LE_Object& gate = *Place("Objects/Track/Start Gate", {5.1f, 10, 2.9f}, {0, 50, 0}).Get<LE_Object>();
  AddSnappingScripts(gate, Config().m_terrainLayer);
  RunFrames(30);
  // Both come to 4, as on a grid of step 4: 5.1 / 4 = 1.275 and 2.9 / 4 = 0.725 both round to 1.
  EXPECT_NEAR(gate.object().position().x, 4, 1e-2f);
  EXPECT_NEAR(gate.object().position().z, 4, 1e-2f);
  EXPECT_NEAR(gate.object().euler().y, 50, 1e-2f) << "the grid leaves turning free";
}

// Halves go to the even grid line; an object that keeps moving never snaps, and once let go it comes
// halfway each frame after a fifth of a second.
TEST_F(LevelSaveLoadTest, AGridSnapsHalvesToTheEvenLineAndOnlyWhatKeepsStill) {
  Object& box =
      Build(R"(<Object name="Box"><S_SnapToGrid m_isInstantSnap="true" m_isSnapAxisY="false"/></Object>)");
  // On a step of 10, 1.5 and 2.5 both round to 2, and -0.5 goes to 0; rounding halves upwards
  // would send 25 to 30.
  for (const auto& [from, to] : {std::pair{15.0f, 20.0f}, {25.0f, 20.0f}, {-5.0f, 0.0f}, {31.0f, 30.0f}}) {
    box.SetPosition({from, 3, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(box.position().x, to) << from;
    EXPECT_FLOAT_EQ(box.position().y, 3);
  }
  S_SnapToGrid& still =
      *Build(R"(<Object name="Still"><S_SnapToGrid m_snapCondition="1"/></Object>)").Get<S_SnapToGrid>();
  // Moves a little in each frame, which starts the wait anew, and ends at 4 + 29 * 0.01 = 4.29.
  for (int frame = 0; frame < 30; ++frame) {
    still.object().SetPosition({4 + frame * 0.01f, 0, 0});
    RunFrames(1);
  }
  EXPECT_FLOAT_EQ(still.object().position().x, 4.29f) << "dragged on, it never snapped";
  // 0.18 seconds are still inside the wait; the next 0.05 carry it past 0.2, and the first halving
  // already brings it below 4.2.
  RunSeconds(0.18f);
  EXPECT_FLOAT_EQ(still.object().position().x, 4.29f);
  RunSeconds(0.05f);
  EXPECT_LT(still.object().position().x, 4.2f);
  RunSeconds(0.5f);
  // Halving never quite arrives, hence the tolerance: nine halvings take 4.29 below 0.01.
  EXPECT_NEAR(still.object().position().x, 0, 1e-2f);
}

TEST_F(LevelSaveLoadTest, AStreamedObjectComesAndGoesWithTheCameraAndKeepsItsEdits) {
  Object& camera = Build(R"(<Object name="Eye" tag="MainCamera"><Camera/></Object>)");
  // Far outside the distance at which the tree is shown, before the level is even loaded.
  camera.SetPosition({0, 0, -1000});
  LE_LevelDataBlock level;
  level.m_objects.push_back(
      {.m_UID = 3, .m_resourcePath = "Objects/Nature/Pine", .m_position = Vec3(0), .m_variationIndex = 0});
  const auto loaded = LE_SaveLoad::LoadLevelDataFromByteArray(world(), WriteLevelData(level), Config(), true);
  ASSERT_TRUE(loaded);
  // The object is known to the level but has no instance yet, so looking for its UID finds
  // nothing.
  EXPECT_EQ(loaded->m_levelObjects[0].m_loadResult, LE_SaveLoadData::ObjectData::STREAMED);
  RunFrames(20);
  EXPECT_FALSE(FindObjectByUID(world(), 3));

  camera.SetPosition({0, 0, -50});
  RunFrames(16);
  Ref<LE_Object> pine = FindObjectByUID(world(), 3);
  ASSERT_TRUE(pine);
  // These edits live only on the instance, which is destroyed when the camera leaves; they must be
  // noted down before that.
  pine->object().SetPosition({7, 0, 0});
  pine->m_variationsDefaultIndex = 2;
  pine->m_isRigidbodySleepingStart = false;
  camera.SetPosition({0, 0, -1000});
  RunFrames(20);
  EXPECT_FALSE(FindObjectByUID(world(), 3));
  // A save shows every streamed object first, so none is left out.
  const LE_LevelDataBlock saved = ReadLevelData(Save());
  ASSERT_EQ(saved.m_objects.size(), 1u);
  // The pose, look and flag are the edited ones, though the camera was far away when the level was
  // saved.
  EXPECT_EQ(saved.m_objects[0].m_position, Vec3(7, 0, 0));
  EXPECT_EQ(saved.m_objects[0].m_variationIndex, 2);
  EXPECT_FALSE(saved.m_objects[0].m_isRigidbodySleepingStart);
  // The save itself brought the instance back, and with its edits on it.
  pine = FindObjectByUID(world(), 3);
  ASSERT_TRUE(pine);
  EXPECT_EQ(pine->m_variationsDefaultIndex, 2);

  // One whose template does not keep the pose comes back where it was, with its other edits.
  camera.SetPosition({0, 0, -50});
  RunFrames(16);
  pine = FindObjectByUID(world(), 3);
  ASSERT_TRUE(pine);
  pine->m_isTransformationCachedOnDestroyWhenLevelStreaming = false;
  // This move is to be lost: with the flag off, the pose noted earlier, at 7, stays the one to
  // return to.
  pine->object().SetPosition({-9, 0, 0});
  camera.SetPosition({0, 0, -1000});
  RunFrames(20);
  camera.SetPosition({0, 0, -50});
  RunFrames(16);
  pine = FindObjectByUID(world(), 3);
  ASSERT_TRUE(pine);
  EXPECT_EQ(pine->object().position(), Vec3(7, 0, 0));
  EXPECT_EQ(pine->m_variationsDefaultIndex, 2);
}

TEST(EditorMapNames, ANameIsOnePlainFileName) {
  // Spaces within, digits and letters beyond ASCII are allowed.
  for (const char* good : {"Hilltop", "My track 2", "Épreuve"})
    EXPECT_TRUE(EditorMapFiles::IsValidMapName(good)) << good;
  // Refused are the empty name, names that begin with a dot or a space, both kinds of path
  // separator and control characters, for the name becomes part of a file's path.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x", ".hidden", "tab\there", " padded"})
    EXPECT_FALSE(EditorMapFiles::IsValidMapName(bad)) << bad;
}

}  // namespace
}  // namespace zav
