/*
 * Drives an Animator through one small state machine and checks where the animated objects end up.
 * The fixture builds a body with an arm, a hand and a leg, and the tests then play states, run
 * frames and compare positions. Time is read from position: Slide moves 4 units a second and 60
 * frames make a second, so an object at x = 4 has slid for one second.
 */
#include "platform/animation/animator.h"

#include "platform/animation/limb_reach.h"
#include "support/world_test.h"

namespace zav {
namespace {

// Calls name layers by their order here, from 0. The second layer may move only the arm, although
// its Wave also has a track for the leg, and the third starts with no weight and adds to what lies
// below it.
constexpr std::string_view kMachine = R"xml(
<StateMachine>
  <Parameter name="Mix"/>
  <Layer>
    <State name="Slide"><Clip length="2"><Track target="Arm" position="0: 0 0 0, 2: 8 0 0"/>
                                          <Track target="Leg" position="0: 0 0 0, 2: 8 0 0"/></Clip></State>
    <State name="Still"/>
    <State name="Mixed"><Blend by="Mix">
      <Clip at="0"><Track target="Arm" rotation="0 170 0"/></Clip>
      <Clip at="2"><Track target="Arm" rotation="0 210 0"/><Track target="Leg" position="4 0 0"/></Clip>
    </Blend></State>
  </Layer>
  <Layer mask="Arm">
    <State name="Rest"/>
    <State name="Wave"><Clip><Track target="Arm" position="0 10 0"/><Track target="Leg" position="0 10 0"/></Clip>
      <Exit to="Rest"/></State>
    <State name="Idle"><Clip loop="true"/><Exit to="Rest" layer="2" above="0.5"/></State>
  </Layer>
  <Layer weight="0" additive="true">
    <State name="Lift"><Clip><Track target="Leg" position="0 0 6"/><Track Animator.speed="3"/></Clip></State>
  </Layer>
</StateMachine>)xml";

class AnimatorTest : public WorldTest {
 protected:
  void SetUp() override {
    AddFile("Machine.xml", kMachine);
    Object& body = Build(R"(<Object name="Body"><Animator machine="Machine"/>
                              <Object name="Arm"><Object name="Hand"/></Object><Object name="Leg"/></Object>)");
    animator = body.Get<Animator>();
    arm = body.FindChild("Arm");
    leg = body.FindChild("Leg");
  }
  static void ExpectAt(const Ref<Object>& object, Vec3 position) {
    EXPECT_LT(Distance(object->position(), position), 0.02f)
        << object->name() << " at " << Print(object->position());
  }

