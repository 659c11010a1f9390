/*
 * Checks when the rider falls, how long he stays down, how his tricks and his networked copy
 * behave, and where the camera goes meanwhile. RiderTest begins a ride in SetUp, and
 * RideCameraTest builds on it for the views. Many tests throw him directly with Ragdoll(true) and
 * then let time pass, because he returns by himself only after about five seconds of riding time;
 * waits shorter or longer than that are chosen on purpose.
 */
#include "bike/bike_test.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace zav {
namespace {

class RiderTest : public BikeTest {
 protected:
  void SetUp() override { Begin(); }
  Animator& animator() { return *rider().thisStateMachine; }
};

TEST_F(RiderTest, AResetAtSpeedDoesNotThrowHim) {
  Cruise(90, 8);
  // The reset takes the speed from about 90 to nothing at once, and that sudden stop must not be
  // taken for a crash.
  Tap(Key::kR);
  EXPECT_LT(ride->speed(), 0.5);
  Wait(0.3f);
  EXPECT_FALSE(rider().FallOf);
}

TEST_F(RiderTest, KeysLetGoOfWhileHeIsDownAreNotStillHeld) {
  ride->Automatic = ride->semimanual = false;
  Hold(Key::kSpace);
  Hold(Key::kC);
  Wait(0.1f);
  rider().Ragdoll(true);
  // Released while he is down, when input could easily go unread; the brake and clutch must still
  // have let go.
  Release(Key::kSpace);
  Release(Key::kC);
  Wait(0.1f);
  EXPECT_FALSE(ride->frontbraking);
  EXPECT_EQ(ride->clutch, 0);
}

TEST_F(RiderTest, HeStaysOnWhenParkedOrIntroducedAndStaysDownUntilRidingResumes) {
  camera().RaceIntro = true;
  // The first call is made during the intro and the second with riding off. One check after both
  // is enough, as a fall from either would still show.
  rider().Ragdoll(true);
  camera().RaceIntro = ride->Ride_Enabled = false;
  rider().Ragdoll(true);
  EXPECT_FALSE(rider().FallOf);

  ride->Ride_Enabled = true;
  rider().Ragdoll(true);
  ride->Ride_Enabled = false;
  ride->RespawnAt = Build(R"(<Object position="30 1 0"/>)");
  // Longer than a fall usually lasts. The bike has been moved to its respawn point by then, but he
  // stays down because riding is off.
  Wait(7);
  EXPECT_TRUE(rider().FallOf);
  EXPECT_NEAR(bike().position().x, 30, 0.1);
  ride->Ride_Enabled = true;
  Wait(3.5f);
  EXPECT_FALSE(rider().FallOf);
}

TEST_F(RiderTest, AKnockOnTheHeadInTheAirThrowsHim) {
  // The roof's underside is at 53.5, and in half a second the bike rises by less than 3 from 50,
  // so what strikes it is the rider sitting above.
  Build(R"(<Object name="Roof" position="0 54 0"><BoxCollider size="20 1 20"/></Object>)");
  bike().SetPosition({0, 50, 0});
  Wait(0.1f);
  ride->Body_Bike->SetVelocity({0, 6, 0});
  EXPECT_LT(WaitUntil([&] { return rider().FallOf; }, 0.5f), 0.5f);
}

TEST_F(RiderTest, EveryTrickEndsInTimeAndTheChoiceStaysInTheList) {
  // Many more presses than steps needed: the choice must stop at the last trick and neither run
  // past it nor start again at the first.
  for (int press = 0; press < 20; ++press) Tap(Key::kKeypad1);
  EXPECT_EQ(rider().trick_id, rider().tricks_Anim.Count() - 1);
  ASSERT_GE(rider().tricks_Anim.Count(), 5);
  // On the ground the trick key must do nothing.
  Tap(Key::kG);
  EXPECT_FALSE(rider().trick);

  // High enough to go through the whole list without landing in between.
  bike().SetPosition({0, 5000, 0});
  Wait(0.1f);
  for (int trick = rider().trick_id; trick >= 0; --trick) {
    Tap(Key::kG);
    EXPECT_TRUE(animator().IsIn(rider().tricks_Anim[trick], kTrickLayer));
    // The limit matches the shortest flight that the handling test accepts, so a trick begun at
    // take-off fits into a jump.
    EXPECT_LT(WaitUntil([&] { return !rider().trick; }, 2), 1.2);
    Wait(0.3f);
    // Steps down the list with the loop. The press after trick 0 has nowhere to go, and the choice
    // must stay at 0.
    Tap(Key::kKeypad0);
  }
  EXPECT_EQ(rider().trick_id, 0);
}

TEST_F(RiderTest, ACopyPlaysThePoseAsSentAndFallsOnce) {
  PlayerBeh& binding = *bike().Get<PlayerBeh>();
  // Makes the bike a remote player's copy, which takes its engine speed and pose from the values
  // set here and not from input.
  binding.Local = rider().Local = false;
  ride->AI = ride->Body_Bike->kinematic = true;
  binding.Engine_RPM = 6000;
  rider().Final_Leaning_Sync = 0.5f;
  Wait(1);
  EXPECT_NEAR(animator().StateTime(kLeanLayer), 0.5, 0.01);
  EXPECT_NEAR(ride->Engine_Rpm, 6000, 1);
  // A value that is not a number may arrive from the network; the engine must show 0 and not pass
  // it on.
  binding.Engine_RPM = std::numeric_limits<float>::quiet_NaN();

  rider().Mp_Falling = true;
  Wait(1);
  EXPECT_EQ(ride->Engine_Rpm, 0);
  EXPECT_TRUE(rider().FallOf);
  // Cleared while he is still down. He must get up once and stay up, and the copy's body must
  // remain kinematic after the return.
  rider().Mp_Falling = false;
  Wait(5);
  EXPECT_FALSE(rider().FallOf);
  EXPECT_TRUE(ride->Body_Bike->kinematic);
}

TEST_F(RiderTest, ANewHelmetReplacesTheOld) {
  const int before = rider().Helmet->ChildCount();
  for (const int helmet : {4, 6, 2}) rider().SelectHelmet(helmet, false);
  // Compared without a frame in between, so each old helmet has to be gone as soon as the next is
  // chosen.
  EXPECT_EQ(rider().Helmet->ChildCount(), before);
}

class RideCameraTest : public RiderTest {};

TEST_F(RideCameraTest, TheViewsCycleAndComeBackAfterAFall) {
  Cruise(40, 2);
  const MeshRenderer& body = *rider().object().Child(1).GetInChildren<MeshRenderer>();
  // Five presses go up through the views, the sixth wraps to 0, and the seventh ends on 1, the
  // view that must come back after the fall below.
  for (const int view : {1, 2, 3, 4, 5, 0, 1}) {
    Tap(Key::kV);
    Cruise(40, 1);
    ASSERT_EQ(camera().cameraint, view);
    EXPECT_EQ(camera().HelmetUI->active(), view == 1);
    // In these two views the body only casts its shadow, so it does not fill the picture.
    EXPECT_EQ(body.shadows, view == 1 || view == 2 ? ShadowMode::kOnly : ShadowMode::kOn);
    EXPECT_LT(Distance(camera().object().position(), bike().position()), view == 0 ? 9 : 4);
    EXPECT_GT(Dot(camera().object().forward(), bike().forward()), 0.7);
  }
  rider().Ragdoll(true);
  Wait(1);
  EXPECT_EQ(camera().cameraint, 0);
  EXPECT_EQ(body.shadows, ShadowMode::kOn);
  // Together with the second above this makes 5.5 s, just past the end of the fall.
  Wait(4.5f);
  EXPECT_EQ(camera().cameraint, 1);
}

TEST_F(RideCameraTest, TheBikeDoesNotJudderBeforeIt) {
  frame_length = 1.0f / 144;
  Cruise(999, 2);
  float last = 0, worst = 0;
  Cruise(999, 1, [&] {
    const float gap = bike().position().z - camera().object().position().z;
    // It is the change from frame to frame that counts, not the gap itself. The first frame has
    // nothing to compare with and is skipped.
    if (last != 0) worst = std::max(worst, std::abs(gap - last));
    last = gap;
    return false;
  });
  EXPECT_LT(worst, 0.02);
}

// Out in the open it is where the chase view puts it; with a wall, or leaves that nothing but cameras meet,
// behind the rider, it stays on his side.
TEST_F(RideCameraTest, TheChaseViewKeepsOutOfWhatComesBetween) {
  Cruise(40, 2);
  EXPECT_LT(Distance(camera().object().position(), camera().cameratransform->position()), 0.2);
  Post(PadAxisEvent{0, PadAxis::kRightTrigger, 0});
  Hold(Key::kS);
  Wait(4);
  Release(Key::kS);
  // The box is 1 thick and centred half a unit farther back, so its near face lies exactly here.
  const float behind = bike().position().z - 2;
  for (const char* kind :
       {R"(<BoxCollider size="30 8 1"/>)", R"(<BoxCollider size="30 8 1" meets="none"/>)"}) {
    Object& thing = Build(
        fmt::format(R"(<Object name="Behind" layer="2" position="0 4 {}">{}</Object>)", behind - 0.5f, kind));
    Wait(1.5f);
    // Without this the next check could pass simply because the view never reached the wall.
    EXPECT_LT(camera().cameratransform->position().z, behind) << "the view wants to be beyond it";
    EXPECT_GT(camera().object().position().z, behind + 0.3f) << kind;
    EXPECT_GT(Dot(camera().object().forward(), bike().forward()), 0.5);
    thing.Destroy();
  }
}

// Fallen, or stopped with riding off as the pause menu does, he is still watched from his own side of a wall,
// or of leaves that nothing but cameras meet, which stands where the view would be.
TEST_F(RideCameraTest, TheCrashAndPauseViewsKeepOutOfWhatComesBetween) {
  for (const bool fallen : {true, false}) {
    Cruise(20, 2);
    Hold(Key::kS);
    Wait(3);
    Release(Key::kS);
    fallen ? rider().Ragdoll(true) : void(ride->Ride_Enabled = false);
    Wait(1);
    // A fallen rider may lie away from the bike, so the wall is placed behind whichever of the two
    // is being watched.
    const float watched = fallen ? rider().Rig_Root_Transform->Child(0).position().z : bike().position().z;
    const float wall = watched - 2;
    ASSERT_LT(camera().object().position().z, wall - 0.5f) << "the view was already this side of it";
    for (const char* kind :
         {R"(<BoxCollider size="30 12 1"/>)", R"(<BoxCollider size="30 12 1" meets="none"/>)"}) {
      Object& thing = Build(
          fmt::format(R"(<Object name="Behind" layer="2" position="0 4 {}">{}</Object>)", wall - 0.5f, kind));
      Wait(0.5f);
      EXPECT_GT(camera().object().position().z, wall + 0.3f) << (fallen ? "fallen, " : "stopped, ") << kind;
      thing.Destroy();
      // Lets the view swing back out, so the second kind of wall again stands in its way.
      Wait(0.5f);
    }
    ride->Ride_Enabled = true;
    // Time enough for him to be back on the bike before the next pass.
    Wait(5);
  }
}

TEST_F(RideCameraTest, ItOutlivesTheBikeThatItHangsFrom) {
  const Ref<CameraRide> view = camera();
  for (const int mode : {CameraRide::kHelmet, CameraRide::kWheel}) {
    Cruise(40, 2);
    ride->CameraChangeTo(mode);
    Wait(0.1f);
    // In these views the camera is a child of the bike and would be destroyed with it, unless it
    // is let go in time.
    ASSERT_TRUE(view->object().IsUnder(bike()));
    bike().Destroy();
    Wait(0.1f);
    ASSERT_TRUE(view && view->active() && view->cameratransform);
    SpawnAgain();
    EXPECT_EQ(view->bike, Ref<Object>(bike()));
  }
  ride->CameraChangeTo(CameraRide::kHelmet);
  Wait(0.1f);
  LoadScene("Field");
  // Outliving the bike must not mean outliving the scene: loading another one has to end it.
  EXPECT_FALSE(view);
}

}  // namespace
}  // namespace zav
