/*
 * Checks how a patch of up to nine terrains links its neighbours, reads heights across their
 * edges, reacts to mixed resolutions and clones its data. The first fixture builds small terrains
 * by index, hangs the patch on the middle one and collects the patch's warnings from the log;
 * frames must run before the results are read. The second loads a whole editor scene and checks
 * that the surrounding ground follows a brush stroke on the editable terrain's edge.
 */
#include <algorithm>

#include "editor/level_editor/terrain/le_terrain_manager.h"
#include "editor/level_editor/terrain/tt_terrain9_patch.h"
#include "platform/log/log.h"
#include "platform/render/picture.h"
#include "platform/terrain/terrain.h"
#include "support/world_test.h"

namespace zav {
namespace {

// Nine small terrains laid out by column (−x to +x) and row (−z to +z), the middle one carrying the patch.
class TerrainPatchTest : public WorldTest {
 protected:
  Terrain& Make(int index, int resolution = 17) {
    Terrain& terrain = world().Create("Ground " + std::to_string(index)).Add<Terrain>();
    terrain.data = MakeAsset<TerrainData>(resolution, Vec3(16, 10, 16));
    // Terrains are 16 wide, so steps of 16 make their edges meet: index 5 gives column 1 and row
    // 0, at (16, 0, 0), and index 7 gives (0, 0, 16).
    terrain.object().SetPosition({(index % 3 - 1) * 16.0f, 0, (index / 3 - 1) * 16.0f});
    terrains[index] = terrain;
    return terrain;
  }
  TT_Terrain9Patch& Patch(bool awake = false, bool start = false) {
    // Terrain 4 must have been made first, since the patch is added to its object; terrains not
    // made are passed on as empty references. The fields are filled in by the function given to
    // Add because the awake flag has to be set before the component wakes.
    return terrains[4]->object().Add<TT_Terrain9Patch>([&](TT_Terrain9Patch& patch) {
      patch.XNegativeZNegative = terrains[0], patch.ZNegative = terrains[1];
      patch.XPositiveZNegative = terrains[2], patch.XNegative = terrains[3], patch.Center = terrains[4];
      patch.XPositve = terrains[5], patch.XNegativeZPositve = terrains[6], patch.ZPositve = terrains[7];
      patch.XPositiveZPositve = terrains[8];
      patch.IsTerrainDataClonedOnAwake = awake, patch.IsTerrainDataClonedOnStart = start;
    });
  }
  int Enabled() const {
    return static_cast<int>(
        std::ranges::count_if(terrains, [](const Ref<Terrain>& t) { return t && t->enabled(); }));
  }

