/*
 * Posts made-up input events, runs a frame and reads the state that a game would see. The fixture
 * binds one axis to two keys and two triggers, and Frame does the posting and the running
 * together, so events posted in one call arrive within the same frame.
 */
#include "platform/input/input.h"

#include "support/world_test.h"

namespace zav {
namespace {

class InputTest : public WorldTest {
 protected:
  void SetUp() override {
    AddFile("Input/Bindings.xml", R"(<Bindings><Axis name="Go" positive="W" negative="S" rise="2"
                                       axis="righttrigger" negative_axis="lefttrigger" pad="0"/></Bindings>)");
  }
  Input& input() { return world().Use<Input>(); }
  void Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) input().Post(event);
    RunFrames(1);
  }
};

TEST_F(InputTest, AnAxisFollowsKeysAndPadAndLetsGoWithThem) {
  Frame({KeyEvent{Key::kS, true}});
  RunFrames(14);
  // Keys move the axis gradually: 15 frames are a quarter second, and a rise of 2 a second makes
  // 0.5.
  EXPECT_NEAR(input().Axis("Go"), -0.5f, 1e-4f);
  Frame({ReleaseAllEvent{}});
  EXPECT_TRUE(input().Released(Key::kS));
  EXPECT_EQ(input().Axis("Go"), 0);

  Frame({PadPlugEvent{0, true}, PadAxisEvent{0, PadAxis::kRightTrigger, 1},
         PadAxisEvent{0, PadAxis::kLeftX, 0.1f}});
  // A trigger sets the axis at once, without the rise that keys have.
  EXPECT_EQ(input().Axis("Go"), 1);
  // A stick moved by just 0.1 reads as centred.
  EXPECT_EQ(input().Axis(PadAxis::kLeftX), 0);
  Frame({PadPlugEvent{0, false}});
  EXPECT_EQ(input().Axis("Go"), 0);
}

TEST_F(InputTest, ClicksAndTapsWithinOneFrameAreNotLost) {
  Frame({MouseMoveEvent{{5, 5}}, MouseButtonEvent{MouseButton::kLeft, true},
         MouseButtonEvent{MouseButton::kLeft, false}, MouseMoveEvent{{9, 9}}, TouchEvent{1, {3, 3}, true},
         TouchEvent{1, {3, 3}, false}});
  EXPECT_TRUE(input().Pressed(MouseButton::kLeft) && input().touches().empty());
  Frame({});
  // The release waits for a second frame so that the press can be seen. What came after it waits
  // too: the mouse is still at 5, and the touch begins a frame later and ends in the next.
  EXPECT_TRUE(input().Released(MouseButton::kLeft));
  EXPECT_EQ(input().mouse_position(), Vec2(5, 5));
  for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
    Frame({});
    EXPECT_EQ(input().touches().at(0).phase, phase);
  }
}

}  // namespace
}  // namespace zav
