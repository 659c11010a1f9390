/*
 * Drives the on-screen keyboard through touch, gamepad, mouse and real keys on a form with two
 * text fields. An input event starts editing in a field, Ui then holds a keyboard or none
 * depending on the device used, and its keys write into the field that is being edited. The
 * fields' ended and submitted handlers copy their text into the Ended and Sent labels, where the
 * tests read what was reported.
 */
#include "platform/ui/widgets/on_screen_keyboard.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/text_field.h"
#include "support/menu_test.h"

namespace zav {
namespace {

// A name at the top, and a short masked PIN at the very bottom, where the keys would cover it.
class OnScreenKeyboardTest : public MenuTest {
 protected:
  void SetUp() override {
    AddFile("Menus/Form.xml", R"xml(<Template><Use template="Widgets/Canvas">
      <Object name="Form" anchor="fill-top" pad="24" flow="column" gap="8">
        <Use template="Widgets/TextField" name="Name" max_length="5" ended="Ended:Text.SetText($)"/>
        <Use template="Widgets/Button" name="Other" label="Other"/>
        <Object name="Ended" size="0 40"><Text text=""/></Object>
        <Object name="Sent" size="0 40"><Text text=""/></Object>
      </Object>
      <Use template="Widgets/TextField" name="Pin" anchor="bottom" size="300 48" margin="24" digits_only="true"
           masked="true" max_length="3" submitted="Sent:Text.SetText($)"/>
    </Use></Template>)xml");
    world().Instantiate(*world().resources().Load<Template>("Menus/Form"));
    Send(PadPlugEvent{0, true});
  }
  void Tap(std::string_view name) {
    const ClickPoint target = FindClickPoint(world(), name);
    // A failed ASSERT leaves only this helper, before the touch is sent; the calling test goes on.
    ASSERT_EQ(target.status, Clickable::kYes) << name << ": " << target.reason;
    Send(TouchEvent{0, target.point, true});
    Send(TouchEvent{0, target.point, false});
  }
  void Pad(PadButton button) {
    Send(PadButtonEvent{0, button, true});
    Send(PadButtonEvent{0, button, false});
  }
  Ref<OnScreenKeyboard> Keyboard() { return world().Use<Ui>().keyboard(); }
  TextField& Field(std::string_view name) { return The<TextField>(name); }
};

TEST_F(OnScreenKeyboardTest, KeysTypeWithinTheLimitAndDoneSubmits) {
  Tap("Pin");
  ASSERT_TRUE(Keyboard());
  EXPECT_TRUE(Keyboard()->digits->active() && !Keyboard()->letters->active());
  for (std::string_view key : {"Key1", "Key2", "Key3", "Key4", "Backspace", "Key9"}) Tap(key);
  // 4 is over the limit of three and is dropped, Backspace takes the 3 away and 9 fills its place.
  EXPECT_EQ(Field("Pin").text, "129");
  EXPECT_TRUE(Shows("•••"));
  EXPECT_TRUE(world().Use<Ui>().typing());
  Tap("KeyDone");
  EXPECT_FALSE(Keyboard());
  EXPECT_FALSE(Field("Pin").editing());
  EXPECT_EQ(The<Text>("Sent").text, "129");
  EXPECT_FALSE(world().Use<Ui>().typing());

  Tap("Name");
  ASSERT_TRUE(Keyboard() && Keyboard()->letters->active());
  for (std::string_view key : {"KeyA", "Shift", "KeyB", "Space", "Key7", "Key-", "KeyC"}) Tap(key);
  // Letters start as capitals and Shift turns that off. The hyphen is the fifth character, the
  // limit, so C is dropped.
  EXPECT_EQ(Field("Name").text, "Ab 7-");
}

TEST_F(OnScreenKeyboardTest, OnlyTouchAndTheGamepadOpenIt) {
  Click("Name");
  EXPECT_TRUE(Field("Name").editing());
  EXPECT_FALSE(Keyboard());
  Send(TextEvent{"ok"});
  Press(Key::kReturn);
  EXPECT_FALSE(Field("Name").editing());
  // Return has ended the edit and handed the focus on to the next control.
  EXPECT_EQ(FocusedName(world()), "Other");
  Press(Key::kUp);
  Press(Key::kReturn);
  EXPECT_TRUE(Field("Name").editing());
  EXPECT_FALSE(Keyboard());
  Press(Key::kEscape);

  // The focus is still on the field after Escape, so the pad's button starts a new edit, with "ok"
  // kept.
  Pad(PadButton::kA);
  EXPECT_TRUE(Field("Name").editing());
  EXPECT_TRUE(Keyboard());
  // Typing on a real keyboard puts the keys away and goes on in the field.
  Send(TextEvent{"!"});
  EXPECT_FALSE(Keyboard());
  EXPECT_TRUE(Field("Name").editing());
  EXPECT_EQ(Field("Name").text, "ok!");
}

TEST_F(OnScreenKeyboardTest, TheGamepadWalksTheKeysAndBClosesIt) {
  Field("Name").Select();
  Pad(PadButton::kA);
  ASSERT_TRUE(Keyboard());
  EXPECT_EQ(FocusedName(world()), "Key1");
  for (PadButton button :
       {PadButton::kRight, PadButton::kA, PadButton::kDown, PadButton::kA, PadButton::kA}) {
    Pad(button);
  }
  // Right goes from 1 to 2 and Down from 2 to W. Capitals stay on after a letter, so the second W
  // is one too.
  EXPECT_EQ(Field("Name").text, "2WW");
  // The first push goes back to Key2; the other two must not carry the focus out of the keyboard.
  for (int i = 0; i < 3; ++i) Pad(PadButton::kUp);
  EXPECT_EQ(FocusedName(world()), "Key2");
  EXPECT_TRUE(Field("Name").editing());
  Pad(PadButton::kB);
  EXPECT_FALSE(Keyboard());
  EXPECT_EQ(The<Text>("Ended").text, "2WW");
  EXPECT_EQ(FocusedName(world()), "Name");
}

TEST_F(OnScreenKeyboardTest, ItLiftsAFieldThatItWouldCoverAndClosesWhenTheFocusGoes) {
  Tap("Pin");
  ASSERT_TRUE(Keyboard());
  RunFrames(2);
  // Taken now, because the keyboard is gone by the last comparison, which needs its top edge.
  const Rect keys = Keyboard()->keys->ScreenRect();
  const Rect field = Field("Pin").rect().ScreenRect();
  EXPECT_GT(field.y, keys.max().y);
  EXPECT_LT(field.max().y, 720);
  Tap("Other");
  EXPECT_FALSE(Keyboard());
  EXPECT_FALSE(Field("Pin").editing());
  EXPECT_EQ(Field("Pin").rect().canvas()->lift, 0);
  // With the lift undone the field starts below the old top edge of the keys again, so it was the
  // lift that had cleared it.
  EXPECT_LT(Field("Pin").rect().ScreenRect().y, keys.max().y);
}

}  // namespace
}  // namespace zav
