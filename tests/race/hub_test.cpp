/*
 * Loads the "Game" scene and checks its traffic, a commuter, a cone course, the zones and a
 * trackside camera. Every test goes through Arrive, which leaves the ride under way, then moves
 * things by hand and lets time run before looking at the world. The waits between steps are
 * therefore part of each check.
 */
#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "race/free_ride/time_check_point.h"
#include "support/menu_test.h"

namespace zav {
namespace {

class HubTest : public MenuTest {
 protected:
  void Arrive() {
    LoadScene("Game");
    RunSeconds(3);
    Click("ContinuePanel");
    RunSeconds(1);
  }
  Ride& bike() { return *FindLocalRide(world()); }
  Vec3 Where(std::string_view name) { return world().Find(name)->position(); }
  // Sets the bike 0.4 above the given ground point and unrotated. Halting comes after the move, so
  // the bike does not leave its new place with the speed it had before.
  void PutBikeAt(Vec3 ground) {
    bike().object().SetPose(ground + kUp * 0.4f, {});
    bike().Halt();
  }
  bool In(const char* scene) { return world().scenes().active().IsNamed(scene); }
};

TEST_F(HubTest, CarsWaitForTheBikeAndStartOverAtTheEndOfTheRoad) {
  Arrive();
  const Ref<Object> car = world().FindWithTag("Car_AI");
  PutBikeAt(car->position() + car->forward() * 70.0f);
  const float blocked_at = bike().object().position().x;
  RunSeconds(20);
  // The car starts 70 from the bike and has to end 10 to 26 from it along x, so it must both move
  // up and stop short.
  EXPECT_NEAR(std::abs(car->position().x - blocked_at), 18, 8);
  EXPECT_NEAR(bike().object().position().x, blocked_at, 1);

  PutBikeAt(Where("FreeSpawn"));
  bool started_over = false;
  for (int second = 0; second < 120 && !started_over; ++second) {
    const Vec3 before = car->position();
    RunSeconds(1);
    // A car driving on gives a positive product here, so less than -500 within one second means
    // that it was put back to the start.
    started_over = Dot(car->position() - before, car->forward()) < -500;
  }
  EXPECT_TRUE(started_over);
}

TEST_F(HubTest, TheCommuterRidesUpTheRoadAndBack) {
  Arrive();
  const Object& commuter = world().Find("Commuter")->Child(0);
  float furthest = commuter.position().x;
  for (int second = 0; second < 100; ++second) {
    RunSeconds(1);
    furthest = std::max(furthest, commuter.position().x);
    ASSERT_LT(std::abs(commuter.position().z), 20) << "off the road after " << second << " s";
  }
  EXPECT_LT(commuter.position().x, furthest - 100);
}

TEST_F(HubTest, TheFourthConeLosesTheCourseAndNothingIsPaid) {
  world().Use<Preferences>().SetInt("ChallengeType", 1);
  Arrive();
  const Time_CheckPoint& course = *Time_CheckPoint::Find(world());
  // The cone falls from just ahead of and above the bike, then goes home and is stopped, so it
  // adds no further hits.
  const auto drop_on_bike = [&](Object& cone) {
    const Vec3 own = cone.position();
    cone.SetPosition(bike().object().position() + bike().object().forward() * 0.9f + kUp * 2.2f);
    RunSeconds(0.6f);
    cone.SetPosition(own);
    cone.Get<RigidBody>()->Stop();
    RunSeconds(0.1f);
  };
  const Object& cones = *world().Find("Cones");
  // Cone 0 is dropped twice, yet the four drops make three hits: a cone counts once.
  for (const int cone : {0, 0, 1, 2}) drop_on_bike(cones.Child(cone));
  EXPECT_EQ(course.conehits, 3);
  EXPECT_TRUE(bike().Ride_Enabled);

  drop_on_bike(cones.Child(3));
  EXPECT_TRUE(Shows("Too many cones"));
  Click("FinishContinue");
  RunSeconds(4);
  EXPECT_FALSE(Time_CheckPoint::Find(world()));
  EXPECT_EQ(world().Use<Preferences>().GetInt("GameStore_Experience"), 0);
}

TEST_F(HubTest, ZonesTakeABikeThatStopsInThem) {
  Arrive();
  PutBikeAt(Where("HilltopZone"));
  RunSeconds(3);
  EXPECT_LT(Distance(bike().object().position(), Where("JumpCamera")), 3);
  EXPECT_FALSE(bike().RiderDown());

  PutBikeAt(Where("DealerZone"));
  RunSeconds(4);
  EXPECT_TRUE(In("Dealer"));
}

TEST_F(HubTest, TheRideCanBeRestartedWhileTheTracksideCameraHasIt) {
  Arrive();
  // The Ref turns false once the ride it points to is destroyed, which is how the last line sees
  // that the restart replaced it.
  const Ref<Ride> first = bike();
  const Camera& dolly = The<Camera>("Dolly");
  PutBikeAt(world().Find("JumpCamera")->PointToWorld({0, 20, 130}));
  RunSeconds(0.2f);
  ASSERT_TRUE(dolly.enabled());
  EXPECT_NEAR(dolly.object().position().z, first->object().position().z, 1);

  Press(Key::kEscape);
  RunSeconds(0.5f);
  Click("Restart");
  RunSeconds(4);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace zav
