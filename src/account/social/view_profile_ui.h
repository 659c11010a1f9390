/*
 * Declares the screen for one profile at a time. LoadProfile fills the controls and keeps a copy,
 * on which the button actions then work.
 */
#pragma once

#include <optional>

#include "account/service/social_replies.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class Dropdown;
class KestrinAPI_User;
class Sprite;
class Text;

// Another player's profile, with what the player can do about them: befriend, unfriend, join, report, block.
class ViewProfileUI : public Component {
 public:
  // Empty until LoadProfile runs; adding, removing, joining and reporting do nothing until then.
  // It is a copy, so the online state and room stay as they were when loaded.
  std::optional<KestrinAPI::UserProfile> Current_User;
  Ref<KestrinAPI_User> users_script;
  Ref<Object> UserProfile_Avatar_Holder;
  Ref<Text> Return_Label, Username_Label, LastSeen_Label;
  Ref<Object> Remove_Friend_Button, Add_Friend_Button, JoinGame_Friend_Button;
  Ref<Sprite> Outline_status;
  Ref<Button> Report_User_Button;
  Ref<Dropdown> Report_User_DropDown_UI;
  Ref<Text> Report_User_Description;
  Ref<Object> Block_User_Button, Unblock_User_Button;

  void LoadProfile(const KestrinAPI::UserProfile& profile);
  void UpdateReportUserDescription(int reason);
  void AddFriend();
  void RemoveFriend();
  void BlockUser();
  void UnblockUser();
  void JoinGame();
  void ReportUser();

 private:
  // Whether the loaded profile is the signed-in player's, who can't befriend, join or block
  // themselves.
  bool Own() const;
  void ShowBlockButtons(bool blocked);
  void ShowFriendButtons(bool is_friend);
};

}  // namespace zav
