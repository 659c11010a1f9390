/*
 * Checks how Rail ranks racers from the gates they pass, then runs whole races between computer
 * riders on real maps. The ranking test feeds passings in by hand; the races step the world until
 * the riders have their laps, and judge lap times and rescues.
 */
#include "race/gate_race/moto_race_beh.h"
#include "race/gate_race/rail.h"
#include "race/rivals/ai_c.h"
#include "support/world_test.h"

namespace zav {
namespace {

using RailTest = WorldTest;

TEST_F(RailTest, PlacesGoByLapThenGateThenOrderOfPassing) {
  Rail& rail = *Build(R"(<Object><Rail AILine="Line" CheckPointTemplate="Race/Modes/RailGate"/>
      <Object name="Line"><LineRenderer><Repeat count="6"><points value="${index * 50} 0 0"/></Repeat></LineRenderer></Object>
    </Object>)")
                    .Get<Rail>();
  Object &ann = world().Create("Ann"), &bob = world().Create("Bob");
  const auto pass = [&](Object& racer, std::initializer_list<int> gates) {
    int lap = -1;
    for (const int gate : gates) lap = rail.RecordPassing(racer, *rail.Gate(gate).Get<checkpoint>());
    return lap;
  };
  EXPECT_EQ(pass(ann, {5}), 0) << "the grid is behind the line";
  EXPECT_EQ(pass(bob, {5, 0, 1}), 1);
  pass(ann, {0, 1, 1, 0});
  // Both are at gate 1 of lap 1, and Bob got there first.
  EXPECT_EQ(rail.PlaceOf(ann), 2) << "passing again, or riding back, gains nothing";
  EXPECT_EQ(pass(ann, {2, 4, 5, 0}), 2) << "a missed gate costs no lap";
  pass(bob, {2, 3, 4, 5});
  // Ann at gate 0 of lap 2 is ahead of Bob at gate 5 of lap 1, because the lap counts before the
  // gate.
  EXPECT_EQ(rail.PlaceOf(ann), 1);
  pass(bob, {0});
  // Both now stand at gate 0 of lap 2, which Ann passed earlier.
  EXPECT_EQ(rail.PlaceOf(ann), 1);
  pass(bob, {1});
  EXPECT_EQ(rail.PlaceOf(ann), 2);
}

class RivalsTest : public WorldTest, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

// The player stays on the grid, in everybody's way. A run's only chance is in the frames' lengths, so the
// seed jitters those.
TEST_P(RivalsTest, AllFinishThreeLapsAtTheirOwnPace) {
  const auto [map, seed] = GetParam();
  MotoRaceBeh::Race = true;
  LoadScene(map);
  RunSeconds(1);
  MotoRaceBeh::Find(world())->StartCounting = true;
  const List<Ref<AI_C>> rivals = world().FindAll<AI_C>();
  ASSERT_EQ(rivals.Count(), 7);

  Random jitter(seed);
  const auto racing = [](const Ref<AI_C>& rival) { return rival->lap_times.Count() < 3; };
  // The time limit ends a run in which a rival is stuck; the assertion below then names that
  // rival.
  while (std::ranges::any_of(rivals, racing) && world().clock().time < 290)
    RunFrames(1, 1 / jitter.Range(35, 70));
  MotoRaceBeh::Race = false;

  int rescues = 0;
  std::vector<float> laps;
  for (const Ref<AI_C>& rival : rivals) {
    ASSERT_FALSE(racing(rival)) << rival->object().name();
    rescues += rival->rescues;
    // The second lap has no standing start in it. It is there to read, since three laps are
    // recorded by now.
    laps.push_back(rival->lap_times[1]);
  }
  const auto [quickest, slowest] = std::ranges::minmax(laps);
  LogInfo("{}: second laps from {:.1f} to {:.1f} s, {} rescues", map, quickest, slowest, rescues);
  EXPECT_LE(rescues, 2);
  EXPECT_GT(slowest - quickest, 2);
}

// Range leaves out its end, so two maps with seeds 1 to 5 make ten runs.
INSTANTIATE_TEST_SUITE_P(RaceMaps, RivalsTest,
                         ::testing::Combine(::testing::Values("Motocross2", "supermototrackkestrin1"),
                                            ::testing::Range(1, 6)),
                         [](const auto& test) {
                           // GoogleTest wants unique names of letters, digits and underscores,
                           // such as Motocross2_3.
                           return fmt::format("{}_{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

}  // namespace
}  // namespace zav
