#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "race/missions/npc_beh.h"
#include "race/player_bike.h"
#include "support/world_test.h"

namespace zav {
namespace {

class MissionsTest : public WorldTest {
 protected:
  void SetUp() override {
    LoadScene("KMotocross1");
    RunSeconds(2);
    ride = FindLocalRide(world());
    ASSERT_TRUE(ride);
    starter = world().Find("Starter")->Get<NPC_Beh>();
  }
  // Stands the bike `distance` from the marshal, on the side given by the angle, facing him.
  void ParkFacingHim(float degrees, float distance) {
    const Vec3 him = starter->Head_Bubble->position();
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

}  // namespace
}  // namespace zav
