/*
 * Checks a height-mapped ground from its raw samples up to what is drawn and hit. Edits to
 * TerrainData are read back as heights, weights, a ground image and changed blocks, and a
 * TerrainFile goes through its encoder and decoder. In the scene tests Terrain draws from a shared
 * data asset, and Stage is observed through a camera to see which meshes and instances come out.
 */
#include "platform/terrain/terrain.h"

#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/camera.h"
#include "platform/render/stage.h"
#include "support/world_test.h"

namespace zav {
namespace {

TEST(TerrainData, EditsStayOnTheMapAndInTheirOwnCopy) {
  const TerrainData original(33, {64, 10, 64}, 16,
                             {{Color::Hex(0x00ff00)}, {Color::Hex(0xff0000), Grain::kSoil}});
  // Asked for before the copy is taken, so the last lines also show that an edited copy does not
  // recolour the original's image.
  original.ground();
  const Asset<TerrainData> copy = original.Copy();
  copy->SetHeights(31, -1, SampleBlock(2, 4, 1, 7));
  EXPECT_EQ(copy->Height(31, 0), 10) << "clamped to the top";
  EXPECT_EQ(copy->Height(0, 1), 0) << "no wrapping to the next row";
  // Samples stand 64 / 32 = 2 units apart, so 61 lies halfway between column 30, still 0, and
  // column 31, now 10.
  EXPECT_FLOAT_EQ(copy->HeightAt(61, 0), 5);
  EXPECT_EQ(original.Height(31, 0), 0);

  SampleBlock soil(1, 1, 2);
  soil.At(0, 0, 1) = 1;
  copy->SetWeights(2, 3, soil);
  // Weights have 16 cells over 64 units, 4 units each, so cell (2, 3) has its centre at (10, 14).
  EXPECT_EQ(copy->WeightAt(10, 14, 1), 1);
  EXPECT_EQ(copy->ground()->image().At(2, 3).r, 255);
  EXPECT_EQ(original.WeightAt(10, 14, 1), 0);
  EXPECT_EQ(original.ground()->image().At(2, 3).r, 0);
}

TEST(TerrainData, TellsWhichBlocksHaveChanged) {
  TerrainData data(65, {64, 10, 64});
  data.SetHeight(5, 40, 0.5f);
  const uint32_t seen = data.version();
  EXPECT_TRUE(data.ChangedSince(seen).empty());
  data.SetHeight(16, 5, 0.5f);
  data.SetHeight(-3, 900, 0.5f);
  // Blocks span 16 cells and share their border samples: column 16 ends one block and starts the
  // next, so both are listed. The edit at (-3, 900) is off the map and adds none.
  EXPECT_THAT(data.ChangedSince(seen),
              testing::ElementsAre(testing::FieldsAre(0, 0, 17, 17), testing::FieldsAre(16, 0, 17, 17)));
}

TEST(TerrainFile, RefusesADamagedFile) {
  TerrainFile file{Vec3(16), 17, std::vector<uint16_t>(17 * 17, 9), {{{}}, 1, {255}}};
  const std::string bytes = EncodeTerrain(file);
  EXPECT_EQ(DecodeTerrain(bytes).heights, file.heights);
  EXPECT_THROW(DecodeTerrain(bytes.substr(0, bytes.size() - 9)), std::invalid_argument);
  file.resolution = 33;
  // The file now claims 33 * 33 heights but holds 17 * 17. A throw from either call passes.
  EXPECT_THROW(DecodeTerrain(EncodeTerrain(file)), std::invalid_argument);
}

// At each size up to the largest, half a unit a cell.
class TerrainTest : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(TerrainTest, AnEditRebuildsOnlyThePatchThatItTouches) {
  const float side = static_cast<float>(GetParam() - 1) / 2;
  Object& ground = world().Create("Ground");
  Terrain& terrain = ground.Add<Terrain>();
  terrain.data = MakeAsset<TerrainData>(GetParam(), Vec3(side, 20, side));
  ground.Add<TerrainCollider>([&](auto& collider) { collider.data = terrain.data; });
  const Camera& camera =
      *Build("<Object name='Eye' position='100 4 90' rotation='20 0 0'><Camera/></Object>").Get<Camera>();
  const auto observe = [&] { return world().Use<Stage>().Observe(camera, {1280, 720}); };
  const View before = observe();
  EXPECT_THAT(before.items.size(), testing::AllOf(testing::Gt(10u), testing::Lt(80u)))
      << "of thousands at full detail";

  // Sample 200 at half a unit a cell is 100 units along, and 0.05 of the height 20 is 1.
  terrain.data->SetHeight(200, 200, 0.05f);
  int rebuilt = 0;
  for (const DrawItem& item : observe().items) {
    if (std::ranges::find(before.items, item.mesh, &DrawItem::mesh) != before.items.end()) continue;
    ++rebuilt;
    // Finer patches beside the bump may be flat, so only those that rise are measured.
    if (item.bounds.max.y > 0) {
      EXPECT_FLOAT_EQ(item.mesh->bounds().max.y, 1);
    }
  }
  EXPECT_THAT(rebuilt, testing::AllOf(testing::Ge(1), testing::Le(4))) << "it, or its four finer ones";
  EXPECT_FLOAT_EQ(terrain.SampleHeight({100, 0, 100}), 1);
  EXPECT_NEAR(world().Use<Physics>().Raycast({{100, 50, 100}, -kUp}).value().point.y, 1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TerrainTest, testing::Values(1025, 2049));

// A camera among the branches sees out through them; further trees are drawn whole.
TEST_F(WorldTest, TreesDissolveOnlyNearTheEye) {
  TerrainFile file{.size = {64, 10, 64}, .resolution = 17, .heights = std::vector<uint16_t>(17 * 17)};
  file.paint = {.layers = {{}}, .weight_resolution = 16, .weights = std::vector<uint8_t>(16 * 16, 255)};
  // Positions are fractions of the size: 0.5 and 0.9 of 64 put the trees at x = 32 and 57.6.
  for (const float across : {0.5f, 0.9f}) file.paint.trees.push_back({.position = {across, 0, 0.5f}});
  Terrain& terrain = world().Create("Ground").Add<Terrain>();
  terrain.data = MakeAsset<TerrainData>(std::move(file));
  terrain.tree_kinds.push_back(
      {.meshes = {world().resources().Load<Mesh>("Meshes/Sphere")}, .materials = {MakeAsset<Material>()}});
  Object& eye = Build("<Object name='Eye' rotation='0 90 0'><Camera/></Object>");
  const auto faded = [&](Vec3 at) {
    eye.SetPosition(at);
    std::vector<float> dissolving;
    for (const DrawItem& item : world().Use<Stage>().Observe(*eye.Get<Camera>(), {1280, 720}).items) {
      if (!item.near_fade) continue;
      for (const Instance& tree : item.instances) dissolving.push_back(tree.position.x);
    }
    return dissolving;
  };
  // The eye is one unit from the first tree here and 12 units from it in the next check.
  EXPECT_THAT(faded({31, 0.5f, 32}), testing::ElementsAre(32));
  EXPECT_THAT(faded({20, 0.5f, 32}), testing::IsEmpty());
}

}  // namespace
}  // namespace zav
