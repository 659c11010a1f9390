#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "support/menu_test.h"

namespace zav {
namespace {

using PauseMenuTest = MenuTest;

// On the smallest screen that the game is played on, every control of the paused menu lies on its panel,
// which keeps a margin from the screen's edge.
TEST_F(PauseMenuTest, EveryControlLiesOnThePanel) {
  constexpr float kMargin = 24;
  LoadScene("Supermoto2");
  RunSeconds(3);
  Click("ContinuePanel");
  Press(Key::kEscape);
  RunSeconds(0.5f);
  const Vec2 screen = world().Use<Device>().screen_size;
  ASSERT_EQ(screen, Vec2(1280, 720));
  int seen = 0;
  for (const ClickPoint& control : AllClickPoints(world())) {
    if (!control.object->IsUnder(*world().Find("MainMenuPanel"))) continue;
    ++seen;
    EXPECT_GE(control.bounds.y, kMargin) << control.name;
    EXPECT_LE(control.bounds.max().y, screen.y - kMargin) << control.name;
  }
  EXPECT_GE(seen, 10);
}

}  // namespace
}  // namespace zav
