/*
 * Works the widgets of a test panel, and of two small forms, as a player would: with mouse, touch,
 * keys and typed text. Most tests first click Open, because the controls are hidden until then,
 * and read the outcome from visible labels or from the widget itself. They check who gets an event
 * when things overlap, where the focus goes, and that handlers run for the player's changes but
 * not for those made by code.
 */
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/joystick.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/ui/widgets/toggle.h"
#include "support/menu_test.h"

namespace zav {
namespace {

class WidgetsTest : public MenuTest {
 protected:
  void SetUp() override {
    world().Instantiate(*world().resources().Load<Template>("Menus/TestPanel"));
    RunFrames(1);
  }
  Clickable Status(std::string_view name) { return FindClickPoint(world(), name).status; }
};

TEST_F(WidgetsTest, OnlyWhatIsInTheOpenCanBeClicked) {
  EXPECT_EQ(Status("Toggle"), Clickable::kHidden);
  Click("Open");
  EXPECT_EQ(Status("Open"), Clickable::kCovered);
  EXPECT_EQ(Status("Disabled"), Clickable::kDisabled);
  EXPECT_EQ(Status("Entry 8"), Clickable::kScrolledAway);
  EXPECT_EQ(Status("Nonsense"), Clickable::kMissing);

  // Noted while the toggle is in the open, because the presses below aim at the bare point,
  // whatever is in front of it.
  const Vec2 toggle = FindClickPoint(world(), "Toggle").point;
  Click("Dialog");
  Drag(toggle, toggle);
  // The dialog in front took the press. Once Delete has closed the dialog, the same press at the
  // same point reaches the toggle.
  EXPECT_TRUE(The<Toggle>("Toggle").on);
  Click("Delete");
  Drag(toggle, toggle);
  EXPECT_TRUE(Shows("false"));
}

TEST_F(WidgetsTest, ADragOnAnEntryScrollsAndIsNoClick) {
  Click("Open");
  const Vec2 entry = FindClickPoint(world(), "Entry 1").point;
  Drag(entry, entry + Vec2(0, 900));
  // The drag goes up by far more than the list can scroll, so it stops at its end, where
  // position.y is 0 and Entry 8 comes within reach.
  EXPECT_EQ(The<ScrollView>("Controls").position.y, 0);
  EXPECT_TRUE(Shows("Nothing chosen yet"));
  Click("Entry 8");
  EXPECT_TRUE(Shows("Chose 8"));
}

// On a slow machine the last move of a drag and its end arrive in the same frame.
TEST_F(WidgetsTest, ADragThatEndsAsItMovesStillMovesTheSlider) {
  Click("Open");
  const Slider& slider = The<Slider>("SliderRow");
  const Rect track = UiRect::Of(*slider.handle->object().parent()).ScreenRect();
  const Vec2 handle = slider.handle->ScreenRect().center();
  const Vec2 right_end(track.max().x, handle.y), left_end(track.min().x, handle.y);
  // The events are posted to Input directly, with no frame run between them, so that the whole
  // gesture waits for the same frame.
  Input& input = world().Use<Input>();
  for (InputEvent event : {InputEvent{MouseMoveEvent{handle}},
                           {MouseButtonEvent{MouseButton::kLeft, true}},
                           {MouseMoveEvent{right_end}},
                           {MouseButtonEvent{MouseButton::kLeft, false}}})
    input.Post(event);
  RunFrames(3);
  EXPECT_EQ(slider.value, 10);

  // A second event with true for a finger that is already down moves it: from the right end, worth
  // 10, to the left end, worth 0.
  for (InputEvent event : {InputEvent{TouchEvent{0, right_end, true}},
                           {TouchEvent{0, left_end, true}},
                           {TouchEvent{0, left_end, false}}})
    input.Post(event);
  RunFrames(3);
  EXPECT_EQ(slider.value, 0);
}

TEST_F(WidgetsTest, KeysStayOutOfADisplayAndInsideADialog) {
  Press(Key::kReturn);
  // Until the panel is opened it is only a display, so the confirm key finds nothing to focus or
  // press.
  EXPECT_EQ(FocusedName(world()), "");
  Click("Open");
  // Nothing under the pointer keeps the focus: the first push only finds it.
  Press(Key::kDown);
  EXPECT_EQ(FocusedName(world()), "Tab");
  for (int i = 0; i < 5; ++i) Press(Key::kDown);
  Press(Key::kLeft);
  Press(Key::kLeft);
  // Remembered because closing the dialog with Escape has to give the focus back to the very
  // control that opened it.
  const Ref<Object> opener = world().Use<Ui>().Selected();
  Press(Key::kReturn);
  ASSERT_TRUE(Shows("A dialog"));
  for (Key key : {Key::kUp, Key::kRight, Key::kRight}) Press(key);
  // The pushes up and right would lead out of the dialog if the focus were not held inside it.
  EXPECT_TRUE(world().Use<Ui>().Selected()->IsUnder(*world().Find("Question")));
  Press(Key::kEscape);
  EXPECT_EQ(world().Use<Ui>().Selected(), opener);

  // Entry 8 starts out scrolled away; walking the focus down to it must also bring it into view.
  for (int i = 0; i < 12; ++i) Press(Key::kDown);
  Press(Key::kReturn);
  EXPECT_TRUE(Shows("Entry 8"));
  EXPECT_TRUE(Shows("Chose 8"));
  Press(Key::kEscape);
  EXPECT_FALSE(world().Find("Controls"));
}

TEST_F(WidgetsTest, ThePlayerFiresHandlersAndCodeDoesNot) {
  Click("Open");
  The<Slider>("SliderRow").SetValue(7);
  The<Toggle>("Toggle").SetOn(false);
  // The label still has the slider's first value although the slider now stands at 7, since
  // SetValue runs no handler. The key press below goes from 7 to 8 and does update it.
  EXPECT_TRUE(Shows("4"));
  EXPECT_TRUE(Shows("Nothing chosen yet"));

  The<Slider>("SliderRow").Select();
  Press(Key::kRight);
  EXPECT_TRUE(Shows("8"));
  Click("Drop-down");
  Press(Key::kDown);
  Press(Key::kReturn);
  EXPECT_TRUE(Shows("Sand") && Shows("1") && !Shows("Snow"));

  Click("TextField");
  Send(TextEvent{"Jörg!"});
  for (Key key : {Key::kBackspace, Key::kLeft, Key::kLeft, Key::kBackspace, Key::kReturn}) Press(key);
  // Backspace removes the "!", two pushes left put the caret behind the "ö", and the next
  // Backspace takes that letter whole, though it is two bytes in UTF-8.
  EXPECT_EQ(The<TextField>("TextField").text, "Jrg");
  EXPECT_FALSE(world().Use<Ui>().typing());
}

// A sign-in form worked by the keyboard alone: the arrows and the confirm key lead through it, and typing
// goes into whichever field has the focus.
class FormKeysTest : public MenuTest {};

TEST_F(FormKeysTest, TheKeyboardAloneFillsAndSendsAForm) {
  AddFile("Menus/Form.xml", R"xml(<Template><Use template="Widgets/Canvas">
      <Object name="Form" anchor="fill-top" pad="24" flow="column" gap="8">
        <Use template="Widgets/TextField" name="Name"/>
        <Use template="Widgets/TextField" name="Word" masked="true" submitted="Sent:Text.SetText($)"/>
        <Use template="Widgets/Button" name="Send" label="Send"/>
        <Object name="Sent" size="0 40"><Text text=""/></Object>
      </Object></Use></Template>)xml");
  world().Instantiate(*world().resources().Load<Template>("Menus/Form"));
  RunFrames(1);
  const auto type = [&](std::string_view letters) { Send(TextEvent{std::string(letters)}); };

  Press(Key::kDown);
  Press(Key::kUp);
  ASSERT_EQ(FocusedName(world()), "Name");
  // Typing starts the edit by itself; the focus is enough and no confirm key comes first.
  type("ri");
  Press(Key::kReturn);
  EXPECT_EQ(The<TextField>("Name").text, "ri");
  EXPECT_EQ(FocusedName(world()), "Word");
  type("pass");
  Press(Key::kUp);
  EXPECT_EQ(FocusedName(world()), "Name");
  EXPECT_FALSE(The<TextField>("Word").editing());
  // Coming back to a field goes on at the end of its text: "ri" and "der" make "rider", as "pass"
  // and "word" do below.
  type("der");
  Press(Key::kDown);
  type("word");
  Press(Key::kReturn);
  EXPECT_EQ(The<TextField>("Name").text, "rider");
  EXPECT_EQ(The<Text>("Sent").text, "password");
  EXPECT_FALSE(world().Use<Ui>().typing());
}

// While a form waits behind a busy overlay the focus can only park on a button that floats above it; the
// window that the answer opens then takes the focus, so that the confirm key does not press the parked one.
TEST_F(FormKeysTest, AWindowThatOpensTakesAFocusThatWasOnlyParked) {
  AddFile("Menus/Form.xml", R"xml(<Template><Use template="Widgets/Canvas">
      <Use template="Widgets/TextField" name="Name" anchor="top" size="400 48" margin="24"/>
      <Object name="Busy" anchor="fill" active="false"><Sprite/><PointerEvents/></Object>
      <Use template="Widgets/Dialog" name="Answer" title="Answer" active="false">
        <Use template="Widgets/Button" name="AnswerOK" label="OK" click="Answer:SetActive(false)"/>
      </Use>
      <Use template="Widgets/Button" name="Away" label="Away" anchor="bottom-right" size="200 48" margin="24"
           floating="true" click="Away:SetActive(false)"/>
    </Use></Template>)xml");
  Object& form = world().Instantiate(*world().resources().Load<Template>("Menus/Form"));
  // Busy and Answer start inactive, and world().Find passes over inactive objects, as the last
  // checks rely on, so parts are looked up from the form instead.
  const auto part = [&](std::string_view name) { return form.FindDescendant(name); };
  RunFrames(1);
  Press(Key::kUp);
  ASSERT_EQ(FocusedName(world()), "Name");
  part("Busy")->SetActive(true);
  RunFrames(1);
  ASSERT_EQ(world().Use<Ui>().Selected()->name(), "Away");
  // The overlay goes and the window comes with no frame in between, so the focus is still parked
  // on Away when Answer opens.
  part("Busy")->SetActive(false);
  part("Answer")->SetActive(true);
  RunFrames(1);
  // Had the focus stayed on Away, this press would have hidden Away and left Answer open.
  Press(Key::kReturn);
  EXPECT_FALSE(world().Find("Answer"));
  EXPECT_TRUE(world().Find("Away"));
}

TEST_F(WidgetsTest, FingersWorkAStickAndAPagerAtOnce) {
  Click("Open");
  Click("Pages");
  const Vec2 stick = The<UiRect>("Joystick").ScreenRect().center();
  const Vec2 page = The<UiRect>("Pages").ScreenRect().center();
  // Finger 0 stays down while finger 1 swipes the page. 40 pixels are half the stick's reach, and
  // the swipe must neither change that 0.5 nor let the stick go.
  Send(TouchEvent{0, stick + Vec2(40, 0), true});
  Send(TouchEvent{1, page, true});
  Send(TouchEvent{1, page - Vec2(120, 0), true});
  Send(TouchEvent{1, page - Vec2(120, 0), false});
  RunSeconds(1);
  EXPECT_EQ(The<Joystick>("Joystick").value(), Vec2(0.5f, 0));
  EXPECT_TRUE(Shows("To turn") && !Shows("The page"));
  Send(TouchEvent{0, stick, false});
  EXPECT_EQ(The<Joystick>("Joystick").value(), Vec2(0));
}

TEST_F(WidgetsTest, ACollidersClickComesOnlyWhereNoMenuIsInFront) {
  // The collider is on a child, and its click goes up to the PointerEvents of the parent. Being 99
  // across at ten units, the wall stands behind the menu and the open screen alike.
  Build(R"x(<Object name="Eye" tag="MainCamera"><Camera/>
             <Object name="Wall" position="0 0 10"><PointerEvents click="Lamp:ToggleActive()"/>
               <Object name="Part"><BoxCollider size="99 99 1"/></Object><Object name="Lamp" active="false"/></Object></Object>)x");
  Click("Open");
  Drag({1000, 28}, {1000, 28});
  EXPECT_FALSE(world().Find("Lamp"));
  Drag({500, 400}, {500, 400});
  EXPECT_TRUE(world().Find("Lamp"));
}

}  // namespace
}  // namespace zav
