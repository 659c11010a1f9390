/*
 * Builds two chat bubble templates in a test world and watches when their objects disappear. The
 * first goes by elapsed time; the second stops partway through its animation until KillMe lets it
 * run on. A Ref tests false once its object is gone, which is how the tests see the end.
 */
#include <gtest/gtest.h>

#include "multiplayer/chat/kill_bubble.h"
#include "platform/animation/animator.h"
#include "support/world_test.h"

namespace zav {
namespace {

class KillBubbleTest : public WorldTest {};

TEST_F(KillBubbleTest, ATimedBubbleGoesAfterSevenRealSecondsEvenWhilePaused) {
  const Ref<Object> bubble = Build(R"(<Use template="Multiplayer/ChatBubble"/>)");
  // Game time stands still, so only real time can bring the bubble from 6.8 to 7.2 seconds.
  world().clock().scale = 0;
  RunSeconds(6.8f);
  ASSERT_TRUE(bubble);
  RunSeconds(0.4f);
  EXPECT_FALSE(bubble);
}

TEST_F(KillBubbleTest, AnAnimatedBubbleHoldsUntilTappedThenPlaysItsWayOut) {
  const Ref<Object> bubble = Build(R"(<Use template="Multiplayer/Bubble"/>)");
  const Ref<KillBubble> kill = bubble->Get<KillBubble>();
  const Ref<Animator> animator = bubble->Get<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->IsIn(KillBubble::kState));
  RunSeconds(20);
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(kill->hasPaused);
  // Twenty seconds have passed, yet the state time still stands at the hold point.
  EXPECT_NEAR(animator->StateTime(), KillBubble::kHoldAt, 0.02f);

  kill->KillMe();
  RunSeconds(0.15f);
  ASSERT_TRUE(bubble) << "it plays the rest of its animation first";
  EXPECT_GT(animator->StateTime(), KillBubble::kHoldAt);
  kill->KillMe();  // A second tap changes nothing.
  RunSeconds(0.3f);
  EXPECT_FALSE(bubble);
}

}  // namespace
}  // namespace zav