  Ref<Animator> animator;
  Ref<Object> arm;
  Ref<Object> leg;
};

TEST_F(AnimatorTest, PlayingAgainGoesOnAndScrubbingHolds) {
  RunFrames(30);
  animator->Play("Slide");
  // Slide runs from the start, and neither Play nor CrossFade into the same state restarts it. The
  // two runs of 30 frames therefore add up to one second.
  animator->CrossFade("Slide", 0, 0.5f);
  RunFrames(30);
  ExpectAt(arm, {4, 0, 0});

  // The time is a fraction of the clip: 0.25 of 2 seconds is 0.5 seconds, which puts the arm at x
  // = 2. It is still exactly 0.25 after a frame.
  animator->PlayAt("Slide", 0, 0.25f);
  RunFrames(1);
  EXPECT_EQ(animator->StateTime(), 0.25f);
  ExpectAt(arm, {2, 0, 0});

  animator->object().SetActive(false);
  animator->object().SetActive(true);
  EXPECT_EQ(animator->StateTime(), 0);
  // Wave belongs to layer 1, so a Play that names no layer does not find it.
  EXPECT_THROW(animator->Play("Wave"), std::invalid_argument);
}

TEST_F(AnimatorTest, LayersObeyMasksWeightsAndExits) {
  animator->PlayAt("Slide", 0, 1);
  animator->Play("Wave", 1);
  animator->SetWeight(1, 0.5f);
  RunFrames(2);
  // Half of Slide's (8, 0, 0) and half of Wave's (0, 10, 0) make (4, 5, 0). The mask keeps Wave
  // off the leg, which stays at 8.
  ExpectAt(arm, {4, 5, 0});
  ExpectAt(leg, {8, 0, 0});
  RunSeconds(1.2f);
  EXPECT_TRUE(animator->IsIn("Rest", 1));
  EXPECT_EQ(animator->StateTime(1), 0);

  animator->Play("Idle", 1);
  RunSeconds(2);
  // Idle may leave only when layer 2 weighs more than 0.5, and that layer still has weight 0.
  EXPECT_TRUE(animator->IsIn("Idle", 1));
  animator->SetWeight(2, 1.8f);
  RunFrames(1);
  EXPECT_TRUE(animator->IsIn("Rest", 1));
  // The weight of 1.8 acts as 1: the leg gains 6 and not 10.8.
  ExpectAt(leg, {8, 0, 6});
  EXPECT_EQ(animator->speed, 3);
}

TEST_F(AnimatorTest, BlendsTurnTheShortWayAndFadesEndAtRest) {
  animator->Play("Mixed");
  animator->SetParameter("Mix", 1);
  RunFrames(1);
  // Mix 1 lies halfway between the clips at 0 and 2, so 170 and 210 degrees meet at 190. The leg
  // has a track in the second clip alone and goes half of its 4 units.
  EXPECT_NEAR(arm->euler().y, 190, 0.1f);
  ExpectAt(leg, {2, 0, 0});

  animator->CrossFade("Still", 0, 0.5f);
  RunFrames(15);
  // A quarter second is half of the fade, which takes the leg from 2 to 1.
  ExpectAt(leg, {1, 0, 0});
  RunFrames(20);
  ExpectAt(leg, {0, 0, 0});
  // Once the fade is over, Still has no track for the leg, so a position set by hand must survive
  // the next frame.
  leg->SetPosition({0, 3, 0});
  RunFrames(1);
  ExpectAt(leg, {0, 3, 0});
}

TEST_F(AnimatorTest, LazyOneMovesOnlyWhatIsNeededUntilItIsDrawnOrDisabled) {
  animator->lazy = true;
  animator->needed = {arm->FindChild("Hand")};
  RunFrames(60);
  // The arm moves because the needed hand hangs from it.
  ExpectAt(arm, {4, 0, 0});
  ExpectAt(leg, {0, 0, 0});
  // No time is added here, yet the leg catches up with the second that has already run.
  world().RunFrame(0, [] {});
  ExpectAt(leg, {4, 0, 0});
  RunFrames(30);
  animator->SetEnabled(false);
  ExpectAt(leg, {6, 0, 0});
}

TEST_F(AnimatorTest, HandStaysOnItsGripAndLetsGo) {
  Object& body = Build(R"(<Object name="Body"><Animator machine="Machine"/><Object name="Leg"/>
    <Object name="Arm"><Object name="Elbow" position="0 -3 0"><Object name="Hand" position="0 -3 0">
      <LimbReach target="Grip" hint="Out"/></Object></Object></Object>
    <Object name="Grip" position="2 0 3"/><Object name="Out" position="0 9 0"/></Object>)");
  const Ref<Object> hand = body.FindDescendant("Hand");
  RunFrames(60);
  ExpectAt(hand, {2, 0, 3});
  // The hint above the body pulls the elbow up; without the reach it would hang at y = -3.
  EXPECT_GT(hand->parent()->position().y, 1);
  hand->Get<LimbReach>()->weight = 0;
  RunFrames(60);
  // Two seconds of Slide put the arm at 8, and the hand hangs two lengths of 3 below it.
  ExpectAt(hand, {8, -6, 0});
}

}  // namespace
}  // namespace zav
