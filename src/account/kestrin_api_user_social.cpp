// Friends and friend requests, blocks, avatars, profiles, room status and reports.
#include <nlohmann/json.hpp>

#include "account/kestrin_api_user.h"
#include "account/profile/play_user_info.h"
#include "account/profile/user_manager_ui.h"
#include "account/social/avatars.h"
#include "account/social/presence.h"
#include "account/social/social_post.h"
#include "account/social/view_profile_ui.h"
#include "multiplayer/rooms/garage_mp.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

std::string Id(int id) { return std::to_string(id); }

// The word "Invalid User or Token" or "Invalid Token", at once.
Pending<std::string> Refused(const char* word) {
  Pending<std::string> refused;
  refused.Complete(word);
  return refused;
}

bool SignedInWithToken(World& world) {
  return KestrinAPI_User::user.id != 0 && !KestrinAPI::SavedToken(world).empty();
}

const auto kMessageWord = [](const std::string&, const std::string& message) { return message; };

}  // namespace

void KestrinAPI_User::SocialSetup() {
  friendRequests.clear();
  LoadNotificationsLocally(world());
  if (!polling_.running()) polling_ = Start(PollNotifications());
  TryFetchFriendRequests();
}

void KestrinAPI_User::SendFriendRequest(const std::string& nickname, Ref<TextField> field) {
  const Pending<std::string> sent =
      SignedInWithToken(world())
          ? SocialPost(
                *this,
                {{"user_id", Id(user.id)}, {"target_nickname", nickname}, {"send_friend_request", "1"}},
                {"Send friend request failed: ", "Failed parsing send friend request response: ",
                 kMessageWord})
          : Refused("Invalid User or Token");
  sent.Then(*this, [this, field](const std::string& word) {
    if (word == "Friend request sent." && field) field->text.clear();
    Pop("Friend Request: " + word, "friend_request");
  });
}

Pending<std::string> KestrinAPI_User::RespondToFriendRequest(int requestId, bool accept) {
  if (!SignedInWithToken(world())) return Refused("Invalid User or Token");
  Pending<std::string> answered = SocialPost(
      *this,
      {{"user_id", Id(user.id)},
       {"request_id", Id(requestId)},
       {accept ? "accept_friend_request" : "decline_friend_request", "1"}},
      {"Friend request response failed: ", "Failed parsing accept/decline response: ",
       [requestId, accept](const std::string&, const std::string&) {
         const auto request = std::ranges::find(friendRequests, requestId, &KestrinAPI::FriendRequest::id);
         if (request == friendRequests.end()) return std::string("Success");
         if (accept && !user.HasFriend(request->sender_id)) {
           user.friends.push_back(
               {request->sender_id, request->sender_username, request->sender_icon, "", ""});
           OnFriendUpdated.Raise(user.friends);
         }
         friendRequests.erase(request);
         OnFriendRequestsUpdated.Raise(friendRequests);
         return std::string("Success");
       }});
  return answered;
}

Pending<std::string> KestrinAPI_User::FetchFriendRequests() {
  if (!SignedInWithToken(world())) return Refused("Invalid User or Token");
  return SocialPost(*this, {{"user_id", Id(user.id)}, {"get_friend_requests", "1"}},
                    {"Fetch requests failed: ", "Failed parsing friend requests: ",
                     [](const std::string& body, const std::string&) {
                       friendRequests.clear();
                       const auto list = KestrinAPI::FriendRequestList::FromJson(body);
                       for (const KestrinAPI::FriendRequest& request : list->requests) {
                         if (!KestrinAPI::Holds(user.blocked_users, request.sender_id))
                           friendRequests.push_back(request);
                       }
                       return std::string("Success");
                     }});
}

void KestrinAPI_User::TryFetchFriendRequests() { Start(ShowFriendRequests()); }

Routine KestrinAPI_User::ShowFriendRequests() {
  const Pending<std::string> fetched = FetchFriendRequests();
  const std::string word = co_await fetched;
  if (word != "Success") {
    LogInfo("Friend Requests: {}", word);
    co_return;
  }
  OnFriendRequestsUpdated.Raise(friendRequests);
  if (!notificationsBubble) co_return;
  for (const KestrinAPI::FriendRequest& request : friendRequests) {
    if (request.is_seen != 0) continue;
    // The pop-up copies the avatar it is shown.
    Object& avatar =
        world().Instantiate(*GetAvatarPrefabByID(resources(), request.sender_icon), {.parent = &object()});
    avatar.SetActive(false);
    notificationsBubble->NotificationPop(
        SayWith(notificationsBubble->object(), "{0} send you a friend request", request.sender_username),
        "friend_request", nullptr, avatar, true);
    avatar.Destroy();
  }
}

void KestrinAPI_User::RemoveFriend(int targetid) {
  const Pending<std::string> removed =
      KestrinAPI::SavedToken(world()).empty()
          ? Refused("Invalid Token")
          : SocialPost(*this, {{"target_id", Id(targetid)}, {"remove_friend", "1"}},
                       {"Remove friend failed: ", "Failed parsing remove friend response: ", kMessageWord});
  removed.Then(*this, [this, targetid](const std::string& word) {
    if (word == "Friend removed.") {
      std::erase_if(user.friends, [&](const KestrinAPI::Friend& row) { return row.id == targetid; });
      Authenticate(*this).Then(*this, [](const std::string&) { OnFriendUpdated.Raise(user.friends); });
    }
    Pop(word, "friend_request");
    LogInfo("Remove Friend: {}", word);
  });
}

