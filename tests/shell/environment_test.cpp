/*
 * Checks natural name ordering directly, and scene components through objects built from XML in a
 * test world. The scene tests build the objects, run a fixed number of frames, then read back
 * positions, active flags or the world's shared environment, so the expected numbers follow from
 * the simulated time.
 */
#include "platform/render/environment.h"
#include "shell/environment/natural_sort_comparer.h"
#include "support/world_test.h"

namespace zav {
namespace {

using SceneEnvironmentTest = WorldTest;

TEST(NaturalOrder, ComparesNumbersByValue) {
  const struct {
    const char *x, *y;
    int order;
  } cases[] = {{"Map2", "Map10", -1},
               {"Map 2", "Map2", 0},
               {"Map", "Map1", 1},
               {"a02z", "a2b", 0},
               {"a99999999999", "a2", 1}};
  for (const auto& [x, y, order] : cases) {
    EXPECT_EQ(NaturalSortComparer().Compare(x, y), order) << x;
    // The false flag reverses the order, and ties stay 0.
    EXPECT_EQ(NaturalSortComparer(false).Compare(x, y), -order) << x;
  }
  // The three names numbered 2 may tie, as a02z and a2b do above, so just the two ends are
  // checked.
  std::vector<std::string> names{"m10", "m02b", "m1", "m2a", "m02a"};
  NaturalSortComparer().Sort(names, std::identity());
  EXPECT_EQ(names.front(), "m1");
  EXPECT_EQ(names.back(), "m10");
}

TEST_F(SceneEnvironmentTest, DayLastsFromSixToNineteen) {
  for (const auto& [hour, day] : {std::pair(5, false), {6, true}, {19, true}, {20, false}}) {
    // fmt turns the doubled braces into single ones, leaving ${index} for Repeat. The 24 values
    // count from 0, so the sun's x angle equals the hour.
    Object& map = Build(fmt::format(R"(<Object><OutDoor_TimeCycle time="{}" DirectonalLight="Sun">
        <Repeat count="24"><sunposx value="${{index}}"/></Repeat></OutDoor_TimeCycle><Object name="Sun"><Light/></Object></Object>)",
                                    hour));
    RunFrames(1);
    EXPECT_EQ(map.Child(0).active(), day);
    EXPECT_NEAR(map.Child(0).euler().x, hour, 0.01f);
    EXPECT_EQ(Environment::Of(world()).fog_density, day ? 0.003f : 0.006f);
    // The next round builds another map in the same world, and both would work on one Environment.
    map.SetActive(false);
  }
}

TEST_F(SceneEnvironmentTest, APathFollowerCrossesEmptySegmentsAndStartsOver) {
  Object& mover = Build(R"(<Object position="0 7 0"><AI_Curve lineRenderer="." speed="10"/>
      <LineRenderer points="0 0 0, 0 0 0, 10 0 0, 10 0 0, 10 0 10"/></Object>)");
  RunFrames(1);
  EXPECT_EQ(mover.position(), Vec3(0, 7, 0));
  // 1.5 seconds at speed 10 cover 15 units: 10 along x, then 5 along z. One more second makes 25
  // on a path of 20, hence 5 into the second lap. The height of 7 is the mover's own.
  RunSeconds(1.5f);
  EXPECT_LT(Distance(mover.position(), Vec3(10, 7, 5)), 0.01f);
  RunSeconds(1);
  EXPECT_LT(Distance(mover.position(), Vec3(5, 7, 0)), 0.01f);
}

TEST_F(SceneEnvironmentTest, ToolsForABikeDoNothingWithoutOne) {
  Build(
      "<Object><DebugRiding/><BoxCollider size='9' trigger='true'/><ColTriggerA Speed='99' "
      "Level='cleanup'/></Object>");
  Build("<Object><RigidBody/><SphereCollider/></Object>");
  RunFrames(5);
  EXPECT_NE(world().scenes().active().name(), "cleanup");
}

}  // namespace
}  // namespace zav