  std::array<Ref<Terrain>, 9> terrains;
  std::vector<std::string> warnings;
  // Declared after the warnings, so it is built later and destroyed earlier than the vector it
  // writes to.
  LogListener listener{[this](LogLevel level, const std::string& text) {
    if (level == LogLevel::kWarning && text.starts_with("TT_Terrain9Patch")) warnings.push_back(text);
  }};
};

TEST_F(TerrainPatchTest, EachTerrainMeetsItsSideNeighboursUntilThePatchGoes) {
  for (const int i : {0, 1, 2, 3, 4, 5, 6, 8}) Make(i);  // The +z side is missing.
  TT_Terrain9Patch& patch = Patch();
  RunFrames(1);

  const Terrain::Neighbors& middle = terrains[4]->neighbors();
  EXPECT_EQ(middle.left, terrains[3]);
  EXPECT_EQ(middle.right, terrains[5]);
  EXPECT_EQ(middle.bottom, terrains[1]);
  EXPECT_FALSE(middle.top);
  const Terrain::Neighbors& corner = terrains[0]->neighbors();
  EXPECT_FALSE(corner.left || corner.bottom);
  EXPECT_EQ(corner.top, terrains[3]);
  EXPECT_EQ(corner.right, terrains[1]);
  EXPECT_FALSE(terrains[6]->neighbors().right) << "the missing one";
  EXPECT_EQ(terrains[8]->neighbors().left, nullptr);
  EXPECT_EQ(terrains[8]->neighbors().bottom, terrains[5]);
  EXPECT_EQ(Enabled(), 8);
  EXPECT_TRUE(warnings.empty());

  patch.object().Destroy();
  RunFrames(1);
  // The patch shared its object with terrain 4, which is gone too and so is left out. The others
  // must lose all links, even those that never involved the middle, such as the one between 0 and
  // 1.
  for (const int i : {0, 1, 2, 3, 5, 6, 8}) {
    const Terrain::Neighbors& left = terrains[i]->neighbors();
    EXPECT_FALSE(left.left || left.top || left.right || left.bottom) << i;
  }
}

TEST_F(TerrainPatchTest, SlopesRunAcrossAnEdgeOnlyIntoANeighbourOfTheSameResolution) {
  for (const int i : {3, 4, 5, 7}) Make(i);
  // Heights are stored as fractions of the terrain's height of 10, so 0.5 stands for 5; the
  // object's own y is added on top when looking across.
  terrains[5]->data->SetHeights(0, 0, SampleBlock(17, 17, 1, 0.5f));
  terrains[5]->object().SetPosition({16, 2, 0});
  terrains[7]->data = MakeAsset<TerrainData>(33, Vec3(16, 10, 16));
  terrains[7]->data->SetHeights(0, 0, SampleBlock(33, 33, 1, 0.5f));
  // A raised sample on the shared edge, 1 high. Seen from terrain 5, index -1 must skip it and
  // read the middle's next sample in, 0 - 2 = -2; reading the edge itself would give 1 - 2 = -1.
  terrains[4]->data->SetHeight(16, 3, 0.1f);
  Patch();
  RunFrames(1);

  const Terrain& middle = *terrains[4];
  EXPECT_FLOAT_EQ(middle.HeightAcross(17, 3), 7) << "5 up there, and the neighbour stands 2 higher";
  EXPECT_FLOAT_EQ(middle.HeightAcross(-1, 3), 0);
  EXPECT_FLOAT_EQ(middle.HeightAcross(16, 3), 1);
  EXPECT_FLOAT_EQ(middle.HeightAcross(3, 17), 0) << "another resolution: the edge, as without one";
  EXPECT_FLOAT_EQ(terrains[5]->HeightAcross(-1, 3), -2) << "seen from the other side, 2 lower";
}

// Resolutions that differ among three or more switch all nine off until the end of the second frame after.
TEST_F(TerrainPatchTest, MixedResolutionsSwitchThePatchOffForTwoFrames) {
  struct Case {
    std::vector<int> present;
    int odd;  // Given another resolution, or -1.
    bool off;
  };
  // Two terrains may differ, three may not. The last case holds only the middle and two corners,
  // which are no side neighbours of each other, and still counts as three.
  for (const Case& c : {Case{{4, 5, 7}, 7, true}, Case{{4, 5}, 5, false},
                        Case{{0, 1, 2, 3, 4, 5, 6, 7, 8}, -1, false}, Case{{0, 4, 8}, 0, true}}) {
    Restart();
    terrains = {};
    warnings.clear();
    for (const int i : c.present) Make(i, i == c.odd ? 33 : 17);
    Patch();
    const int all = static_cast<int>(c.present.size());
    RunFrames(1);
    EXPECT_EQ(warnings.size(), c.off ? 1u : 0u);
    EXPECT_EQ(Enabled(), c.off ? 0 : all);
    RunFrames(1);
    EXPECT_EQ(Enabled(), c.off ? 0 : all);
    RunFrames(1);
    EXPECT_EQ(Enabled(), all);
    // The last case has no terrain 5, so there is no link on the right to ask for.
    EXPECT_TRUE(terrains[4]->neighbors().right || !terrains[5]) << "linked whatever the check found";
  }
}

TEST_F(TerrainPatchTest, DataIsClonedOnceWhenAsked) {
  // With both flags set, the clone is made on awake and the start step only warns, which is why
  // that row alone expects a message.
  for (const auto [awake, start, cloned, warned] : {std::tuple{false, false, false, false},
                                                    {true, false, true, false},
                                                    {false, true, true, false},
                                                    {true, true, true, true}}) {
    Restart();
    terrains = {};
    warnings.clear();
    // Kept before the patch is added, because cloning puts other data into the terrain and leaves
    // nothing there to compare with.
    const Asset<TerrainData> original = Make(4).data;
    Make(5);
    Patch(awake, start);
    RunFrames(1);
    EXPECT_EQ(terrains[4]->data != original, cloned);
    EXPECT_EQ(warnings.size(), warned ? 1u : 0u);
    if (warned) {
      EXPECT_THAT(warnings[0], testing::HasSubstr("Terrain data was cloned on awake..."));
    }
  }
}

}  // namespace
}  // namespace zav

namespace zav {
namespace {

// In the second editor the plain grounds all round draw the editable one's edges out, and follow them as
// they are shaped.
class EditorPatchTest : public WorldTest {};

TEST_F(EditorPatchTest, ThePlainGroundFollowsABrushOnTheEdgeWithoutAStep) {
  LoadScene("Advance Editor");
  RunFrames(3);
  const Ref<TT_Terrain9Patch> patch = world().FindFirst<TT_Terrain9Patch>();
  ASSERT_TRUE(patch && patch->Center && patch->XPositve && patch->ZPositve);
  // Fetched after the frames have run, since a patch that clones replaces the data during them and
  // an earlier reference would point at the old one.
  const TerrainData& middle = *patch->Center->data;
  const int last = middle.resolution() - 1;
  LE_TerrainManager brush(patch->Center->data);
  // The first number of the middle runs along the second index, so (0.5, 1) lies halfway along the
  // +x edge. A size of 0.2 keeps the stroke away from the corners.
  brush.ChangeHeight(0.3f, {MakeAsset<Picture>(Image(2, 2, kWhite)), 0.2f, Vec2(0.5f, 1)});
  // Without a raised edge, the comparisons below could pass on ground that is flat everywhere.
  ASSERT_GT(middle.Height(last, last / 2), middle.Height(last / 2, last / 2) + 1) << "the edge was raised";
  const TerrainData& right = *patch->XPositve->data;
  // No frame runs after the stroke, so the neighbour has to follow within the ChangeHeight call.
  // Each row keeps its edge height over the neighbour's full width, hence the same value at index
  // 0 and at the last.
  for (int row = 0; row <= last; row += 7) {
    EXPECT_FLOAT_EQ(right.Height(0, row), middle.Height(last, row)) << row;
    EXPECT_FLOAT_EQ(right.Height(last, row), middle.Height(last, row)) << "drawn out";
  }
  // The far side and the corner did not change.
  EXPECT_FLOAT_EQ(patch->ZPositve->data->Height(last / 2, 0), middle.Height(last / 2, last));
  EXPECT_FLOAT_EQ(patch->XPositiveZPositve->data->Height(0, 0), middle.Height(last, last));
}

}  // namespace
}  // namespace zav
