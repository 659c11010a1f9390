/*
 * Rides the bike with simulated keys and checks what the gearbox, engine, traction control and
 * brakes make of them. A test that needs a stored setting calls Choose first, which saves it and
 * restarts the world, and then Begin; after that it holds keys, lets time pass and reads the
 * ride's own fields. The helpers wait in simulated time, so the figures are seconds of riding and
 * not of running. The last three tests stand outside the rate suite, and the very last needs no
 * world at all.
 */
#include "bike/bike_test.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/wheel.h"
#include "platform/storage/preferences.h"

namespace zav {
namespace {

class DriveLineTest : public EveryRateTest {
 protected:
  // Stores a ride setting for the next Begin.
  void Choose(const char* key, int value) {
    world().Use<Preferences>().SetInt(key, value);
    world().Use<Preferences>().Save();
    Restart();
  }
  // Weighs each frame by its length and divides by the whole time, so a steady 20 over 2 s sums to
  // 40 and gives 20 at whatever frame rate. The condition returns false throughout, which makes
  // WaitUntil run for all of the seconds; they must not be zero.
  float Mean(const std::function<float()>& value, float seconds) {
    float sum = 0;
    WaitUntil(
        [&] {
          sum += value() * frame_length;
          return false;
        },
        seconds);
    return sum / seconds;
  }
  void ShiftUp() {
    Tap(Key::kLeftShift);
    Wait(0.15f);
  }
};

TEST_P(DriveLineTest, TheAutomaticClimbsThroughTheGearsAndComesBackDown) {
  Begin();
  EXPECT_TRUE(ride->Engine_Switch);
  Hold(Key::kW);
  std::vector<int> gears;
  WaitUntil(
      [&] {
        // Noted only when it differs from the last entry, so 1, 2, 3, 2 makes four entries. Fewer
        // than 11 entries therefore allow nine changes of gear at the most, which is how hunting
        // between two gears is caught.
        if (gears.empty() || gears.back() != ride->Gear) gears.push_back(ride->Gear);
        return false;
      },
      20);
  EXPECT_THAT(gears, ::testing::IsSupersetOf({1, 2, 3, 4}));
  EXPECT_EQ(gears.back(), 5);
  EXPECT_LT(gears.size(), 11u) << "it hunts";
  Release(Key::kW);
  Hold(Key::kS);
  Wait(6);
  EXPECT_EQ(ride->Gear, 1);
  EXPECT_GT(ride->Engine_Rpm, 1000);
}

TEST_P(DriveLineTest, TheSemiManualWaitsToBeShiftedAndCutsTheThrottleMeanwhile) {
  Choose("RideConfig_Gearbox", 1);
  Begin();
  ShiftUp();
  Hold(Key::kW);
  Wait(8);
  EXPECT_EQ(ride->Gear, 1);
  const float first_gear_kmh = ride->kmh;
  EXPECT_THAT(first_gear_kmh, ::testing::AllOf(::testing::Gt(25), ::testing::Lt(55)));
  // Tapped directly and not through ShiftUp, whose 0.15 s wait would miss the cut: the throttle
  // must read zero on the very next frame although W is still held.
  Tap(Key::kLeftShift);
  RunFrames(1, frame_length);
  EXPECT_EQ(ride->acceleration, 0);
  Wait(4);
  EXPECT_EQ(ride->Gear, 2);
  EXPECT_GT(ride->kmh, first_gear_kmh + 8);
}

TEST_P(DriveLineTest, TheManualNeedsTheStarterAndStallsWithoutTheClutch) {
  for (const int model : {0, 1}) {  // A four-stroke and a two-stroke.
    Choose("RideConfig_Gearbox", 2);
    Begin("", model);
    EXPECT_FALSE(ride->Engine_Switch);
    Hold(Key::kW);
    Wait(0.2f);
    EXPECT_EQ(ride->Sound_Engine->clip, ride->audioswitchclip);
    EXPECT_EQ(ride->Engine_Rpm, 0);
    // The 0.2 s already waited are added, so the cranking is timed from the press of the key. The
    // engine may catch only when the starter's clip has about played out.
    const float cranking = 0.2f + WaitUntil([&] { return ride->Engine_Rpm > 0; }, 5);
    EXPECT_NEAR(cranking, ride->audioswitchclip->length(), 0.25);
    Wait(2);
    EXPECT_NEAR(ride->Visual_Rpm, ride->Engine_limiter, 700);
    EXPECT_LT(ride->speed(), 0.1);

    ShiftUp();
    Wait(2);
    EXPECT_GT(ride->kmh, 20);
    Release(Key::kW);
    // The clutch is pulled before the brake goes on, so the engine outlives a six-second stop.
    // Letting go of it with the brake still held must then stall the engine within a second.
    Hold(Key::kC);
    Hold(Key::kSpace);
    Wait(6);
    EXPECT_TRUE(ride->Engine_Switch);
    Release(Key::kC);
    EXPECT_LT(WaitUntil([&] { return ride->Engine_Rpm == 0; }, 1), 1);
  }
}

TEST_P(DriveLineTest, ARatioOfZeroIsAnOpenDriveLine) {
  Begin();
  ride->Ride_Enabled = false;
  // With both ratios at zero, a division by either would make the engine speed infinite or not a
  // number, and neither passes both bounds below.
  ride->netrual = ride->GearDiameter = 0;
  Wait(2);
  EXPECT_THAT(ride->Engine_Rpm, ::testing::AllOf(::testing::Gt(500), ::testing::Lt(3000)));
}

TEST_P(DriveLineTest, TractionControlWithholdsTorqueBeyondItsSlip) {
  float looser = 999;
  for (const auto& [level, allowed] : {std::pair{0, 25.0f}, {1, 19.0f}, {2, 15.0f}}) {
    Choose("RideConfig_tcsAmount", level);
    Begin();
    ride->Automatic = false;
    ride->Gear = 5;
    ride->PowerMultiply *= 3;
    ride->Body_Bike->drag = 50;  // Held back, it can only spin its wheel.
    Hold(Key::kW);
    Wait(2);
    const float slip = Mean([&] { return ride->RearSlip(); }, 2);
    // It looks once a frame, so the wheel overshoots.
    EXPECT_GT(slip, allowed - 1);
    // The exchange hands back the previous level's slip and stores this one, so each level must
    // stay more than 2.5 below the one before: after 24 the next has to be under 21.5. The first
    // compares with 999 and passes.
    EXPECT_LT(slip, std::exchange(looser, slip) - 2.5f);
  }
}

TEST_P(DriveLineTest, AbsKeepsTheFrontWheelTurning) {
  for (const bool abs : {true, false}) {
    Choose("RideConfig_abs", abs);
    Begin();
    // Brakes this strong, with the assistance off, lock the front wheel unless ABS steps in; the
    // second pass relies on that.
    ride->Brake_Setting = 20000;
    ride->BrakeAssist = false;
    Cruise(90, 9);
    Post(PadAxisEvent{0, PadAxis::kRightTrigger, 0});
    Hold(Key::kS);
    bool acted = false;
    Wait(0.2f);
    const float skid = Mean(
        [&] {
          // Collected over all the frames, since the help need not be on in the last one.
          acted |= ride->abs_help;
          return -ride->FrontSlip();
        },
        0.5f);
    EXPECT_EQ(acted, abs);
    // Checks both directions at once: the skid must exceed 20 without ABS and must not with it.
    EXPECT_EQ(skid > 20, !abs) << skid;
  }
}

TEST_P(DriveLineTest, BrakingBehindThePauseMenuAddsUpToNothing) {
  Begin();
  Cruise(70, 6);
  Hold(Key::kS);
  Wait(0.3f);
  const float before = ride->speed();
  // The brake key stays held through ten seconds of stopped clock. Braking stored up in that time
  // would come out in the two frames after the clock runs again.
  world().clock().scale = 0;
  Wait(10);
  world().clock().scale = 1;
  RunFrames(2);
  EXPECT_NEAR(ride->speed(), before, 1);
}

AT_EVERY_RATE(DriveLineTest);

TEST_F(BikeTest, ReversingOverCompressedSuspensionGivesNoKick) {
  Begin();
  // The speeds lie at -4 and a hair beyond it, so a jump in behaviour at that point would show as
  // two different pitches.
  for (const float kmh : {-4.0f, -4.001f}) {
    ride->kmh = kmh;
    ride->SpringToAnim = 0.5f;
    RunFrames(1, 0.01f);
    EXPECT_THAT(ride->Body_Bike->angular_velocity().x,
                ::testing::AllOf(::testing::Gt(0.03), ::testing::Lt(0.3)));
  }
}

TEST_F(BikeTest, ADeadEngineSavesTheTakeOffPushForWhenItCatches) {
  Begin();
  ride->Ride_Enabled = true;
  ride->Automatic = ride->Engine_Switch = false;
  bike().SetPosition({0, 200, 0});
  RunFrames(10, 0.01f);
  // High in the air with the engine off, the push must not be used up; it may come only once the
  // engine is switched on.
  EXPECT_FALSE(ride->SpringJumpForce);
  ride->Engine_Switch = true;
  ride->EngineSwitchsound = false;  // The starter has done its work.
  EXPECT_LT(WaitUntil([&] { return ride->SpringJumpForce; }, 1), 0.5f);
  EXPECT_GT(ride->Engine_Rpm, 100);
}

TEST(ForceRecordTest, RemembersTheVelocityOfAMomentAgo) {
  ForceRecord record;
  // The velocity equals the time, so the last step records 3.0 at 3.0 s, and a delayed value of
  // 2.2 is the velocity of 0.8 s before. At 0.01 s a step, 101 entries span one second, which
  // bounds the history.
  for (int step = 0; step <= 300; ++step)
    record.RecordForces({}, kForward * (step / 100.0f), {}, step / 100.0, 0.01f);
  EXPECT_NEAR(record.physicsForces.Delayed_Force.z, 2.2, 1e-4);
  EXPECT_NEAR(record.physicsForces.Realtime_Force.z, 0.09, 1e-3);
  EXPECT_LE(record.forceHistory.size(), 101u);
}

}  // namespace
}  // namespace zav
