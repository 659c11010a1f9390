#include <cmath>

#include "race/replay/replay_system.h"
#include "support/world_test.h"

namespace zav {
namespace {

using ReplayTest = WorldTest;

// Caught in the frame in which recording begins, a replay holds a single moment and lasts no time at all.
TEST_F(ReplayTest, AReplayOfOneMomentOrOfNoneMovesNothing) {
  LoadScene("Supermoto2");
  Ref<ReplaySystem> replay;
  for (int frame = 0; frame < 600 && !(replay && replay->sample_count() > 0); ++frame) {
    RunFrames(1);
    replay = world().FindFirst<ReplaySystem>();
  }
  ASSERT_TRUE(replay);
  ASSERT_EQ(replay->sample_count(), 1);
  Object& bike = *world().FindWithTag("Bike");

  const Vec3 before = bike.position();
  replay->ExitReplay();
  EXPECT_EQ(bike.position(), before) << "a replay that never played has no place to put the bike back to";

  replay->InitUIPlayer();
  EXPECT_EQ(replay->replayDuration, 0);
  RunFrames(3);
  EXPECT_TRUE(std::isfinite(replay->Normalized_Time_Playback));
  replay->ExitReplay();
  EXPECT_EQ(ReplaySystem::Replay_status, "Unset");
}

// A stretch with the recording off, such as a pause, is left out; and only the last stretch of a ride is
// kept.
TEST_F(ReplayTest, TheTimelineLeavesOutPausesAndKeepsTheLatestStretch) {
  LoadScene("Supermoto2");
  RunSeconds(3);
  ReplaySystem& replay = *world().FindFirst<ReplaySystem>();
  ASSERT_GT(replay.sample_count(), 0);
  Object& bike = *world().FindWithTag("Bike");

  replay.StopRecording();
  RunSeconds(5);
  replay.StartRecording();
  RunSeconds(2);
  replay.InitUIPlayer();
  EXPECT_THAT(replay.replayDuration, testing::AllOf(testing::Gt(4.5f), testing::Lt(5.1f)))
      << "of 10 s, 5 paused";
  RunSeconds(1);
  replay.ExitReplay();
  const Vec3 moved = bike.position() + Vec3(0, 0, 10);
  bike.SetPosition(moved);
  replay.ExitReplay();
  EXPECT_EQ(bike.position(), moved) << "the bike is put back once";

  replay.recordingDuration = 1;
  replay.StartRecording();
  RunSeconds(2);
  replay.InitUIPlayer();
  EXPECT_NEAR(replay.replayDuration, 1, 0.05);
  replay.ExitReplay();
}

}  // namespace
}  // namespace zav
