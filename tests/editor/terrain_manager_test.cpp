/*
 * Checks the brush operations that raise, smooth and paint terrain data, and the events sent
 * around them. Each test works on a fresh 17 by 17 height grid with three texture layers, changed
 * through one manager and read back from the data directly. The terrain is 1 high, so heights read
 * the same as fractions.
 */
#include "editor/level_editor/le_event_interface.h"
#include "editor/level_editor/terrain/le_terrain_manager.h"
#include "proving_ground/spinner.h"
#include "support/world_test.h"

namespace zav {
namespace {

class TerrainManagerTest : public WorldTest {
 protected:
  TerrainBrush Brush(float size = 1, Vec2 middle = Vec2(0.5f)) { return {opaque, size, middle}; }

  Asset<Picture> opaque = MakeAsset<Picture>(Image(2, 2, kWhite));
  Asset<TerrainData> data = MakeAsset<TerrainData>(17, Vec3(16, 1, 16), 16, std::vector<TerrainLayer>(3));
  LE_TerrainManager manager{data};
};

TEST_F(TerrainManagerTest, TheBrushLiesAlongRowsFirstAndIsWeightedByItsPicture) {
  // The middle's first number runs along the second argument of Height: 0.25 of 16 steps is 4 and
  // 0.75 is 12, which puts the middle at (12, 4) and not at (4, 12).
  manager.ChangeHeight(0.5f, Brush(0.25f, {0.25f, 0.75f}));
  EXPECT_FLOAT_EQ(data->Height(12, 4), 0.5f);
  EXPECT_FLOAT_EQ(data->Height(14, 6), 0.5f);
  EXPECT_EQ(data->Height(15, 6), 0);
  EXPECT_EQ(data->Height(4, 12), 0);

  Image left_half(2, 1, kWhite);
  left_half.At(1, 0).a = 0;
  manager.ChangeHeight(0.1f, {MakeAsset<Picture>(left_half), 1, Vec2(0.5f)});
  EXPECT_FLOAT_EQ(data->Height(0, 16), 0.1f);
  EXPECT_EQ(data->Height(16, 0), 0);
}

TEST_F(TerrainManagerTest, ATargetIsNeverPassed) {
  // With a step of 0.01 towards 0.5, 0.499 would overshoot and stops at 0.5, 0.49995 is near
  // enough to be left alone, and 0.8 and 0.1 each move one full step, from above and from below.
  for (const auto& [from, to] :
       {std::pair{0.499f, 0.5f}, {0.49995f, 0.49995f}, {0.8f, 0.79f}, {0.1f, 0.11f}}) {
    data->SetHeight(0, 16, from);
    manager.ChangeHeight(0.01f, 0.5f, Brush());
    EXPECT_FLOAT_EQ(data->Height(0, 16), to);
  }
}

TEST_F(TerrainManagerTest, SmoothingIsClippedAtTheEdgeAndMayBeDirected) {
  data->SetHeight(0, 0, 0.8f);
  // At the corner only four of the nine samples in the window exist, so the mean is 0.8 / 4 = 0.2.
  manager.SmoothHeight(1, 3, Brush(), false, 0);
  EXPECT_FLOAT_EQ(data->Height(0, 0), 0.2f);

  // Directed smoothing averages three samples in a line, 0.9 / 3 = 0.3: angle 0 spreads the peak
  // along the second index and 90 along the first.
  for (const float angle : {0, 90}) {
    data->SetHeights(0, 0, SampleBlock(17, 17));
    data->SetHeight(8, 8, 0.9f);
    manager.SmoothHeight(1, 3, Brush(), true, angle);
    EXPECT_FLOAT_EQ(data->Height(7, 8), angle == 90 ? 0.3f : 0);
    EXPECT_FLOAT_EQ(data->Height(8, 7), angle == 0 ? 0.3f : 0);
  }
}

TEST_F(TerrainManagerTest, PaintKeepsTheWeightsAddingUp) {
  manager.PaintTexture(2, 5, 1, Brush());
  EXPECT_NEAR(data->Weight(3, 3, 0), 0, 0.01);
  manager.PaintTexture(2, 5, 0.3f, Brush());
  EXPECT_NEAR(data->Weight(3, 3, 0), 0.7, 0.01);
  // Layer 1 goes from 0 to 0.5, so the other two are halved to leave room: 0.7 becomes 0.35 and
  // 0.3 becomes 0.15.
  manager.PaintTexture(1, 0.5f, 1, Brush());
  EXPECT_NEAR(data->Weight(3, 3, 0), 0.35, 0.01);
  EXPECT_NEAR(data->Weight(3, 3, 2), 0.15, 0.01);
}

TEST_F(TerrainManagerTest, OnlyAChangeIsAnnounced) {
  Spinner& listener = Build("<Object/>").Add<Spinner>();
  std::vector<float> heard;
  const auto note = [&](const LE_TerrainManager::HeightData& block) {
    heard.push_back(block.m_heights.At(0, 0));
  };
  manager.OnBeforeChangeHeights.Listen(listener, note);
  manager.OnAfterChangeHeights.Listen(listener, note);
  LE_EventInterface::OnChangeLevelData.Listen(listener,
                                              [&](const auto&, const auto&) { heard.push_back(-1); });

  // Neither a missing picture, a size above 1, a middle below 0, nor layer 3 of a terrain with
  // layers 0 to 2 may send an event. The valid change then gives the old height, the new one, and
  // -1 for the level data, in that order.
  for (const TerrainBrush& bad : {TerrainBrush{nullptr, 1, {}}, Brush(1.5f), Brush(1, {-0.1f, 0})}) {
    manager.ChangeHeight(0.25f, bad);
  }
  manager.PaintTexture(3, 1, 1, Brush());
  manager.ChangeHeight(0.25f, Brush());
  EXPECT_THAT(heard, ::testing::ElementsAre(0, 0.25f, -1));
}

}  // namespace
}  // namespace zav
