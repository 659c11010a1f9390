#include "editor/level_editor/gizmo/cpg_camera_perspective_gizmo.h"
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
