#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/objects/le_object_commands.h"
#include "editor/level_editor/snapping/s_snap_to_object.h"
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
  static bool Free(const LE_Object& section, int point) {
    return section.m_objectSnapPoints[point].m_snapSysInstance->object().active_self();
  }
  Ref<LE_GUI3dObject> cursor;
};

TEST_F(SnapLinksTest, ASnapPointIsLinkedOnceAndKeepsItsFirstObject) {
  const Ref<LE_Object> a = Section(5), b = Section(12, {0, 0, 30}), c = Section(13, {0, 0, 60});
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
  const Links linked{{"5_0", uid}, {fmt::format("{}_1", uid), 5}};
  EXPECT_EQ(cursor->SnapPointUIDsToObjUIDs(), linked);
  EXPECT_FALSE(Free(*attached, 1));

  UR_CommandMgr::Instance().Execute(
      std::make_unique<LE_CmdPlaceOrDeleteObject>(world(), LE_ObjectState::Of(*attached), false, false));
  RunFrames(1);
  EXPECT_TRUE(cursor->SnapPointUIDsToObjUIDs().empty());
  EXPECT_TRUE(Free(*a, 0));

  UR_CommandMgr::Instance().Undo();
  RunFrames(1);
  EXPECT_EQ(cursor->SnapPointUIDsToObjUIDs(), linked);
  EXPECT_FALSE(Free(*a, 0));
  const Ref<LE_Object> again = FindObjectByUID(world(), uid);
  ASSERT_TRUE(again);
  EXPECT_FALSE(Free(*again, 1));
  EXPECT_TRUE(Free(*again, 0));
  UR_CommandMgr::Instance().Reset();
}

}  // namespace
}  // namespace zav
