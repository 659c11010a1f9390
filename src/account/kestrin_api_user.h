#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/service/replies.h"
#include "account/service/social_replies.h"
#include "account/service/web_client.h"
#include "platform/scene/event.h"

namespace zav {

class KestrinAPI_CloudSave;
class LocalFileHandler;
class NotificationsExtended;
class PlayUserInfo;
class Text;
class UserManagerUI;
class TextField;

// The signed-in account of the process.
struct SignedInUser {
  enum class AccountStanding { Good, Warned, banned_chat, banned_online, banned_full };
  enum class BanType { None, Chat, Gameplay, Other };

  int id = 0;
  bool isLoggedIn = false;
  std::string nickname;  // Empty while nobody is signed in.
  int Icon = 0;          // The avatar.
  std::vector<int> blocked_users;
  std::vector<KestrinAPI::Friend> friends;
  AccountStanding account_standing = AccountStanding::Good;
  BanType ban_type = BanType::None;
  std::optional<int64_t> ban_end_date;  // Unix seconds; none for a ban without end.

  // Against the game's clock, in UTC.
  bool IsBanned(int64_t now) const;
  std::string GetBanReason(int64_t now) const;   // Empty when not banned.
  std::string GetBanMessage(int64_t now) const;  // Empty when not banned.
  bool HasFriend(int friendId) const;
};

// The account client: it signs the saved session in whenever it starts, and serves the account windows.
class KestrinAPI_User : public Component {
 public:
  static inline SignedInUser user;
  static inline KestrinAPI::Endpoint endpoint;  // The last created instance's choice.
  // Raised by the first setup after every sign-in, for the notifications and friend requests.
  static inline Event<> OnSignedIn;

  bool is_sandbox = false;
  Ref<TextField> register_username_field, register_password_field, register_password_re_enter_field,
      login_username_field, login_password_field, change_password_old_field, change_password_field,
      change_password_confirm_field, recovery_nickname_field, recovery_key_field, recovery_new_password_field,
      RecoveryKeyField;
  Ref<Object> status_window;
  Ref<Text> status_label;
  Ref<Object> HomeUI, RegisterUI, LoginUI, HomeUI_Loading, UID_Window_UI;
  Ref<Text> UID_label;
  Ref<Object> Banned_UI;
  Ref<Text> Banned_Label;
  Ref<Object> CloudSaveConsent_Window, ChangePassword_Window, AccountRecovery_Window;
  Ref<PlayUserInfo> PlayerUserInfo;
  Ref<KestrinAPI_CloudSave> cloudsave;
  Ref<LocalFileHandler> FileHandler;  // In the garage: a login there may find a cloud copy to restore.
  Ref<NotificationsExtended> notificationsBubble;
  Ref<UserManagerUI> usermanagerUI;  // The own profile, shown again when the avatar changes.

  // "Authenticated", "Session Expired", "Bad Response", "Network Error" or "Not Saved".
  static Pending<std::string> Authenticate(Component& owner);

  // Bound to the account windows.
  void RegisterUser();
  void LoginUser();
  void ChangePassword();
  void RecoverAccount();
  void DeleteUser();
  void UID_Window_OK();
  void Logout();

  // The reply text, or an error text of the same form.
  Pending<std::string> RegisterUserPost(const std::string& username, const std::string& password);
  Pending<std::string> LoginUserPost(const std::string& username, const std::string& password);

  void CheckStatusAndUpdateUI();
  void FirstUserSetup();
  void SaveUserLocal();
  // Hands the room browser the account's id, nickname and avatar.
  void SetupMultiplayer();
  void LoginRegisterPopUpWindowSetStatus(const std::string& text);
  void UID_Window(const std::string& text);
  void ShowCloudConsentToRestoreSave();
  void DisableIfCloudScene();

  int64_t Now() const;

  void OnCreate() override;
  void OnFirstFrame() override;

  // Friends, friend requests, profiles and notifications: kestrin_api_user_social.cpp and
  // kestrin_api_user_notifications.cpp.
  static inline std::vector<KestrinAPI::FriendRequest> friendRequests;  // To this player, none blocked.
  static inline std::vector<KestrinAPI::Notification> notifications;    // In arrival order, one per id.
  static inline Event<const std::vector<KestrinAPI::FriendRequest>&> OnFriendRequestsUpdated;
  static inline Event<const std::vector<KestrinAPI::Friend>&> OnFriendUpdated;
  static inline Event<const KestrinAPI::Notification&> OnNotificationReceived;
  bool is_profile_update_required = false;

  void SendFriendRequest(const std::string& nickname, Ref<TextField> field = nullptr);
  Pending<std::string> AcceptFriendRequest(int requestId) { return RespondToFriendRequest(requestId, true); }
  Pending<std::string> DeclineFriendRequest(int requestId) {
    return RespondToFriendRequest(requestId, false);
  }
  Pending<std::string> RespondToFriendRequest(int requestId, bool accept);
  Pending<std::string> FetchFriendRequests();
  void TryFetchFriendRequests();
  void RemoveFriend(int targetid);
  void BlockOrUnblockUser(int id, bool isBlock);
  void ChangeProfileIcon(int profile_pic);
  void UpdateProfileExternal();
  void OnTapViewProfile(int userId);
  Pending<std::optional<KestrinAPI::UserProfile>> ViewProfile(int targetUserId);
  void UpdateUserStatus(const std::string& currentRoom);
  void ReportUser(int reportedId, int reason);

  void FetchNotifications();
  Pending<std::string> FetchNotificationsServer();
  static void SaveNotificationsLocally(World& world);
  static void LoadNotificationsLocally(World& world);
  static bool IsNotificationFromBlockedUser(const KestrinAPI::Notification& notification);
  void HandleNotification(const KestrinAPI::Notification& notification);
  void NotificationReward(const std::string& data);

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void SocialSetup();
  Routine PollNotifications();
  Routine SendProfileUpdate(std::string reason);
  Routine ShowProfile(int userId);
  Routine ShowFriendRequests();
  Task polling_;

  Routine StartUp();
  Routine Register(std::string username, std::string password);
  Routine Login(std::string username, std::string password);
  Routine SendChangePassword(std::string old_password, std::string new_password);
  Routine SendRecovery(std::string nickname, std::string key, std::string new_password);
  Routine SendDeletion(std::string key);
  Pending<std::string> SignedPost(std::string action, std::string username, std::string password);
  void TakeSignIn(const KestrinAPI::UserData& data);
  void Pop(const std::string& text, const std::string& type, bool permanent = false);
  bool InScene(std::string_view name) const;
};

}  // namespace zav
