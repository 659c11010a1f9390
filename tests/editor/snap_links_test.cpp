/*
 * Checks how the editor's cursor records which object holds which snap point, and how snapping,
 * deleting and undoing change that record. Tests place sections by UID beside one cursor, then
 * compare its links with the state of the points themselves. Changes come from a direct mark, from
 * commands run through the shared undo manager, or from a click on a preview; the manager is reset
 * around commands so that no history carries over.
 */
#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/objects/le_object_commands.h"
#include "editor/level_editor/snapping/s_snap_to_object.h"
#include "editor/level_editor/snapping/s_snap_to_object_preview.h"
#include "editor/level_editor/undo/ur_command_mgr.h"
#include "platform/render/camera.h"
#include "support/world_test.h"

namespace zav {
namespace {

using Links = LE_GUI3dObject::SnapLinks;

// Lengths of track placed as the editor places them, with the editor's cursor keeping their links.
class SnapLinksTest : public WorldTest {
 protected:
  void SetUp() override {
    cursor = Build(R"(<Object name="Editor"><LE_GUI3dObject/></Object>)").Get<LE_GUI3dObject>();
  }
  Ref<LE_Object> Section(int uid, Vec3 at = Vec3(0)) {
    return PlaceObject(world(), {.m_resourcePath = "Objects/Track/Section", .m_position = at, .m_UID = uid});
  }
  // In key order; UIDs left over from another test in the same run change it.
  Links Linked() const {
    Links links = cursor->SnapPointUIDsToObjUIDs();
    std::ranges::sort(links);
    return links;
  }
  // A point counts as free while its snap system's own object is switched on; taking the point
  // switches that object off.
  static bool Free(const LE_Object& section, int point) {
    return section.m_objectSnapPoints[point].m_snapSysInstance->object().active_self();
  }
  Ref<LE_GUI3dObject> cursor;
};

TEST_F(SnapLinksTest, ASnapPointIsLinkedOnceAndKeepsItsFirstObject) {
  const Ref<LE_Object> a = Section(5), b = Section(12, {0, 0, 30}), c = Section(13, {0, 0, 60});
  // Both calls name point 0 of section 5, so both make the key 5_0; the second finds it taken, and
  // 12 stays rather than 13.
  cursor->MarkSnapPointAsUsed(*a, *b, 0);
  cursor->MarkSnapPointAsUsed(*a, *c, 0);
  EXPECT_EQ(cursor->SnapPointUIDsToObjUIDs(), (Links{{"5_0", 12}}));
  EXPECT_FALSE(Free(*a, 0));
  EXPECT_TRUE(Free(*a, 1));
}

TEST_F(SnapLinksTest, DeletingAnAttachedObjectFreesBothEndsAndUndoingItTakesThemAgain) {
  const Ref<LE_Object> a = Section(5);
  UR_CommandMgr::Instance().Reset();
  UR_CommandMgr::Instance().Execute(std::make_unique<LE_CmdSnapObjectToObject>(world(), 5, 0, 0));
  const Ref<LE_Object> attached = cursor->SelectedObject();
  ASSERT_TRUE(attached);
  const int uid = attached->m_UID;
  EXPECT_NEAR(glm::distance(attached->object().position(), a->object().position()), 10, 1e-3f);
  // An attachment is recorded from both ends: point 0 of section 5 holds the new object, and that
  // object's point 1 holds section 5. Keys sort as text, so with a UID of 12 the key 12_1 would
  // come before 5_0, and the expected list has to be sorted too.
  Links linked{{"5_0", uid}, {fmt::format("{}_1", uid), 5}};
  std::ranges::sort(linked);
  EXPECT_EQ(Linked(), linked);
  EXPECT_FALSE(Free(*attached, 1));

  // The state is copied while the object still exists, so that undoing can place it again under
  // the same UID.
  UR_CommandMgr::Instance().Execute(
      std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), LE_ObjectState::Of(*attached), false, false));
  RunFrames(1);
  EXPECT_TRUE(cursor->SnapPointUIDsToObjUIDs().empty());
  EXPECT_TRUE(Free(*a, 0));

  UR_CommandMgr::Instance().Undo();
  RunFrames(1);
  EXPECT_EQ(Linked(), linked);
  EXPECT_FALSE(Free(*a, 0));
  const Ref<LE_Object> again = FindObjectByUID(world(), uid);
  ASSERT_TRUE(again);
  EXPECT_FALSE(Free(*again, 1));
  EXPECT_TRUE(Free(*again, 0));
  UR_CommandMgr::Instance().Reset();
}

// Three choices fan out at 0, 120 and 240 degrees on the screen, each with a ring behind it; a click on one
// is told before and after, and in the editor the cursor makes it a step that can be undone.
TEST_F(SnapLinksTest, ARingOfChoicesFansOutAndAClickAttachesAsAStep) {
  Build(R"(<Object name="Eye" tag="MainCamera" position="0 8 -40"><Camera/></Object>)");
  const Ref<LE_Object> a = Section(5);
  S_SnapToObject& front = *a->m_objectSnapPoints[0].m_snapSysInstance;
  front.OpenSelection();
  RunSeconds(0.5f);
  const Ref<Camera> camera = Camera::Main(world());
  const Vec2 button(camera->WorldToScreen(front.object().position()));
  const Object& root = *world().Find("S_SnapToObject Preview Root");
  ASSERT_EQ(root.ChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const Vec2 along = Vec2(camera->WorldToScreen(root.Child(i).position())) - button;
    // atan2 answers from -180 to 180, so the third choice comes out near -120; adding 360 and
    // taking the remainder makes it 240, while 120 becomes 480 and then 120 again.
    const float degrees = Degrees(std::atan2(along.y, along.x));
    EXPECT_NEAR(std::fmod(degrees + 360, 360), 120.0f * i, 1) << i;
    EXPECT_TRUE(root.Child(i).FindDescendant("S_SnapToObjectPreview UI")) << "the ring behind it";
  }
  int before = 0, after = 0;
  front.OnBeforeObjectSnapped.Listen(*cursor, [&](S_SnapToObjectBeforePlacementEventArgs& args) {
    EXPECT_TRUE(args.m_isDelayedPlacePrefab) << "the cursor, told first, takes it over";
    ++before;
  });
  front.OnAfterObjectSnapped.Listen(*cursor, [&](const S_SnapToObjectEventArgs& args) {
    EXPECT_EQ(args.m_newInstance->name(), "Objects/Ramps/Ramp");
    ++after;
  });
  // Emptied just before the click, so that anything undoable afterwards can only have come from
  // it.
  UR_CommandMgr::Instance().Reset();
  root.Child(1).Get<S_SnapToObjectPreview>()->Click();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(UR_CommandMgr::Instance().IsUndoable());
  EXPECT_FALSE(Free(*a, 0));
  UR_CommandMgr::Instance().Reset();
}

}  // namespace
}  // namespace zav
