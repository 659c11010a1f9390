#include "editor/level_editor/gizmo/cpg_camera_perspective_gizmo.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/world_test.h"

namespace zav {
namespace {

class ViewCubeTest : public WorldTest {
 protected:
  void SetUp() override {
    eye = &Build(R"(<Object name="Eye" tag="MainCamera"><Camera/></Object>)");
    cube = Build(R"(<Use template="Editor/ViewCube"/>)").Get<CPG_CameraPerspectiveGizmo>();
  }
  Object* eye = nullptr;
  Ref<CPG_CameraPerspectiveGizmo> cube;
};

TEST_F(ViewCubeTest, AnAxisViewKeepsItsDistanceButNeverComesCloserThanTheLeast) {
  cube->m_pivot = Vec3(10, 0, 0);
  eye->SetPosition({10, 0, -5});
  cube->ReportClick(CPG_CameraPerspectiveGizmo::X_POS);
  EXPECT_NEAR(glm::distance(eye->position(), Vec3(25, 0, 0)), 0, 1e-4f);
  eye->SetPosition({10, 40, 0});
  cube->ReportClick(CPG_CameraPerspectiveGizmo::Z_NEG);
  EXPECT_NEAR(glm::distance(eye->position(), Vec3(10, 0, -40)), 0, 1e-3f);
  EXPECT_NEAR(eye->forward().z, 1, 1e-4f);
}

// A face is clicked by a press and a release over it, through the cube's own camera; the faces behind it
// and the body between them are not.
TEST_F(ViewCubeTest, AFaceIsClickedWhenPressedAndReleasedOverIt) {
  world().Use<Device>().screen_size = Vec2(1280, 720);
  eye->SetPosition({0, 50, 0});
  eye->LookAt(Vec3(0), kForward);
  RunFrames(2);
  const Vec2 top = cube->PixelRect().center();
  const auto click = [&](Vec2 down, Vec2 up) {
    Input& input = world().Use<Input>();
    input.Post(MouseMoveEvent{down});
    input.Post(MouseButtonEvent{MouseButton::kLeft, true});
    RunFrames(1);
    input.Post(MouseMoveEvent{up});
    input.Post(MouseButtonEvent{MouseButton::kLeft, false});
    RunFrames(1);
  };
  const Ref<Camera> camera = eye->Get<Camera>();
  cube->m_pivot = Vec3(5, 0, 0);
  click(top, top + Vec2(0, 300));
  EXPECT_NEAR(eye->position().x, 0, 1e-3f) << "slid off before it was let go";
  click(top, top);
  EXPECT_NEAR(eye->position().x, 5, 1e-3f) << "the top face looks down at the pivot";
  EXPECT_FALSE(camera->orthographic) << "the body behind the face is not clicked";
  // Seen from the side, the middle of the cube is the +X face; a tap works as a click does.
  cube->m_pivot = Vec3(0, 0, 5);
  eye->SetPosition({50, 0, 0});
  eye->LookAt(Vec3(0));
  RunFrames(1);
  world().Use<Input>().Post(TouchEvent{1, top, true});
  RunFrames(1);
  world().Use<Input>().Post(TouchEvent{1, top, false});
  RunFrames(1);
  EXPECT_NEAR(eye->position().z, 5, 1e-3f);
  EXPECT_NEAR(eye->forward().x, -1, 1e-3f);
  EXPECT_FALSE(camera->orthographic);
}

TEST_F(ViewCubeTest, SwitchingToOrthographicAndBackReturnsTheCamera) {
  cube->m_orthoOffset = 50;
  eye->SetPosition({0, 10, 0});
  const Ref<Camera> camera = eye->Get<Camera>();
  cube->ReportClick(CPG_CameraPerspectiveGizmo::TOGGLE_ORTHO);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_GE(camera->orthographic_size, 5);
  EXPECT_LE(camera->orthographic_size, 60);
  cube->ToggleOrtho();
  EXPECT_FALSE(camera->orthographic);
  EXPECT_NEAR(glm::distance(eye->position(), Vec3(0, 10, 0)), 0, 1e-4f);
}

}  // namespace
}  // namespace zav
