/*
 * Builds a tree browser and a colour picker on one canvas and works them both from code and with
 * the pointer. Listeners set up beforehand write down the leaves pressed, the nodes created and
 * the colours picked, and the tests compare those records with the widgets' own state. That tells
 * apart what a widget shows from what it reports.
 */
#include "platform/math/hsv.h"
#include "platform/ui/widgets/color_picker.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/tree_browser.h"
#include "support/menu_test.h"

namespace zav {
namespace {

// A tree browser and a colour picker on a canvas, made from the game's own widget templates.
class TreeAndColourTest : public MenuTest {
 protected:
  void SetUp() override {
    // The two node templates are added before the canvas is built, since its TreeBrowser names
    // them.
    AddFile("Test/Category.xml", R"(<Template><Object name="Category" flow="column">
        <Object name="Head" size="0 30"><Button/><Object name="Label"><Text/></Object></Object>
        <Object name="Folded"/><Object name="Children" flow="column"/>
        <Object name="Leaves" flow="row"/></Object></Template>)");
    AddFile("Test/Leaf.xml", R"(<Template><Object name="Leaf" size="80 30"><Sprite/><Draggable/>
        <Object name="Label"><Text/></Object></Object></Template>)");
    Object& canvas = Build(R"(<Use template="Widgets/Canvas">
        <Object name="Tree" anchor="fill-left" size="400 0" flow="column">
          <TreeBrowser inner_node="Test/Category" leaf_node="Test/Leaf"/></Object>
        <Object name="Picker" anchor="right" size="400 200">
          <Use template="Widgets/ColorPicker" name="Colours"/></Object>
      </Use>)");
    tree = canvas.FindDescendant("Tree")->Get<TreeBrowser>();
    picker = canvas.FindDescendant("Colours")->Get<ColorPicker>();
    // Listening starts before a tree is built, so that the creation calls for its nodes are
    // recorded too.
    tree->on_leaf_pressed.Listen(*tree, [this](int id) { pressed.push_back(id); });
    tree->on_node_created.Listen(*tree, [this](const TreeBrowser::Node& node, Object&) {
      depths.push_back({node.id, node.depth});
    });
    picker->on_changed.Listen(*picker, [this](Color color) { picked.push_back(color); });
  }
  Ref<TreeBrowser> tree;
  Ref<ColorPicker> picker;
  std::vector<int> pressed;
  // Id and depth of the nodes in the order in which they were announced; the top level has depth
  // 0.
  std::vector<std::pair<int, int>> depths;
  std::vector<Color> picked;
};

TEST_F(TreeAndColourTest, InnerNodesFoldTheirWholeBranchAndLeavesTellWhichWasPressed) {
  using Node = TreeBrowser::Node;
  tree->BuildTree(
      {Node{.id = 1,
            .name = "Ramps",
            .inner = true,
            .children =
                {Node{.id = 2, .name = "Jumps", .inner = true, .children = {{.id = 3, .name = "Kicker"}}},
                 Node{.id = 4, .name = "Berm"}}},
       Node{.id = 5, .name = "Rock"}});
  RunFrames(1);
  // Children are made before their parent is told about.
  EXPECT_EQ(depths, (std::vector<std::pair<int, int>>{{3, 2}, {2, 1}, {4, 1}, {1, 0}, {5, 0}}));
  Click("Kicker");
  Click("Rock");
  EXPECT_EQ(pressed, (std::vector<int>{3, 5}));

  Click("Ramps");
  EXPECT_TRUE(tree->IsFolded(1));
  // Kicker sits under Jumps, which was not folded itself; folding Ramps two levels up hides it all
  // the same.
  EXPECT_EQ(FindClickPoint(world(), "Kicker").status, Clickable::kHidden);
  EXPECT_EQ(FindClickPoint(world(), "Berm").status, Clickable::kHidden);
  EXPECT_TRUE(tree->NodeObject(1)->FindDescendant("Folded")->active_self());
  Click("Ramps");
  EXPECT_FALSE(tree->IsFolded(1));
  Click("Berm");
  EXPECT_EQ(pressed.back(), 4);

  // Built again, the old nodes go.
  tree->BuildTree({Node{.id = 9, .name = "Pine"}});
  RunFrames(1);
  // Id 5 belonged to Rock in the first tree. It must no longer lead to an object, and the label
  // must be missing, not merely hidden.
  EXPECT_FALSE(tree->NodeObject(5));
  EXPECT_EQ(FindClickPoint(world(), "Rock").status, Clickable::kMissing);
}

TEST_F(TreeAndColourTest, TheColourPickerKeepsOpacityAndIsSetFromCodeWithoutTellingAnyone) {
  const Color orange{1, 0.5f, 0, 0.4f};
  picker->SetColor(orange);
  RunFrames(1);
  // SetColor has moved the sliders, as the next checks show, but on_changed stays silent until the
  // player drags one.
  EXPECT_TRUE(picked.empty());
  EXPECT_NEAR(picker->alpha->value, 0.4f, 1e-5f);
  EXPECT_NEAR(picker->hue->value, ToHsv(orange).x, 1e-5f);

  // The player takes the brightness down: the hue and the opacity stay.
  Drag(picker->value->rect().ScreenPosition(), picker->value->rect().ScreenPosition() - Vec2(1000, 0));
  ASSERT_FALSE(picked.empty());
  // The drag went 1000 to the left in a picker 400 wide, so the brightness stops at its lower end:
  // red falls from 1 to 0 while the opacity is still 0.4.
  EXPECT_NEAR(picked.back().a, 0.4f, 1e-5f);
  EXPECT_NEAR(picker->color().r, 0, 1e-5f);

  // A grey keeps the hue that the sliders had, so that colour can be brought back into it.
  picker->SetColor({0.5f, 0.5f, 0.5f, 1});
  // The colour has gone from orange through black to grey. Neither of the last two has a hue of
  // its own, so this value can only have been kept by the picker.
  EXPECT_NEAR(picker->hue->value, ToHsv(orange).x, 1e-5f);
  EXPECT_NEAR(picker->saturation->value, 0, 1e-5f);
}

}  // namespace
}  // namespace zav
