#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "race/display/continue_panel_race.h"
#include "race/missions/missions_beh.h"
#include "race/missions/npc_beh.h"
#include "race/player_bike.h"
#include "race/timing/check_point_time.h"
#include "support/world_test.h"

namespace zav {
namespace {

class MissionsTest : public WorldTest {
 protected:
  void SetUp() override {
    LoadScene("KMotocross1");
    RunSeconds(2);
    world().Find("ContinuePanel_Script")->Get<ContinuePanel_Race>()->ContinueButton();
    RunSeconds(1);
    ride = FindLocalRide(world());
    ASSERT_TRUE(ride);
    starter = world().Find("Starter")->Get<NPC_Beh>();
  }
  // Stands the bike `distance` from the marshal, on the side given by the angle, facing him.
  void ParkFacingHim(float degrees, float distance) {
    ParkFacing(starter->Head_Bubble->position(), degrees, distance);
  }
  // From the middle of his ring.
  void ParkInRing(float degrees, float distance) {
    ParkFacing(starter->object().position(), degrees, distance);
  }
  void ParkFacing(Vec3 him, float degrees, float distance) {
    Vec3 there = him + Quat::Euler(0, degrees, 0) * Vec3(0, 0, distance);
    there.y = him.y;
    Object& mark = world().Create("Mark");
    mark.SetPose(there, Quat::Look(ProjectOnPlane(him - there, kUp)));
    PlaceBike(ride->object(), mark);
    mark.Destroy();
  }

  Ref<Ride> ride;
  Ref<NPC_Beh> starter;
};

TEST_F(MissionsTest, TheBubbleReadsTheRightWayRoundFromEverySide) {
  starter->ShowBubbleText("Hey, rider!");
  for (float degrees = 0; degrees < 360; degrees += 45) {
    ParkFacingHim(degrees, 20);
    RunSeconds(1.5f);
    const Object& bubble = *starter->Head_Bubble;
    const Object& eye = *world().FindWithTag("MainCamera");
    EXPECT_GT(Dot(bubble.forward(), Normalized(bubble.position() - eye.position())), 0.9f)
        << degrees << " degrees";
  }
}

// The offer stays open for a bike that has stopped on the ring's line, or rolls a little over it while its
// rider reads, and closes once the bike has ridden away.
TEST_F(MissionsTest, TheOfferStaysOpenUntilTheBikeHasRiddenAway) {
  const Object& panel = *starter->Mission_Beh->MissionUI;
  ParkInRing(30, 6);
  RunSeconds(0.5f);
  ASSERT_TRUE(panel.active());
  ParkInRing(30, 11.5f);
  RunSeconds(1);
  EXPECT_TRUE(panel.active()) << "just over the line";
  ParkInRing(30, 8);
  RunSeconds(0.5f);
  EXPECT_TRUE(starter->Mission_Beh->MissionSelection_Active) << "back in, the offer is as it was";
  starter->Mission_Beh->Mission_Touch_Accept();
  RunSeconds(0.5f);
  EXPECT_TRUE(starter->Mission_Beh->MissionDialog_Active);
  starter->Mission_Beh->Mission_Touch_Accept();
  RunSeconds(0.5f);
  EXPECT_TRUE(world().Find("CheckPointTime_Engine")->Get<CheckPointTime>()->CountDown);
}

// Ridden away with the throttle open, the bike closes the offer. Let go of in the ring, it rolls on over the
// line while the rider reads, and the offer is still there to take up.
TEST_F(MissionsTest, RidingAwayClosesTheOfferButRollingOnDoesNot) {
  MissionsBeh& offer = *starter->Mission_Beh;
  const auto distance = [&] {
    const Vec3 away = ride->object().position() - starter->object().position();
    return Length(Vec2(away.x, away.z));
  };
  ParkInRing(20, 6);
  RunSeconds(0.5f);
  ASSERT_TRUE(offer.MissionUI->active());
  ride->Body_Bike->SetVelocity(ride->object().forward() * 15.0f);
  RunSeconds(4);
  EXPECT_GT(distance(), 25) << "it has rolled far over the line";
  EXPECT_TRUE(offer.MissionSelection_Active) << "rolled on at " << ride->kmh << " km/h";
  offer.Mission_Touch_Accept();
  RunSeconds(0.5f);
  EXPECT_TRUE(offer.MissionDialog_Active);
  EXPECT_LT(distance(), 10) << "put on his mark";
  offer.CloseMission();

  ParkInRing(20, 40);
  RunSeconds(0.5f);
  ParkInRing(20, 6);
  RunSeconds(0.5f);
  ASSERT_TRUE(offer.MissionUI->active());
  world().Use<Input>().Post(KeyEvent{Key::kW, true});
  for (int second = 0; second < 6 && offer.MissionUI->active(); ++second) RunSeconds(1);
  world().Use<Input>().Post(KeyEvent{Key::kW, false});
  EXPECT_FALSE(offer.MissionUI->active());
  EXPECT_LT(distance(), 20) << "it closed as soon as the bike had ridden away";
  EXPECT_TRUE(ride->Ride_Enabled);
}

}  // namespace
}  // namespace zav
