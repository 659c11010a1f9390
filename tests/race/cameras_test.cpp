#include "multiplayer/rooms/base_race_mp.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "race/cameras/video_making_camera.h"
#include "race/photo/photomode.h"
#include "support/menu_test.h"

namespace zav {
namespace {

// The cameras that a player moves about, in a ride's pause menu, replay and drone, stop short of walls and of
// leaves that nothing but cameras meet.
class FreeCameraTest : public MenuTest {
 protected:
  void SetUp() override {
    LoadScene("Supermoto2");
    RunSeconds(3);
    Click("ContinuePanel");
    RunSeconds(1);
  }
  void Pause() {
    Press(Key::kEscape);
    RunSeconds(0.5f);
  }
  // Across the way of `camera`, `ahead` in front of where it is now; each kind in turn.
  void ForEachWall(const Object& camera, Vec3 way, float ahead,
                   const std::function<void(const char*)>& test) {
    for (const char* kind :
         {R"(<BoxCollider size="40 40 1"/>)", R"(<BoxCollider size="40 40 1" meets="none"/>)"}) {
      Object& wall = Build(fmt::format(R"(<Object name="Wall" layer="2">{}</Object>)", kind));
      wall.SetPose(camera.position() + way * (ahead + 0.5f), Quat::Look(way));
      test(kind);
      wall.Destroy();
      RunFrames(1);
    }
  }
  // How far along `way` it has gone from `from`.
  static float Gone(const Object& camera, Vec3 from, Vec3 way) { return Dot(camera.position() - from, way); }
};

TEST_F(FreeCameraTest, ThePhotoCameraIsFlownUpToAWallAndNoFurther) {
  Pause();
  Click("PhotoButton");
  photomode& photo = The<photomode>("PhotoCamera");
  const Object& lens = photo.object();
  ForEachWall(lens, lens.forward(), 3, [&](const char* kind) {
    const Vec3 from = lens.position(), way = lens.forward();
    photo.CustomPosition_MoveY_Down(true);
    RunSeconds(4);
    photo.CustomPosition_MoveY_Down(false);
    EXPECT_GT(Gone(lens, from, way), 2) << kind;
    EXPECT_LT(Gone(lens, from, way), 2.8f) << kind;
    photo.CustomPosition_MoveY_Up(true);
    RunSeconds(1);
    photo.CustomPosition_MoveY_Up(false);
    EXPECT_LT(Gone(lens, from, way), 0) << "it is stuck there: " << kind;
  });
}

TEST_F(FreeCameraTest, TheReplayCameraLetGoIsMovedUpToAWallAndNoFurther) {
  RunSeconds(3);
  Pause();
  Click("ReplayButton");
  VideoMakingCamera& replay = The<VideoMakingCamera>("ReplayCamera");
  replay.FollowLockToggle();
  RunFrames(2);
  const Object& lens = replay.object();
  ForEachWall(lens, kForward, 1.5f, [&](const char* kind) {
    const Vec3 from = lens.position();
    for (int press = 0; press < 40; ++press) Press(Key::kUp);
    EXPECT_GT(Gone(lens, from, kForward), 0.8f) << kind;
    EXPECT_LT(Gone(lens, from, kForward), 1.3f) << kind;
    for (int press = 0; press < 10; ++press) Press(Key::kDown);
  });
}

// A tap on the ground or on the sky, where the map's edge stands unseen, leaves the replay's camera on the
// bike, rather than sending it to where the map's own bodies have their origin.
TEST_F(FreeCameraTest, TappingTheGroundOrTheSkyKeepsTheReplayOnTheBike) {
  RunSeconds(3);
  Pause();
  Click("ReplayButton");
  RunFrames(2);
  VideoMakingCamera& replay = The<VideoMakingCamera>("ReplayCamera");
  const Ref<Object> followed = replay.FollowObj;
  ASSERT_TRUE(followed);
  const Object& lens = replay.object();
  const Vec3 bike = followed->position();
  const Vec3 beside = Lerp(bike, lens.position(), 0.5f) + lens.right() * 4.0f;
  const Camera& view = *lens.Get<Camera>();
  const Vec3 ground = view.WorldToScreen({beside.x, bike.y - 0.5f, beside.z});
  const Vec3 sky = view.WorldToScreen(lens.position() + lens.forward() * 200.0f + kUp * 60.0f);
  for (const Vec3 pixel : {ground, sky}) {
    Send(MouseMoveEvent{Vec2(pixel)});
    Send(MouseButtonEvent{MouseButton::kLeft, true});
    Send(MouseButtonEvent{MouseButton::kLeft, false});
    EXPECT_EQ(replay.FollowObj, followed) << "tapped at " << pixel.x << ", " << pixel.y;
    replay.FollowObj = followed;
  }
}

TEST_F(FreeCameraTest, TheDronesCameraStaysOnItsSideOfAWallBehindIt) {
  Pause();
  The<BaseRaceMP>("Canvas (Race)").EnterAsSpectator();
  Click("Resume");
  RunSeconds(2);
  const Object& drone = *world().FindWithTag("Bike");
  const Object& lens = *world().FindWithTag("MainCamera");
  const Vec3 back = Normalized(lens.position() - drone.position());
  ASSERT_GT(Distance(lens.position(), drone.position()), 4) << "it hangs behind the drone";
  ForEachWall(drone, back, 2, [&](const char* kind) {
    RunFrames(2);
    EXPECT_LT(Gone(lens, drone.position(), back), 2) << kind;
  });
}

}  // namespace
}  // namespace zav
