/*
 * Measures how the default bike accelerates, corners, jumps, falls and meets obstacles, and holds
 * the figures to fixed bands. SetUp begins a ride for each test, so the bodies start with the bike
 * ready. The jump tests run in a fixed order: TakeOff gets the bike off the ramp, the test acts in
 * the air, and after the landing either ExpectToRideOn or ExpectAFallAndAReturn judges the
 * outcome.
 */
#include "bike/bike_test.h"
#include "platform/ui/layout/ui_rect.h"

namespace zav {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// Both ends are included, so a value right on a limit passes.
auto Between(float low, float high) { return AllOf(Ge(low), Le(high)); }

// How the default bike rides. What is measured goes into the test's
// properties.
class HandlingTest : public EveryRateTest {
 protected:
  void SetUp() override { Begin(); }
  // Records the value before the caller's check sees it, so a failing figure is kept as well. Only
  // the record is rounded: 3.996 is written as 4.00 but compared as it is.
  float Measured(const char* name, float value) {
    RecordProperty(name, fmt::format("{:.2f}", value));
    return value;
  }
  void TakeOff() {
    AddRamp(160);
    // Contact lost before 165 does not count, so a hop on the way to the ramp at 160 cannot end
    // the run. A result of 20 means that the time ran out without a take-off.
    ASSERT_LT(Cruise(65, 20, [&] { return bike().position().z > 165 && !ride->AnyWheelTouchesGround(); }),
              20);
    Post(PadAxisEvent{0, PadAxis::kRightTrigger, 0});
  }
  // Gives the time from the call to the touchdown, so call it right after TakeOff to get the
  // length of the flight. A fall ends it too, and 6 s is the limit.
  float Land() {
    return WaitUntil([&] { return ride->AnyWheelTouchesGround() || rider().FallOf; }, 6);
  }
  void ExpectToRideOn() {
    Cruise(50, 3);
    EXPECT_FALSE(rider().FallOf);
    EXPECT_GT(ride->kmh, 35);
    EXPECT_LT(std::abs(ride->roll()), 5);
  }
  // Call this as soon as he has fallen: the 5 s that he is expected to stay down are counted from
  // here, with only 0.1 s to spare.
  void ExpectAFallAndAReturn() {
    ASSERT_TRUE(rider().FallOf);
    const Object& pelvis = rider().RiderBase_Body->object();
    float longest = 0;
    Vec3 rest;
    const float down = WaitUntil(
        [&] {
          // Leaves before anything is read, so rest keeps the last place where he lay and not his
          // seat after the return.
          if (!rider().FallOf) return true;
          rest = pelvis.position();
          for (const Ref<RigidBody>& limb : rider().object().GetAllInChildren<RigidBody>()) {
            // The longest distance of any limb from the pelvis, over the whole fall; a ragdoll
            // that comes apart would exceed the limit.
            longest = std::max(longest, Distance(limb->object().position(), rest));
          }
          return false;
        },
        8);
    EXPECT_NEAR(down, 5, 0.1);
    EXPECT_LT(Measured("ragdoll_reach", longest), 2);
    EXPECT_THAT(rest.y, Between(0.1f, 0.8f));
    EXPECT_TRUE(rider().object().IsUnder(bike()));
    // Two more seconds show that he does not fall again at once, and that the bike stands within
    // about 18 degrees of upright.
    Wait(2);
    EXPECT_FALSE(rider().FallOf);
    EXPECT_GT(bike().up().y, 0.95);
  }
};

TEST_P(HandlingTest, AcceleratesStraightAndBrakesToACreep) {
  Hold(Key::kW);
  // Running out of time gives about 9, which is outside the band, so a bike that never reaches 50
  // fails here as well.
  EXPECT_THAT(Measured("to_50", WaitUntil([&] { return ride->kmh >= 50; }, 9)), Between(2, 4));
  Wait(15);
  EXPECT_THAT(Measured("top_speed", ride->kmh), Between(100, 130));
  EXPECT_LT(std::abs(bike().position().x), 3);
  EXPECT_LT(std::abs(ride->roll()), 2);

  Release(Key::kW);
  // Coasts down to 80 first, so the braking distance starts from the same speed whatever the top
  // speed was.
  WaitUntil([&] { return ride->kmh <= 80; }, 20);
  const Vec3 from = bike().position();
  Hold(Key::kS);
  EXPECT_LT(WaitUntil([&] { return ride->speed() < 0.5f; }, 10), 10);
  EXPECT_LT(Measured("braking_distance", Distance(from, bike().position())), 70);
  // The brake key is still held after the stop, and the bike is then expected to roll slowly
  // backwards, hence the negative band.
  Wait(3);
  EXPECT_THAT(Measured("creep", ride->kmh), Between(-15, -0.5f));
  EXPECT_FALSE(rider().FallOf);
}

TEST_P(HandlingTest, StandsStillWhenParked) {
  ride->Ride_Enabled = false;
  Wait(10);
  const Vec3 place = bike().position();
  float drift = 0;
  // Keeps the greatest distance so far and gives up early once it passes 1; otherwise the full
  // minute runs.
  WaitUntil([&] { return (drift = std::max(drift, Distance(place, bike().position()))) > 1; }, 60);
  EXPECT_LT(Measured("drift", drift), 0.02);
}

// Left on its wheels with the ride on, idling in gear, it stays up and still but for a slow creep back.
TEST_P(HandlingTest, StaysUpWhenLeftAlone) {
  // The suspension gets ten seconds to settle before the place is taken, so that sinking onto it
  // does not count as drift.
  Wait(10);
  const Vec3 place = bike().position();
  float drift = 0, shake = 0, lean = 0;
  WaitUntil(
      [&] {
        drift = std::max(drift, Distance(place, bike().position()));
        shake = std::max(shake, Length(ride->Body_Bike->angular_velocity()));
        lean = std::max(lean, std::abs(ride->roll()));
        return false;
      },
      60);
  EXPECT_LT(Measured("idle_drift", drift), 1);
  EXPECT_LT(Measured("idle_shake", shake), 0.05);
  EXPECT_LT(lean, 2);
  EXPECT_FALSE(rider().FallOf);
}

TEST_P(HandlingTest, CirclesSteadilyAtFullLock) {
  Cruise(40, 4);
  Hold(Key::kD);
  Cruise(40, 3);
  float turned = 0, heading = bike().euler().y, least = 90, most = 0;
  const float seconds = Cruise(40, 20, [&] {
    // The exchange returns the old heading and stores the new one. Summing the small differences
    // carries the count across the wrap, where 359 to 1 adds 2, so 720 stands for two full
    // circles.
    turned += DeltaAngle(std::exchange(heading, bike().euler().y), bike().euler().y);
    // Roll is negative in a right turn; it is negated so that both limits read as positive lean.
    least = std::min(least, -ride->roll());
    most = std::max(most, -ride->roll());
    return turned > 720;
  });
  EXPECT_LT(Measured("two_circles", seconds), 20);
  EXPECT_GE(Measured("least_lean", least), 35);
  EXPECT_LE(Measured("most_lean", most), 50);
  EXPECT_FALSE(rider().FallOf);
}

TEST_P(HandlingTest, AnswersTheTouchScreen) {
  Object& controls = Build(R"(<Use template="Bikes/TouchControls"/>)");
  const auto press = [&](int finger, const char* button) {
    Post(TouchEvent{finger, UiRect::Of(*controls.FindDescendant(button)).ScreenRect().center(), true});
  };
  // This finger stays down while two others press the buttons, so all three touches have to be
  // kept apart by their numbers.
  Post(TouchEvent{0, {600, 600}, true});
  Wait(0.2f);
  press(1, "Throttle");
  EXPECT_LT(WaitUntil([&] { return ride->kmh > 50; }, 5), 5);
  press(2, "SteerLeft");
  Wait(2);
  EXPECT_THAT(ride->roll(), Between(35, 50));
}

TEST_P(HandlingTest, SettlesAfterASlalom) {
  Cruise(60, 5);
  for (const Key key : {Key::kA, Key::kD, Key::kA, Key::kD, Key::kA, Key::kD}) {
    Hold(key);
    Cruise(60, 0.8f);
    Release(key);
  }
  Cruise(60, 3);
  EXPECT_LT(std::abs(ride->roll()), 3);
  EXPECT_LT(std::abs(ride->Body_Bike->angular_velocity().y), 0.05);
  EXPECT_FALSE(rider().FallOf);
}

TEST_P(HandlingTest, JumpsAndLands) {
  TakeOff();
  EXPECT_GT(Measured("flight", Land()), 1.2);
  ExpectToRideOn();
}

TEST_P(HandlingTest, RidesOnAfterAWhip) {
  TakeOff();
  Hold(Key::kD);
  Wait(0.4f);
  Release(Key::kD);
  float widest = 0;
  WaitUntil(
      [&] {
        // Compares the bike's right side with the world's, so turning and leaning both count
        // towards the whip.
        widest = std::max(widest, Angle(bike().right(), kRight));
        return ride->AnyWheelTouchesGround();
      },
      5);
  EXPECT_GT(Measured("whip", widest), 20);
  ExpectToRideOn();
}

TEST_P(HandlingTest, RidesOnAfterAFinishedTrick) {
  TakeOff();
  Tap(Key::kG);
  EXPECT_TRUE(rider().trick);
  Land();
  ExpectToRideOn();
}

TEST_P(HandlingTest, FallsWhenLandingInATrick) {
  TakeOff();
  // Begun this low, the trick cannot be over before the wheels touch down.
  WaitUntil([&] { return bike().position().y < 3; }, 5);
  Tap(Key::kG);
  WaitUntil([&] { return rider().FallOf; }, 1);
  ExpectAFallAndAReturn();
}

TEST_P(HandlingTest, FallsAtAWall) {
  Build(R"(<Object name="Wall" position="0 1 100"><BoxCollider size="60 3 1"/></Object>)");
  Cruise(65, 15, [&] { return rider().FallOf; });
  Post(PadAxisEvent{0, PadAxis::kRightTrigger, 0});
  // The wall is 1 thick around 100, so its near face is at 99.5, which is also the farthest that
  // the tolerance allows.
  EXPECT_NEAR(bike().position().z, 98, 1.5);
  ExpectAFallAndAReturn();
}

// He is solid: the bike stops against him or glances off, and never rides through. A nudge does not throw
// the rider; riding into him at speed does, as into a wall.
TEST_P(HandlingTest, DoesNotRideThroughTheMarshal) {
  Build(R"(<Use template="Props/MissionCharacter" position="0 0 60"/>)");
  for (const float kmh : {10, 30}) {
    float nearest = 1e9f;
    // The time to cover the 60 to him at that speed: 21.6 s at 10 km/h and 7.2 s at 30.
    Cruise(kmh, 60 * 3.6f / kmh, [&] {
      nearest = std::min(nearest, Length(Vec2(bike().position().x, bike().position().z - 60)));
      return false;
    });
    EXPECT_GT(nearest, 0.6) << kmh << " km/h";
    // Only the slow pass demands that he stays on; at 30 km/h either outcome is accepted.
    EXPECT_TRUE(kmh > 20 || !rider().FallOf) << "a nudge threw him";
    Post(PadAxisEvent{0, PadAxis::kRightTrigger, 0});
    bike().Destroy();
    Wait(0.1f);
    SpawnAgain();
  }
}

AT_EVERY_RATE(HandlingTest);

}  // namespace
}  // namespace zav
