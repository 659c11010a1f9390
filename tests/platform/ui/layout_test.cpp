/*
 * Lays out small canvases written as XML and compares the screen rectangles, printed as x, y,
 * width and height with y counted up from the bottom. Text is checked for its wrapped height and
 * for which tags it strips.
 */
#include "platform/device/device.h"
#include "platform/ui/text.h"
#include "support/menu_test.h"

namespace zav {
namespace {

class LayoutTest : public MenuTest {
 protected:
  void Show(const std::string& xml) { Build("<Object name='Canvas'><Canvas/>" + xml + "</Object>"); }
  std::string Place(std::string_view name) { return Print(The<UiRect>(name).ScreenRect()); }
};

TEST_F(LayoutTest, AnchorsFollowTheScreen) {
  Show(R"(<Object name="Corner" anchor="top-right" size="100 50" margin="10"/>
          <Object name="Bar" anchor="fill-bottom" size="0 40" margin="20 0"/>
          <Object name="Middle" size="200 100" at="0 10"><Object name="Filler" margin="5"/></Object>)");
  EXPECT_EQ(Place("Corner"), "1170 660 100 50");
  EXPECT_EQ(Place("Bar"), "20 0 1240 40");
  EXPECT_EQ(Place("Filler"), "545 325 190 90");

  world().Use<Device>().screen_size = {640, 480};
  // The width sets the scale, 640 / 1280 = 0.5, so size and margin halve: 640 - 50 - 5 = 585.
  EXPECT_EQ(Place("Corner"), "585 450 50 25");
  The<UiRect>("Middle").SetScreenPosition({100, 100});
  EXPECT_EQ(Place("Middle"), "50 75 100 50");
}

TEST_F(LayoutTest, FlowsFitShareAndSkipHiddenChildren) {
  Show(R"(<Object name="Column" anchor="bottom-left" size="300 0" flow="column" gap="10" pad="20">
            <Object name="Row" flow="row" gap="10">
              <Object name="Fixed" size="40 30"/><Object name="One" grow="1"/><Object name="Three" grow="3"/>
            </Object>
            <Object name="Hidden" size="0 99" active="false"/>
            <Object name="Grid" flow="grid" cell="100 20" gap="10">
              <Object name="A"/><Object name="B"/><Object name="C"/>
            </Object>
          </Object>)");
  // 20 + 30 + 10 + 50 + 20 = 130: the hidden child adds neither its 99 nor a gap.
  EXPECT_EQ(Place("Column"), "0 0 300 130");
  // Inside the padding 260 is left; less Fixed and two gaps, 200 is shared 1 to 3.
  EXPECT_EQ(Place("One"), "70 80 50 30");
  EXPECT_EQ(Place("Three"), "130 80 150 30");
  EXPECT_EQ(Place("B"), "130 50 100 20");
  EXPECT_EQ(Place("C"), "20 20 100 20");
}

TEST_F(LayoutTest, TextWrapsAndLosesOnlyItsOwnTags) {
  Show(R"(<Object name="Words" anchor="center" size="120 0"><Text size="20" line_height="1"/></Object>)");
  Text& text = The<Text>("Words");
  text.text = "motocross motocross <size=40>go</size>\n\n<b>a<i>";
  // Both long words and the larger one wrap at 120; the empty line still takes 20.
  EXPECT_EQ(text.PreferredHeight(), 20 + 20 + 40 + 20 + 20);
  EXPECT_EQ(text.rect().Extent().y, 120);
  text.text = "<color=#ff0000>1 <2</color> <u> <color=oops>\xff";
  EXPECT_EQ(text.PlainText(), "1 <2 <u> <color=oops>\uFFFD");
}

}  // namespace
}  // namespace zav