void KestrinAPI_User::BlockOrUnblockUser(int id, bool isBlock) {
  if (isBlock) {
    if (!KestrinAPI::Holds(user.blocked_users, id)) user.blocked_users.push_back(id);
    std::erase_if(notifications, IsNotificationFromBlockedUser);
    Pop("User is Blocked", "friend_request");
  } else {
    std::erase(user.blocked_users, id);
    Pop("User is Unblocked", "friend_request");
  }
  Start(SendProfileUpdate("block/unblock user result: "));
}

void KestrinAPI_User::ChangeProfileIcon(int profile_pic) {
  user.Icon = profile_pic;
  if (PlayerUserInfo) PlayerUserInfo->AutoInit();
  if (usermanagerUI) usermanagerUI->UserProfileUI();
  is_profile_update_required = true;
}

void KestrinAPI_User::UpdateProfileExternal() {
  if (!std::exchange(is_profile_update_required, false)) return;
  Start(SendProfileUpdate("Update Profile result: "));
}

// Sends the avatar and the whole blocked list.
Routine KestrinAPI_User::SendProfileUpdate(std::string reason) {
  World& world = this->world();
  const int id = KestrinAPI::SavedUserId(world);
  const std::string token = KestrinAPI::SavedToken(world);
  std::string word = "Not Saved";
  if (id != -1 && !token.empty()) {
    const nlohmann::json record = {{"profile_icon", user.Icon}, {"blocked_users", user.blocked_users}};
    const Pending<HttpReply> sent = KestrinAPI::Post(
        world, endpoint, {{"user_id", Id(user.id)}, {"user_data", record.dump()}, {"update_user", "1"}},
        token);
    const HttpReply reply = co_await sent;
    const std::optional<KestrinAPI::ServerResponse> response =
        reply.ok() ? KestrinAPI::ServerResponse::FromJson(reply.body) : std::nullopt;
    if (!reply.ok()) {
      LogError("Auth failed: {}", reply.error);
      word = "Network Error";
    } else if (!response) {
      LogError("Failed to parse auth response: {}", "the reply is no JSON object");
      word = "Bad Response";
    } else if (response->status == "success") {
      word = "submited";
    } else {
      word = "Session Expired";
      user.isLoggedIn = false;
    }
  }
  LogInfo("{}{}", reason, word);
  if (word == "submited") {
    SaveUserLocal();
    SetupMultiplayer();
  }
}

void KestrinAPI_User::SetupMultiplayer() {
  GarageMP::SetUpMultiplayerUser(std::to_string(user.id), user.nickname, user.Icon);
}

void KestrinAPI_User::OnTapViewProfile(int userId) { Start(ShowProfile(userId)); }

Pending<std::optional<KestrinAPI::UserProfile>> KestrinAPI_User::ViewProfile(int targetUserId) {
  Pending<std::optional<KestrinAPI::UserProfile>> profile;
  KestrinAPI::Post(world(), endpoint, {{"user_id", Id(targetUserId)}, {"view_profile", "1"}},
                   KestrinAPI::SavedToken(world()))
      .Then(*this, [profile](const HttpReply& reply) {
        if (!reply.ok()) {
          LogError("Failed to fetch profile: {}", reply.error);
          return profile.Complete(std::nullopt);
        }
        if (!KestrinAPI::ServerResponse::FromJson(reply.body)) LogError("JSON Parse error: {}", reply.body);
        profile.Complete(KestrinAPI::ReadUserProfile(reply.body));
      });
  return profile;
}

Routine KestrinAPI_User::ShowProfile(int userId) {
  const Pending<std::optional<KestrinAPI::UserProfile>> fetched = ViewProfile(userId);
  const std::optional<KestrinAPI::UserProfile> profile = co_await fetched;
  const Ref<ViewProfileUI> window = world().FindFirst<ViewProfileUI>(Search::kHiddenToo);
  if (!profile || !window) {
    Pop("User profile not found", "friend_accepted");
    co_return;
  }
  window->object().SetActive(true);
  window->LoadProfile(*profile);
}

void KestrinAPI_User::UpdateUserStatus(const std::string& currentRoom) {
  World& world = this->world();
  const std::string token = KestrinAPI::SavedToken(world);
  if (token.empty()) return LogInfo("No saved token");
  KestrinAPI::Post(world, endpoint, {{"current_room", currentRoom}, {"update_status", "1"}}, token)
      .Then(*this, [](const HttpReply& reply) {
        const KestrinAPI::Message message = KestrinAPI::Message::FromJson(reply.body);
        const std::string word = !reply.ok()                   ? "Network Error"
                                 : message.status == "success" ? "updated"
                                 : message.status.empty()      ? "Bad Response"
                                                               : "Session Expired";
        if (word == "Session Expired") user.isLoggedIn = false;
        LogInfo("Update Status result: {}", word);
      });
}

void KestrinAPI_User::ReportUser(int reportedId, int reason) {
  const Pending<std::string> reported =
      KestrinAPI::SavedToken(world()).empty()
          ? Refused("Invalid Token")
          : SocialPost(*this,
                       {{"reported_id", Id(reportedId)}, {"reason", Id(reason)}, {"submit_report", "1"}},
                       {"Report user failed: ", "Failed parsing report user response: ", kMessageWord});
  reported.Then(*this, [this, reason](const std::string& word) {
    if (word == "Report submitted") LogInfo("User reported successfully for reason {}.", reason);
    Pop(word, "report_user");
    LogInfo("Report User: {}", word);
  });
}

}  // namespace zav
