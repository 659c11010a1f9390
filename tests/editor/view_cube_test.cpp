#include "editor/level_editor/gizmo/cpg_camera_perspective_gizmo.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/layout/ui_rect.h"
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

// In the editor the cube takes the top right corner, a fifth of the screen's height on a side, and the
// panels leave it clear, on a desktop and on a phone.
class ViewCubeCornerTest : public WorldTest, public ::testing::WithParamInterface<Vec2> {};

TEST_P(ViewCubeCornerTest, TheCubeStandsInTheTopRightCornerClearOfEveryPanel) {
  const Vec2 screen = GetParam();
  world().Use<Device>().screen_size = screen;
  LoadScene("LE_ExampleEditor");
  RunFrames(3);
  const Ref<CPG_CameraPerspectiveGizmo> cube = world().FindFirst<CPG_CameraPerspectiveGizmo>();
  ASSERT_TRUE(cube);
  const Rect corner = cube->PixelRect();
  const float unit = screen.y / 720;  // Both screens are at least as wide as the interface is designed for.
  EXPECT_NEAR(corner.height, screen.y * 0.2f, 0.01f);
  EXPECT_NEAR(corner.width, corner.height, 0.01f);
  EXPECT_NEAR(corner.y + corner.height, screen.y, 0.01f) << "at the top";
  EXPECT_NEAR(corner.x + corner.width, screen.x - 16 * unit, 0.01f)
      << "the interface's offset from the right";
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // The chosen object's panel at its tallest, with every menu shown.
  const Ref<Object> canvas = world().Find("EditorCanvas");
  ASSERT_TRUE(canvas);
  const Ref<Object> selected = canvas->FindDescendant("Selected");
  ASSERT_TRUE(selected);
  selected->SetActive(true);
  for (const char* menu : {"Looks", "Sleep", "Colour"}) selected->FindDescendant(menu)->SetActive(true);
  RunFrames(1);
  for (const char* panel : {"Bar", "Tools", "Selected"}) {
    const Ref<Object> found = canvas->FindDescendant(panel);
    ASSERT_TRUE(found) << panel;
    EXPECT_FALSE(overlaps(UiRect::Of(*found).ScreenRect(), corner)) << panel;
  }
  const Rect bar = UiRect::Of(*canvas->FindDescendant("Bar")).ScreenRect();
  EXPECT_GT(bar.width, screen.x / 2) << "the bar keeps the rest of the top";
  EXPECT_TRUE(cube->object().active());
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewCubeCornerTest, ::testing::Values(Vec2(1280, 720), Vec2(800, 360)));

}  // namespace
}  // namespace zav
