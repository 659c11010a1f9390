#include "editor/level_editor/handles/le_object_edit_handle.h"
#include "platform/render/camera.h"
#include "support/world_test.h"

namespace zav {
namespace {

// A handle over a box, seen from a camera straight behind it along the world's forward axis.
class EditHandleTest : public WorldTest {
 protected:
  LE_ObjectEditHandle& Make(const std::string& kind) {
    Build(R"(<Object name="Eye" tag="MainCamera" position="0 0 -20"><Camera/></Object>)");
    box = &Build(R"(<Object name="Box"/>)");
    Object& made = Build(fmt::format(R"(<Use template="Editor/ObjectEditHandle{}"/>)", kind));
    SetLayer(made);
    Ref<LE_ObjectEditHandle> handle = made.Get<LE_ObjectEditHandle>();
    handle->m_target = *box;
    RunFrames(1);
    return *handle;
  }
  static void SetLayer(Object& object) {
    object.SetLayer(LE_ObjectEditHandle::kLayer);
    for (Object* child : object.children()) SetLayer(*child);
  }
  // Where a point at the handle, in shares of its grips' shape (nine times their size), is on the screen.
  Vec2 Seen(LE_ObjectEditHandle& handle, Vec3 at) {
    return Vec2(
        Camera::Main(world())->WorldToScreen(handle.object().position() + handle.PartSize() * 9 * at));
  }
  List<Vec3> Axes(LE_ObjectEditHandle& handle, bool planar) {
    List<Vec3> axes;
    for (const Ref<LE_ObjectEditHandleCollider>& part :
         handle.object().GetAllInChildren<LE_ObjectEditHandleCollider>())
      if (part->m_isPlanarHandle == planar) axes.push_back(part->m_axis);
    return axes;
  }
  Object* box = nullptr;
};

TEST_F(EditHandleTest, AnObjectThatMovesOnlyUpKeepsOnlyTheUpArrow) {
  LE_ObjectEditHandle& handle = Make("MOVE");
  handle.DisableAxisX();
  handle.DisableAxisZ();
  RunFrames(1);
  EXPECT_EQ(Axes(handle, false), List<Vec3>{Vec3(0, 1, 0)});
  EXPECT_TRUE(Axes(handle, true).empty());
}

// The handle tells of the drag's begin, of each of its frames, short or long, and of its end.
TEST_F(EditHandleTest, AShortDragChangesNothingAndALongOneFollowsThePointer) {
  LE_ObjectEditHandle& handle = Make("MOVE");
  std::string told;
  handle.OnBeginTransform = [&](LE_EObjectEditMode, Object& moved) { told += &moved == box ? "b" : "?"; };
  handle.OnTransform = [&](LE_EObjectEditMode mode, Object&) {
    told += mode == LE_EObjectEditMode::MOVE ? "t" : "?";
  };
  handle.OnEndTransform = [&](LE_EObjectEditMode, Object&) { told += "e"; };
  Vec2 pointer = Seen(handle, {0.55f, 0, 0});
  ASSERT_TRUE(handle.BeginDrag(pointer));
  EXPECT_EQ(handle.m_activeEditAxis, Vec3(1, 0, 0));
  for (int i = 0; i < LE_ObjectEditHandle::SKIP_FRAMES; ++i) handle.Drag(pointer += Vec2(5, 0));
  EXPECT_EQ(box->position(), Vec3(0));
  handle.Drag(pointer += Vec2(40, 0));
  EXPECT_GT(box->position().x, 0.1f);
  EXPECT_NEAR(box->position().y, 0, 1e-5f);
  // The pointer's motion across the arrow moves nothing.
  const Vec3 before = box->position();
  handle.Drag(pointer += Vec2(0, 60));
  EXPECT_NEAR(glm::distance(box->position(), before), 0, 1e-5f);
  handle.EndDrag();
  EXPECT_EQ(told, "btttttte");
  // An arrow seen exactly end on has no direction on the screen, and the pointer moves nothing along it.
  box->SetPosition(Vec3(0));
  RunFrames(1);
  EXPECT_FALSE(handle.BeginDrag(Seen(handle, {3, 3, 0})));
  handle.m_isTransforming = true;
  handle.m_activeEditAxis = Vec3(0, 0, 1);
  for (int i = 0; i < 8; ++i) handle.Drag(pointer += Vec2(40, 40));
  EXPECT_NEAR(glm::length(box->position()), 0, 1e-5f);
}

TEST_F(EditHandleTest, ScalingDownStopsAtTheLeastOnEveryAxis) {
  LE_ObjectEditHandle& handle = Make("SCALE");
  Vec2 pointer = Seen(handle, {1.05f, 0, 0});
  ASSERT_TRUE(handle.BeginDrag(pointer));
  for (int i = 0; i < 40; ++i) handle.Drag(pointer -= Vec2(30, 0));
  EXPECT_FLOAT_EQ(box->local_scale().x, LE_ObjectEditHandle::MIN_SCALE_VALUE);
  EXPECT_FLOAT_EQ(box->local_scale().y, 1);
  EXPECT_FLOAT_EQ(box->local_scale().z, 1);
}

// While a box is pulled out the handle grows with the object and the other grips keep their size; let go,
// it is as before.
TEST_F(EditHandleTest, TheHandleGrowsWhileScalingAndTheOtherGripsKeepTheirSize) {
  LE_ObjectEditHandle& handle = Make("SCALE");
  Vec2 pointer = Seen(handle, {1.05f, 0, 0});
  ASSERT_TRUE(handle.BeginDrag(pointer));
  for (int i = 0; i < 10; ++i) {
    handle.Drag(pointer += Vec2(20, 0));
    RunFrames(1);
  }
  EXPECT_GT(box->local_scale().x, 1.5f);
  EXPECT_NEAR(handle.object().local_scale().x, box->local_scale().x, 1e-3f);
  EXPECT_FLOAT_EQ(handle.object().local_scale().y, 1);
  for (const Ref<LE_ObjectEditHandleCollider>& part :
       handle.object().GetAllInChildren<LE_ObjectEditHandleCollider>()) {
    if (part->m_axis == Vec3(1, 0, 0)) continue;
    EXPECT_NEAR(part->object().scale().x, handle.PartSize(), 1e-4f) << "alike on the screen";
  }
  handle.EndDrag();
  EXPECT_EQ(handle.object().local_scale(), Vec3(1));
}

// Each half ring turns about its axis to have its middle towards the camera, behind the box here.
TEST_F(EditHandleTest, HalfRingsFaceTheCamera) {
  LE_ObjectEditHandle& handle = Make("ROTATE");
  RunFrames(1);
  for (const Ref<LE_ObjectEditHandleCollider>& part :
       handle.object().GetAllInChildren<LE_ObjectEditHandleCollider>()) {
    const Vec3 middle = part->object().rotation() * part->m_rotationHandleDir;
    const Vec3 axis = glm::normalize(part->m_axis);
    const Vec3 towards =
        glm::normalize(Vec3(0, 0, -1) - glm::dot(Vec3(0, 0, -1), axis) * axis + Vec3(0, 1e-6f, 0));
    if (std::abs(axis.z) > 0.5f) continue;  // Seen from the front, it has no side towards the camera.
    EXPECT_NEAR(glm::dot(middle, towards), 1, 1e-3f) << part->object().name();
  }
}

}  // namespace
}  // namespace zav
