#include "bike/bike_test.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/wheel.h"
#include "platform/storage/preferences.h"

namespace zav {
namespace {

class DriveLineTest : public BikeTest {
 protected:
  // Stores a ride setting for the next Begin.
  void Choose(const char* key, int value) {
    world().Use<Preferences>().SetInt(key, value);
    world().Use<Preferences>().Save();
    Restart();
  }
  void ShiftUp() {
    Tap(Key::kLeftShift);
    Wait(0.15f);
  }
};

TEST_F(DriveLineTest, TheAutomaticClimbsThroughTheGearsAndComesBackDown) {
  Begin();
  EXPECT_TRUE(ride->Engine_Switch);
  Hold(Key::kW);
  std::vector<int> gears;
  WaitUntil(
      [&] {
        if (gears.empty() || gears.back() != ride->Gear) gears.push_back(ride->Gear);
        return false;
      },
      20);
  EXPECT_THAT(gears, ::testing::IsSupersetOf({1, 2, 3, 4}));
  EXPECT_EQ(gears.back(), 5);
  EXPECT_LT(gears.size(), 9u) << "it hunts";
  Release(Key::kW);
  Hold(Key::kS);
  Wait(6);
  EXPECT_EQ(ride->Gear, 1);
  EXPECT_GT(ride->Engine_Rpm, 1000);
}

TEST_F(DriveLineTest, TheSemiManualWaitsToBeShiftedAndCutsTheThrottleMeanwhile) {
  Choose("RideConfig_Gearbox", 1);
  Begin();
  ShiftUp();
  Hold(Key::kW);
  Wait(8);
  EXPECT_EQ(ride->Gear, 1);
  const float first_gear_kmh = ride->kmh;
  EXPECT_THAT(first_gear_kmh, ::testing::AllOf(::testing::Gt(25), ::testing::Lt(55)));
  Tap(Key::kLeftShift);
  RunFrames(1);
  EXPECT_EQ(ride->acceleration, 0);
  Wait(4);
  EXPECT_EQ(ride->Gear, 2);
  EXPECT_GT(ride->kmh, first_gear_kmh + 8);
}

class StarterTest : public DriveLineTest, public ::testing::WithParamInterface<int> {};

TEST_P(StarterTest, TheManualNeedsTheStarterAndStallsWithoutTheClutch) {
  Choose("RideConfig_Gearbox", 2);
  Begin("", GetParam());
  EXPECT_FALSE(ride->Engine_Switch);
  Hold(Key::kW);
  Wait(0.2f);
  EXPECT_EQ(ride->Sound_Engine->clip, ride->audioswitchclip);
  EXPECT_EQ(ride->Engine_Rpm, 0);
  const float cranking = 0.2f + WaitUntil([&] { return ride->Engine_Rpm > 0; }, 5);
  EXPECT_NEAR(cranking, ride->audioswitchclip->length(), 0.25);
  Wait(2);
  EXPECT_NEAR(ride->Visual_Rpm, ride->Engine_limiter, 700);
  EXPECT_LT(ride->speed(), 0.1);

  ShiftUp();
  Wait(2);
  EXPECT_GT(ride->kmh, 20);
  Release(Key::kW);
  Hold(Key::kC);
  Hold(Key::kSpace);
  Wait(6);
  EXPECT_TRUE(ride->Engine_Switch);
  Release(Key::kC);
  EXPECT_LT(WaitUntil([&] { return ride->Engine_Rpm == 0; }, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(FourAndTwoStroke, StarterTest, ::testing::Values(0, 1));

TEST_F(DriveLineTest, ARatioOfZeroIsAnOpenDriveLine) {
  Begin();
  ride->Ride_Enabled = false;
  ride->netrual = ride->GearDiameter = 0;
  Wait(2);
  EXPECT_THAT(ride->Engine_Rpm, ::testing::AllOf(::testing::Gt(500), ::testing::Lt(3000)));
}

TEST_F(DriveLineTest, TractionControlWithholdsTorqueBeyondItsSlip) {
  for (const auto& [level, allowed] : {std::pair{0, 0.0f}, {1, 19.0f}, {2, 15.0f}}) {
    Choose("RideConfig_tcsAmount", level);
    Begin();
    ride->Automatic = false;
    ride->Gear = 5;
    ride->PowerMultiply *= 3;
    ride->Body_Bike->drag = 50;  // Held back, it can only spin its wheel.
    float slip = 0;
    Cruise(999, 3, [&] {
      slip = ride->RearSlip();
      return false;
    });
    EXPECT_EQ(slip > 22, level == 0) << slip;
    EXPECT_NEAR(level == 0 ? 0 : slip, allowed, 3);
  }
}

TEST_F(DriveLineTest, AbsKeepsTheFrontWheelTurning) {
  for (const bool abs : {true, false}) {
    Choose("RideConfig_abs", abs);
    Begin();
    ride->Brake_Setting = 20000;
    ride->BrakeAssist = false;
    Cruise(90, 9);
    Post(PadAxisEvent{0, PadAxis::kRightTrigger, 0});
    Hold(Key::kS);
    bool acted = false;
    float skid = 0;
    WaitUntil(
        [&] {
          acted |= ride->abs_help;
          skid = std::max(skid, -ride->FrontSlip());
          return false;
        },
        0.5f);
    EXPECT_EQ(acted, abs);
    EXPECT_EQ(skid > 20, !abs) << skid;
  }
}

TEST_F(DriveLineTest, BrakingBehindThePauseMenuAddsUpToNothing) {
  Begin();
  Cruise(70, 6);
  Hold(Key::kS);
  Wait(0.3f);
  const float before = ride->speed();
  world().clock().scale = 0;
  Wait(10);
  world().clock().scale = 1;
  RunFrames(2);
  EXPECT_NEAR(ride->speed(), before, 1);
}

TEST_F(DriveLineTest, ReversingOverCompressedSuspensionGivesNoKick) {
  Begin();
  for (const float kmh : {-4.0f, -4.001f}) {
    ride->kmh = kmh;
    ride->SpringToAnim = 0.5f;
    RunFrames(1, 0.01f);
    EXPECT_THAT(ride->Body_Bike->angular_velocity().x,
                ::testing::AllOf(::testing::Gt(0.03), ::testing::Lt(0.3)));
  }
}

TEST(ForceRecordTest, RemembersTheVelocityOfAMomentAgo) {
  ForceRecord record;
  for (int step = 0; step <= 300; ++step)
    record.RecordForces({}, kForward * (step / 100.0f), {}, step / 100.0, 0.01f);
  EXPECT_NEAR(record.physicsForces.Delayed_Force.z, 2.2, 1e-4);
  EXPECT_NEAR(record.physicsForces.Realtime_Force.z, 0.09, 1e-3);
  EXPECT_LE(record.forceHistory.size(), 101u);
}

}  // namespace
}  // namespace zav
