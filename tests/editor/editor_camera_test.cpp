/*
 * Drives the editor camera through posted keys and direct calls on the scene's root, and a gesture
 * recogniser through posted touches, and reads the outcome. The two fixtures share nothing: one
 * loads the whole editor scene, the other listens on a bare world and gathers what it is told in a
 * list. Posted input needs a frame to be seen, so tests post, run frames and only then look.
 */
#include "editor/level_editor/input/tg_touch_gestures.h"
#include "editor/level_editor/le_level_editor_main.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/world_test.h"

namespace zav {
namespace {

// The editor scene with its ground made, its camera looking down at it.
class EditorCameraTest : public WorldTest {
 protected:
  void SetUp() override {
    // Set before the scene loads, so that it starts with this size. The pixel numbers in the tests
    // rest on it: 640 is half of 1280.
    world().Use<Device>().screen_size = Vec2(1280, 720);
    LoadScene("LE_ExampleEditor");
    RunFrames(3);
    root = LE_LevelEditorMain::Instance(world());
    camera = Camera::Main(world());
    ASSERT_TRUE(root && camera);
  }
  Object& eye() { return camera->object(); }
  // Where the camera goes in one frame with these keys held.
  Vec3 StepWith(std::initializer_list<Key> keys) {
    // One frame passes with the keys down before measuring, so the step comes from a frame that
    // holds them from its start. They are let go and another frame runs, or a second call in the
    // same test would begin with them still held.
    for (const Key key : keys) world().Use<Input>().Post(KeyEvent{key, true});
    RunFrames(1);
    const Vec3 before = eye().position();
    RunFrames(1);
    const Vec3 step = eye().position() - before;
    for (const Key key : keys) world().Use<Input>().Post(KeyEvent{key, false});
    RunFrames(1);
    return step;
  }
  Ref<LE_LevelEditorMain> root;
  Ref<Camera> camera;
};

TEST_F(EditorCameraTest, ThePictureIsCentredBesideTheSidePanelAndRaysFollowIt) {
  EXPECT_GT(camera->projection_shift.x, 0.1f);
  const Vec3 ahead = eye().position() + eye().forward() * 50.0f;
  const Vec2 seen(camera->WorldToScreen(ahead));
  EXPECT_GT(seen.x, 640 + 100) << "right of the middle, clear of the panel on the left";
  // The ray back through the same pixel must run along the line of sight: a shift applied in only
  // one of the two conversions would bend it away.
  EXPECT_NEAR(glm::dot(camera->ScreenToRay(seen).direction, eye().forward()), 1, 1e-5f);
}

// Nearly: the camera then takes the tilt out of its horizon.
TEST_F(EditorCameraTest, TurningInPlaceBringsWhatWasUnderOnePointUnderTheOther) {
  const Vec3 from(900, 300, 0), to(700, 420, 0);
  // The point is fixed in the world before the turn, since afterwards the same pixel looks at
  // something else.
  const Vec3 far_point = camera->ScreenToRay(Vec2(from)).At(200);
  root->RotateCamera(from, to);
  const Vec2 now(camera->WorldToScreen(far_point));
  // The points lie about 233 pixels apart, so the miss may be some 35.
  EXPECT_LT(glm::distance(now, Vec2(to)), 0.15f * glm::distance(from, to));
  EXPECT_NEAR(eye().right().y, 0, 1e-4f) << "the horizon stays level";
}

TEST_F(EditorCameraTest, TurningAboutThePivotKeepsItsDistanceAndLooksAtIt) {
  const Vec3 pivot = root->m_camPivot;
  const float distance = glm::distance(eye().position(), pivot);
  root->RotateCameraAroundPivot(Vec3(600, 300, 0), Vec3(700, 300, 0));
  EXPECT_NEAR(glm::distance(eye().position(), pivot), distance, 1e-2f);
  EXPECT_NEAR(glm::dot(glm::normalize(pivot - eye().position()), eye().forward()), 1, 1e-4f);
}

TEST_F(EditorCameraTest, KeysMoveByTheirStepsAndShiftGoesFiveTimesAsFast) {
  const Vec3 walk = StepWith({Key::kW});
  EXPECT_GT(glm::dot(walk, eye().forward()), 0.1f);
  EXPECT_NEAR(glm::length(StepWith({Key::kW, Key::kLeftShift})), 5 * glm::length(walk), 0.05f);
  EXPECT_EQ(StepWith({Key::kW, Key::kS}), Vec3(0));
}

TEST_F(EditorCameraTest, AFlatViewZoomsBetweenItsBounds) {
  camera->orthographic = true;
  camera->orthographic_size = 20;
  const Vec3 before = eye().position();
  // Far more than any zoom needs, to run into the bound: 20 shrinks to 5 and no further, and the
  // way back stops at 1000.
  root->MoveCamera(Vec3(0), Vec3(0, 0, 1e6f));
  EXPECT_FLOAT_EQ(camera->orthographic_size, 5);
  EXPECT_NEAR(glm::distance(eye().position(), before), 0, 1e-3f) << "ahead only zooms";
  root->MoveCamera(Vec3(0), Vec3(0, 0, -1e6f));
  EXPECT_FLOAT_EQ(camera->orthographic_size, 1000);
}

TEST_F(EditorCameraTest, ThePivotStaysAheadOnTheLineOfSight) {
  // Ten behind the eye is no place for a pivot; it is brought to 1.5 ahead.
  root->m_camPivot = eye().position() - eye().forward() * 10.0f;
  RunFrames(1);
  EXPECT_NEAR(glm::dot(root->m_camPivot - eye().position(), eye().forward()), 1.5f, 1e-3f);
  // Here only the 5 to the side are dropped, while the 40 ahead are kept.
  root->m_camPivot = eye().position() + eye().forward() * 40.0f + eye().right() * 5.0f;
  RunFrames(1);
  EXPECT_NEAR(glm::distance(root->m_camPivot, eye().position() + eye().forward() * 40.0f), 0, 1e-3f);
}

// Fingers on a bare world: which gestures are told, and when.
class TouchGesturesTest : public WorldTest {
 protected:
  // The shorter side is 500, and the pinch's shares are counted from it.
  void SetUp() override {
    world().Use<Device>().screen_size = Vec2(1000, 500);
    gestures = TG_TouchGestures::Instance(world());
    for (const TG_ETouchGestureType type : {TG_ETouchGestureType::PRESS_1_FINGER,
                                            TG_ETouchGestureType::PRESS_2_FINGER, TG_ETouchGestureType::ZOOM})
      gestures->EnableGesture(type);
    gestures->OnGestureDetected.Listen(
        *gestures, [this](const TG_TouchGestureEventArgs& args) { told.push_back(args); });
  }
  // Posting a finger's number again with another place moves it; with down false it lifts.
  void Touch(int finger, Vec2 at, bool down = true) {
    world().Use<Input>().Post(TouchEvent{finger, at, down});
  }
  int Count(TG_ETouchGestureType type) const {
    return static_cast<int>(std::ranges::count(told, type, &TG_TouchGestureEventArgs::m_type));
  }
  Ref<TG_TouchGestures> gestures;
  std::vector<TG_TouchGestureEventArgs> told;
};

TEST_F(TouchGesturesTest, OneFingerWaitsATenthOfASecondAndTwoAreToldAtOnce) {
  Touch(1, {100, 100});
  // 0.08 seconds fall short of the wait, and 0.08 + 0.05 = 0.13 are past it.
  RunSeconds(0.08f);
  EXPECT_EQ(Count(TG_ETouchGestureType::PRESS_1_FINGER), 0);
  RunSeconds(0.05f);
  EXPECT_GT(Count(TG_ETouchGestureType::PRESS_1_FINGER), 0);
  // A second finger ends the one-finger press until both have lifted.
  Touch(2, {300, 100});
  RunFrames(2);
  // Forgets what was told while the second finger arrived, so the next single frame must give
  // exactly one two-finger report.
  told.clear();
  RunFrames(1);
  EXPECT_EQ(Count(TG_ETouchGestureType::PRESS_1_FINGER), 0);
  EXPECT_EQ(Count(TG_ETouchGestureType::PRESS_2_FINGER), 1);
  Touch(2, {300, 100}, false);
  // Three times the wait: the finger still down would have been told by now if it counted as a new
  // press.
  RunSeconds(0.3f);
  EXPECT_EQ(Count(TG_ETouchGestureType::PRESS_1_FINGER), 0) << "one finger left of two does not press";
}

TEST_F(TouchGesturesTest, APinchZoomsOnlyOnceItHasSpreadByATenthOfTheShorterSide) {
  // The fingers begin 100 pixels apart, so the zoom starts once the gap has changed by 50.
  Touch(1, {400, 250});
  Touch(2, {500, 250});
  RunFrames(1);
  Touch(2, {525, 250});  // 5% of the shorter side.
  RunFrames(1);
  EXPECT_EQ(Count(TG_ETouchGestureType::ZOOM), 0);
  Touch(2, {555, 250});  // 11% from where it began.
  RunFrames(1);
  EXPECT_EQ(Count(TG_ETouchGestureType::ZOOM), 0) << "starting is not yet a report";
  Touch(2, {580, 250});
  RunFrames(1);
  ASSERT_EQ(Count(TG_ETouchGestureType::ZOOM), 1);
  const auto zoom = std::ranges::find(told, TG_ETouchGestureType::ZOOM, &TG_TouchGestureEventArgs::m_type);
  // Counted from the last frame, not from where the pinch began: 580 - 555 = 25 pixels, a share of
  // 0.05.
  EXPECT_NEAR(zoom->m_delta.x, 25.0f / 500, 1e-5f);
}

}  // namespace
}  // namespace zav
