#pragma once

#include <map>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class KestrinAPI_User;
class Template;
class TextField;

// The friends screen: friends with where they are, the requests received, and a way to ask someone.
class FriendsUI : public Component {
 public:
  struct Friend_Data {
    Ref<Object> UI_Button;
    std::string Presence_Status = "unknown";  // Then "Offline", "Online" or the room's name.
  };

  Asset<Template> Friend_UI_Template;
  Ref<Object> Friends_Scroll_Parent;
  Ref<Object> Friends_Button;
  Asset<Template> FriendRequests_UI_Template;
  Ref<Object> FriendRequests_Scroll_Parent;
  Ref<Object> FriendRequests_Button;
  Ref<KestrinAPI_User> users;
  Ref<TextField> Friend_NickName_UI;
  std::map<std::string, Friend_Data> friendsData;  // By the friend's real-time user id.

  void OnActivate() override;
  void OnDeactivate() override;

  void SendFriendRequest();
  void InstantFriendsList();
  void InstantFriendRequestsList();
  void FindFriendsBackend();
  static std::string CalculateMD5Hash(const std::string& text);

 private:
  Routine Open();
  Routine Presence();
  Routine Answer(int id, bool accept);
  void UpdateFriendUI(Friend_Data& entry, const std::string& room, bool online);
};

}  // namespace zav
