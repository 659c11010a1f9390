/*
 * Runs two lists of the profile area: the blocked players and the avatar picker. Both pass the
 * player's choices to KestrinAPI_User, which also holds the blocked ids that the rows are built
 * from.
 */
#include "account/social/profile_lists.h"

#include "account/kestrin_api_user.h"
#include "garage/store/marketplace_script.h"
#include "platform/assets/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

// Earlier listeners are cleared first because Toggle calls this again on the same button after
// each press. Otherwise one press would both block and unblock.
void Listen(Object& button, Component& owner, std::function<void()> call) {
  Button& pressed = *button.Get<Button>();
  pressed.click.Clear();
  pressed.on_click.Clear();
  pressed.on_click.Listen(owner, std::move(call));
}

}  // namespace

ZAV_COMPONENT(ListBlockedUsers) { ZAV_FIELDS(BlockedUserTemplate, InstantiateToListUI, ApiUserScript); }

ZAV_COMPONENT(AvatarsUI) {
  ZAV_FIELDS(Mkt, nt, user, Buying_Panel, IAPShop_Panel);
  ZAV_ACTIONS(SelectAvatar, Return);
}

void ListBlockedUsers::OnActivate() {
  InstantiateToListUI->DestroyChildren();
  for (const int id : KestrinAPI_User::user.blocked_users) {
    Object& row = world().Instantiate(*BlockedUserTemplate, {.parent = InstantiateToListUI});
    row.FindChild("Id")->Get<Text>()->text = "User ID: " + std::to_string(id);
    Listen(row, *this, [this, id] { ApiUserScript->OnTapViewProfile(id); });
    // Everyone listed starts out blocked, so the first switch offered is "Unblock".
    Toggle(row, id, false);
  }
}

// Shows the switch that does `block`, having done the opposite unless the row is new.
void ListBlockedUsers::Toggle(Object& row, int id, bool block) {
  Object& toggle = *row.FindChild("Toggle");
  toggle.FindChild("Icon")->Get<Sprite>()->color =
      block ? Color{0.722f, 0.088f, 0, 1} : Color{0.390f, 0.722f, 0, 1};
  toggle.FindChild("Label")->Get<Text>()->text = block ? "Block" : "Unblock";
  Ref<Object> shown = row;
  Listen(toggle, *this, [this, shown, id, block] {
    ApiUserScript->BlockOrUnblockUser(id, block);
    // The switch is redrawn with the opposite action, so the row stays and a mistaken unblock can
    // be undone.
    if (shown) Toggle(*shown, id, !block);
  });
}

void AvatarsUI::SelectAvatar(const std::string& text) {
  // "3,120" asks for avatar 3, which needs store item 120 to be owned. A text without exactly two
  // parts pops "Error", while a part that is no number, or an item not owned, ends quietly with
  // the icon unchanged.
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() != 2) {
    if (nt) nt->NotificationPop("Error");
    return;
  }
  const std::optional<int> number = ToInt(parts[0]), item = ToInt(parts[1]);
  if (!number || !item || !Mkt->checkifowned(*item)) return;
  user->ChangeProfileIcon(*number);
  if (nt) nt->NotificationPop("Profile avatar set!");
}

void AvatarsUI::OnDeactivate() {
  // Runs whenever the picker closes, even if no avatar was picked.
  if (user) user->UpdateProfileExternal();
}

void AvatarsUI::Return() {
  if (Buying_Panel) Buying_Panel->SetActive(false);
  if (IAPShop_Panel) IAPShop_Panel->SetActive(false);
}

}  // namespace zav
