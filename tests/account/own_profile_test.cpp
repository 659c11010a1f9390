/*
 * Builds the player's own profile panel in the garage and in another scene, and compares which
 * controls remain usable. The panel takes its words from the static KestrinAPI_User::user, which
 * is therefore filled before the panel is switched on.
 */
#include <gtest/gtest.h>

#include "account/kestrin_api_user.h"
#include "account/profile/user_manager_ui.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "support/world_test.h"

namespace zav {
namespace {

class OwnProfile : public WorldTest {};

// The own profile names the account; the controls that only the garage serves stay usable there alone.
TEST_F(OwnProfile, ShowsTheAccountAndKeepsTheGaragesControlsToTheGarage) {
  // Both scenes are empty, so only the scene's name can make the panel behave differently.
  AddFile("Scenes/MotocrossGarage.xml", "<Scene/>");
  AddFile("Scenes/Ride.xml", "<Scene/>");
  KestrinAPI_User::user = {.id = 42, .isLoggedIn = true, .nickname = "Rider_One", .Icon = 3};
  for (const std::string scene : {"MotocrossGarage", "Ride"}) {
    LoadScene(scene);
    Object& panel = Build(R"(<Object name="Own" active="false">
        <UserManagerUI UserProfile_Nickname_label="Name" UserProfile_uid_label="Uid" UserProfile_Avatar_Holder="Avatar"
                       Disable_These_Buttons="Change, Note"/>
        <Object name="Name"><Text/></Object><Object name="Uid"><Text/></Object><Object name="Avatar"/>
        <Object name="Change"><Button/></Object><Object name="Note"/>
      </Object>)");
    panel.SetActive(true);
    RunFrames(1);
    const bool garage = scene == "MotocrossGarage";
    EXPECT_EQ(panel.FindChild("Name")->Get<Text>()->text, "Rider_One");
    EXPECT_EQ(panel.FindChild("Uid")->Get<Text>()->text, "UID: 42");
    EXPECT_EQ(panel.FindChild("Avatar")->children().size(), 1u);
    // "Change" has a Button, which is only made unresponsive outside the garage. "Note" has none,
    // so the whole object is switched off instead.
    EXPECT_EQ(panel.FindChild("Change")->Get<Button>()->interactable, garage) << scene;
    EXPECT_EQ(panel.FindChild("Note")->active(), garage) << scene;
  }
  // The user is static and outlives the world, so a later test in this process would otherwise
  // begin signed in.
  KestrinAPI_User::user = {};
}

}  // namespace
}  // namespace zav
