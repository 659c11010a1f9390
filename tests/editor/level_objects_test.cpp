/*
 * Places objects from real templates and checks what the editor does with them: menus, undo steps,
 * looks, outline, loose bodies and the object browser. Some tests load the editor scene and go
 * through its interface, where events carry the user's choice out and delegates bring values in;
 * the others work on bare objects. Menus, outlines and bodies are brought up to date by running
 * frames, so a test changes something, runs frames and then looks. The undo manager is one shared
 * instance, and tests that use it reset it first.
 */
#include "editor/level_editor/le_gui_interface.h"
#include "editor/level_editor/le_gui_interface_widget_impl.h"
#include "editor/level_editor/le_object_browser_nodes.h"
#include "editor/level_editor/objects/le_gui3d_object.h"
#include "editor/level_editor/objects/le_logic_objects.h"
#include "editor/level_editor/objects/le_object.h"
#include "editor/level_editor/objects/le_object_commands.h"
#include "editor/level_editor/undo/ur_command_mgr.h"
#include "platform/math/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/ui/layout/ui_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/draggable.h"
#include "platform/ui/widgets/tree_browser.h"
#include "support/world_test.h"

namespace zav {
namespace {

// The tests lean on what sets these two apart: the barrel has a rigid body and three looks, the
// ramp a colour menu and a mesh of one part.
constexpr const char* kBarrel = "Objects/Props/Barrel";
constexpr const char* kRamp = "Objects/Ramps/Ramp";

class LevelObjectsTest : public WorldTest {
 protected:
  // Each object gets a free UID, by which undo commands name the object they change.
  Ref<LE_Object> Put(const char* path, Vec3 at = Vec3(0)) {
    return PlaceObject(world(),
                       {.m_resourcePath = path, .m_position = at, .m_UID = LE_Object::NextFreeUID()});
  }
  // A menu that is not there counts as hidden.
  static bool Shown(const Ref<Object>& menu) { return menu && menu->active(); }
};

TEST_F(LevelObjectsTest, TheSleepSwitchShowsForLooseObjectsAndIsOneStepToUndo) {
  LoadScene("LE_ExampleEditor");
  RunFrames(2);
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  const Ref<LE_GUI3dObject> cursor = LE_GUI3dObject::Existing(world());
  const Ref<LE_GUIInterface_WidgetImpl> menus = world().FindFirst<LE_GUIInterface_WidgetImpl>();
  ASSERT_TRUE(gui && cursor && menus);
  const Ref<LE_Object> barrel = Put(kBarrel), ramp = Put(kRamp, {20, 0, 0});
  // From here on the history holds only what this test does, so IsUndoable answers for the next
  // call alone.
  UR_CommandMgr::Instance().Reset();

  cursor->Select(barrel);
  RunFrames(1);
  EXPECT_TRUE(Shown(menus->OBJECT_IS_SLEEP_MENU));
  EXPECT_FALSE(Shown(menus->OBJECT_COLOR_MENU));
  EXPECT_TRUE(barrel->m_isRigidbodySleepingStart);
  gui->OnSelectedObjectIsSleepOnStartChanged(true);  // As it is: no step.
  EXPECT_FALSE(UR_CommandMgr::Instance().IsUndoable());
  // A real change: it makes the one step that Undo takes back and Redo brings again.
  gui->OnSelectedObjectIsSleepOnStartChanged(false);
  EXPECT_FALSE(barrel->m_isRigidbodySleepingStart);
  UR_CommandMgr::Instance().Undo();
  EXPECT_TRUE(barrel->m_isRigidbodySleepingStart);
  UR_CommandMgr::Instance().Redo();
  EXPECT_FALSE(barrel->m_isRigidbodySleepingStart);

  cursor->Select(ramp);
  RunFrames(1);
  EXPECT_FALSE(Shown(menus->OBJECT_IS_SLEEP_MENU));
  EXPECT_TRUE(Shown(menus->OBJECT_COLOR_MENU));
  cursor->Select(nullptr);
  RunFrames(1);
  EXPECT_FALSE(Shown(menus->OBJECT_SELECTED_MENU));
  gui->OnSelectedObjectIsSleepOnStartChanged(true);  // Nothing chosen: refused, nothing changes.
  // False is what Redo left behind; had the refused call still reached the barrel, it would be
  // true.
  EXPECT_FALSE(barrel->m_isRigidbodySleepingStart);
}

TEST_F(LevelObjectsTest, RandomTurnsAndScalesKeepToTheirWidthsAndAxes) {
  // A fixed seed gives the same draws on each run, so the lower bounds further down cannot fail by
  // chance.
  Random random(7);
  struct Case {
    // Widths of the random range, lying half to either side: 90 turns by up to 45 degrees, and a
    // scale width of 0.5 changes the scale by up to 0.25. Zero and -1 both mean no change.
    float x, y, z, scale;
    bool scale_x, scale_z;
    Vec3 most_turn, most_scale;  // The largest change seen may not exceed these.
  };
  const Case cases[] = {
      {720, 720, 720, -1, true, true, Vec3(360), Vec3(0)},  // A width of 720 turns by half of it at most.
      {0, -1, 0, -1, true, true, Vec3(0), Vec3(0)},         // None at all.
      {-1, 90, -1, 0.5f, false, false, {0, 45, 0}, {0, 0.25f, 0}},
  };
  for (const Case& c : cases) {
    Object& made = Build("<Object><LE_Object/></Object>");
    LE_Object& rules = *made.Get<LE_Object>();
    rules.m_rotationRndEulerX = c.x, rules.m_rotationRndEulerY = c.y, rules.m_rotationRndEulerZ = c.z;
    rules.m_uniformScaleRnd = c.scale;
    rules.m_isScaleableOnX = c.scale_x, rules.m_isScaleableOnZ = c.scale_z;
    Vec3 turned(0), scaled(0);
    // Keeps the largest change seen on each axis over 200 draws, each from a fresh state so that
    // changes do not add up.
    for (int i = 0; i < 200; ++i) {
      LE_ObjectState state;
      LE_LogicObjects::ApplyRandomity(rules, random, state);
      const Vec3 euler = state.m_rotation.EulerAngles();
      // An angle may come back as 350 where -10 is meant; DeltaAngle takes the shorter way round.
      for (int axis = 0; axis < 3; ++axis)
        turned[axis] = std::max(turned[axis], std::abs(DeltaAngle(0, euler[axis])));
      scaled = glm::max(scaled, glm::abs(state.m_scale - Vec3(1)));
    }
    for (int axis = 0; axis < 3; ++axis) {
      // The shorter way round never exceeds 180, so the 360 of the first case is cut to that.
      EXPECT_LE(turned[axis], std::min(c.most_turn[axis], 180.0f) + 1e-3f) << axis;
      EXPECT_LE(scaled[axis], c.most_scale[axis] + 1e-5f) << axis;
    }
    // Without a lower bound, code that changed nothing at all would pass.
    if (c.scale > 0) {
      EXPECT_GT(scaled.y, 0.1f);
    }
    if (c.y > 0) {
      EXPECT_GT(turned.y, 10);
    }
  }
}

TEST_F(LevelObjectsTest, MaterialLooksDressTheRenderersAndALookThatIsNotThereChangesNothing) {
  const Ref<LE_Object> barrel = Put(kBarrel);
  const Ref<MeshRenderer> body = barrel->object().FindDescendant("Body")->Get<MeshRenderer>();
  // The order matters: a look is chosen by its place in this list.
  EXPECT_EQ(barrel->Variations(), (std::vector<std::string>{"Red", "Blue", "Rusty"}));
  barrel->ApplyVariation(1);
  EXPECT_EQ(body->materials[0]->name, "BarrelBlue");
  // One past the last of three looks. The index must stay at 1 too, or it would name a look that
  // is not there.
  barrel->ApplyVariation(3);
  EXPECT_EQ(barrel->m_variationsDefaultIndex, 1);
  EXPECT_EQ(body->materials[0]->name, "BarrelBlue");

  // A look change through the interface's command goes back with undo.
  UR_CommandMgr::Instance().Reset();
  UR_CommandMgr::Instance().Execute(
      std::make_unique<LE_CmdChangeObjectVariation>(world(), barrel->m_UID, 1, 2));
  EXPECT_EQ(body->materials[0]->name, "BarrelRust");
  UR_CommandMgr::Instance().Undo();
  EXPECT_EQ(body->materials[0]->name, "BarrelBlue");
}

TEST_F(LevelObjectsTest, TheOutlineGoesOnAndOffAndAMeshOfSeveralPartsGetsOneOfAllTheirTriangles) {
  const Ref<LE_Object> ramp = Put(kRamp);
  const Ref<MeshRenderer> drawn = ramp->Get<MeshRenderer>();
  // Counted before the selection, as the outline is added behind the object's own materials and
  // must be gone again afterwards.
  const size_t own = drawn->materials.size();
  const size_t parts = drawn->mesh->part_sizes().size();
  ASSERT_EQ(parts, 1u);
  ramp->SetIsSelected(true);
  RunFrames(1);
  ASSERT_EQ(drawn->materials.size(), own + 1);
  EXPECT_EQ(drawn->materials.back()->surface().shader, Shader::kOutline);
  EXPECT_EQ(drawn->mesh->part_sizes().size(), parts);  // One part needs no other.
  ramp->SetIsSelected(false);
  RunFrames(1);
  EXPECT_EQ(drawn->materials.size(), own);

  // Three parts, as a model of several materials has.
  const Ref<LE_Object> other = Put(kRamp, {20, 0, 0});
  // A second ramp, so that the first one's selection has no part in what follows.
  const Ref<MeshRenderer> three = other->Get<MeshRenderer>();
  MeshData data = three->mesh->data();
  const std::vector<uint32_t> all = data.parts[0];
  // Counts whole triangles: 24 indices are 8 triangles, a third of them is 2, so 6 indices. The
  // last part takes what is left over, here 12.
  const size_t third = all.size() / 3 / 3 * 3;
  data.parts = {{all.begin(), all.begin() + third},
                {all.begin() + third, all.begin() + 2 * third},
                {all.begin() + 2 * third, all.end()}};
  // The data above is a copy and goes into a new mesh, so only this ramp's renderer gets the three
  // parts.
  three->mesh = MakeAsset<Mesh>(data);
  three->mesh->name = "Three";
  other->SetIsSelected(true);
  RunFrames(1);
  // The added fourth part holds the indices of the other three together, so that one outline
  // material behind them covers the whole shape.
  ASSERT_EQ(three->mesh->part_sizes().size(), 4u);
  EXPECT_EQ(three->mesh->part_sizes()[3], all.size());
  EXPECT_TRUE(three->mesh->name.ends_with("_combSubMesh"));
  other->SetIsSelected(false);
  RunFrames(1);
  EXPECT_EQ(three->mesh->part_sizes().size(),
            3u);  // Otherwise the fourth would be drawn in the last material.
}

TEST_F(LevelObjectsTest, ADroppedBodyIsFreedForAFewStepsToLeaveWhatItWasDroppedIntoThenHeldStill) {
  // Only 0.3 apart, the two barrels stand in each other.
  const Ref<LE_Object> first = Put(kBarrel), second = Put(kBarrel, {0.3f, 0, 0});
  EXPECT_TRUE(second->IsSolvingCollisions());
  // Not kinematic for now, so that physics can push it out.
  EXPECT_FALSE(second->Get<RigidBody>()->kinematic);
  RunFrames(30);
  EXPECT_FALSE(second->IsSolvingCollisions());
  EXPECT_TRUE(second->Get<RigidBody>()->kinematic);
  EXPECT_TRUE(first->Get<RigidBody>()->kinematic);
  // It has truly moved away; being held still again would not show that by itself.
  EXPECT_GT(Distance(first->object().position(), second->object().position()), 0.3f);
}

TEST_F(LevelObjectsTest, AChosenTemplateGoesToTheLogicWithItsPathAndShowsSquareInThePreview) {
  LoadScene("LE_ExampleEditor");
  RunFrames(2);
  // The panel is opened first, since the list's nodes and the preview are looked for in it below.
  world().Find("Tools")->FindDescendant("ObjectsPanel")->SetActive(true);
  RunFrames(1);
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  const Ref<LE_ObjectDragDrop> preview = world().FindFirst<LE_ObjectDragDrop>();
  ASSERT_TRUE(gui && preview && preview->SELECTED_OBJECT_TRANSFORM);
  Asset<Template> chosen;
  std::string path;
  // What the logic would be told: the template itself and the path it is kept under, both checked
  // against the resources.
  gui->events.OnObjectSelectDraggable.Listen(*gui,
                                             [&](const Asset<Template>& original, const std::string& p) {
                                               chosen = original;
                                               path = p;
                                             });
  // Raises the node's own press signal in place of a pointer. The lambda returns a value, where an
  // ASSERT cannot stand, so a node that is not found is reported and given back as null.
  const auto press = [&](const char* leaf) {
    const Ref<Object> node = world().Find(leaf);
    EXPECT_TRUE(node) << leaf;
    if (node) node->Get<Draggable>()->on_down.Raise();
    return node ? node->Get<LE_ObjectPrefabNode>() : nullptr;
  };
  const Ref<LE_ObjectPrefabNode> barrel = press("Barrel");
  EXPECT_EQ(path, kBarrel);
  EXPECT_EQ(chosen, world().resources().Find<Template>(kBarrel));
  EXPECT_TRUE(barrel->m_selection->object().active());
  EXPECT_EQ(preview->SELECTED_OBJECT_IMAGE->picture, barrel->Image()->picture);
  // As tall as the row allows, or the largest size, whichever is less; and as wide.
  preview->MAX_IMAGE_SIZE = 40;
  const Ref<LE_ObjectPrefabNode> ramp = press("Ramp");
  EXPECT_EQ(path, kRamp);
  // Choosing another node takes the mark off the one before.
  EXPECT_FALSE(barrel->m_selection->object().active());
  EXPECT_TRUE(ramp->m_selection->object().active());
  // The row is taller than 40, as shown below, so the largest size decides here.
  EXPECT_EQ(UiRect::Of(*preview->SELECTED_OBJECT_TRANSFORM).size, Vec2(40, 40));
  // Now the largest size is out of reach and the row's height decides; the width must follow it.
  preview->MAX_IMAGE_SIZE = 1000;
  press("Barrel");
  const float row = UiRect::Of(*preview->SELECTED_OBJECT_TRANSFORM).size.y;
  EXPECT_GT(row, 40);
  EXPECT_EQ(UiRect::Of(*preview->SELECTED_OBJECT_TRANSFORM).size, Vec2(row, row));
}

TEST_F(LevelObjectsTest, TheLooksListMarksTheOneInUseAndIsBuiltOnlyForAChange) {
  LoadScene("LE_ExampleEditor");
  RunFrames(2);
  const Ref<LE_GUIInterface> gui = LE_GUIInterface::Instance(world());
  const Ref<LE_GUIInterface_WidgetImpl> menus = world().FindFirst<LE_GUIInterface_WidgetImpl>();
  ASSERT_TRUE(gui && menus && menus->OBJECT_VARIATION_BROWSER);
  // No object is selected in this test, so it opens the selection menu itself.
  menus->OBJECT_SELECTED_MENU->SetActive(true);
  std::vector<int> chosen;
  gui->events.OnSelectedObjectVariationIndexChanged.Listen(*gui, [&](int index) { chosen.push_back(index); });
  const std::vector<std::string> looks{"Red", "Blue", "Rusty"};
  // Reads the mark's own switch on the node of one look; nodes go by the look's place in the list.
  // A node that is not there counts as unmarked.
  const auto marked = [&](int id) {
    const Ref<Object> node = menus->OBJECT_VARIATION_BROWSER->NodeObject(id);
    const Ref<LE_TextPrefabNode> text = node ? node->Get<LE_TextPrefabNode>() : nullptr;
    return text && text->m_selection->object().active_self();
  };

  gui->delegates.SetSelectedObjectVariationPropertyValue(1, looks);
  EXPECT_TRUE(Shown(menus->OBJECT_VARIATION_MENU));
  const Ref<Object> blue = menus->OBJECT_VARIATION_BROWSER->NodeObject(1);
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->FindDescendant("Label")->Get<Text>()->text, "Blue");
  EXPECT_FALSE(marked(0));
  EXPECT_TRUE(marked(1));
  gui->delegates.SetSelectedObjectVariationPropertyValue(1, looks);  // The same: not built again.
  // Building again would have made a new object for the node, so the same one shows that the list
  // was left alone.
  EXPECT_EQ(menus->OBJECT_VARIATION_BROWSER->NodeObject(1), blue);

  // A press tells the chosen place and moves the mark at once, with no delegate called in between.
  menus->OBJECT_VARIATION_BROWSER->NodeObject(2)->Get<Button>()->Press();
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_TRUE(marked(2));
  EXPECT_FALSE(marked(1));

  gui->delegates.SetSelectedObjectVariationPropertyValue(0, {"Plain"});  // One look is no choice.
  EXPECT_FALSE(Shown(menus->OBJECT_VARIATION_MENU));
}

}  // namespace
}  // namespace zav
