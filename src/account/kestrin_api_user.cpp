/*
 * Signs the player in, out and up, and keeps the shared user record in step with the preferences,
 * the token store and the windows. At the first frame a saved id and token are checked with the
 * service; sign-up and login instead fetch a key and post a signed form. All successful ways fill
 * the user record first and then meet in FirstUserSetup, which stores it, raises OnSignedIn,
 * handles bans and, in the "cloudsave" scene, hands the launch to KestrinAPI_CloudSave. Logout
 * undoes the saved sign-in and refreshes the windows.
 */
#include "account/kestrin_api_user.h"

#include "account/cloud/kestrin_api_cloud_save.h"
#include "account/cloud/local_file_handler.h"
#include "account/profile/play_user_info.h"
#include "account/profile/user_manager_ui.h"
#include "account/save/local_save.h"
#include "account/service/dates.h"
#include "account/service/security_utils.h"
#include "platform/assets/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/consent/consent_manager.h"
#include "shell/notifications/notifications.h"
#include "shell/settings/preference_codec.h"

namespace zav {

ZAV_COMPONENT(KestrinAPI_User) {
  ZAV_FIELDS(is_sandbox, register_username_field, register_password_field, register_password_re_enter_field,
             login_username_field, login_password_field, change_password_old_field, change_password_field,
             change_password_confirm_field, recovery_nickname_field, recovery_key_field,
             recovery_new_password_field, RecoveryKeyField, status_window, status_label, HomeUI, RegisterUI,
             LoginUI, HomeUI_Loading, UID_Window_UI, UID_label, Banned_UI, Banned_Label,
             CloudSaveConsent_Window, ChangePassword_Window, AccountRecovery_Window, PlayerUserInfo,
             cloudsave, FileHandler, notificationsBubble, usermanagerUI);
  ZAV_ACTIONS(RegisterUser, LoginUser, ChangePassword, RecoverAccount, DeleteUser, UID_Window_OK, Logout,
              CheckStatusAndUpdateUI);
}

namespace {

// Finds the text without regard to case and casts its index to the enum: "WARNED" matches entry 1
// of kStandings and gives the enumerator of value 1.
template <class Kind, size_t N>
void ReadName(std::string_view text, const char* const (&names)[N], Kind& kind) {
  for (size_t i = 0; i < N; ++i) {
    if (ToLower(text) == ToLower(names[i])) kind = static_cast<Kind>(i);
  }
}

// The order of both tables must follow their enums, since only the position is used. A name
// inserted in the middle would shift the meaning of those after it.
constexpr const char* kStandings[] = {"Good", "Warned", "banned_chat", "banned_online", "banned_full"};
constexpr const char* kBanTypes[] = {"None", "Chat", "Gameplay", "Other"};

// The whole record of a sign-in reply, standing and ban included, so that no sign-in keeps the last
// account's.
void TakeUserData(SignedInUser& user, const KestrinAPI::UserData& data) {
  user.id = data.user_id;
  // Assumes a signed-in account. TakeSignIn overwrites this afterwards with the reply's own flag.
  user.isLoggedIn = true;
  user.nickname = data.nickname;
  user.Icon = data.profile_icon;
  user.friends = data.friends;
  user.blocked_users = data.blocked_users;
  ReadName(data.account_standing, kStandings, user.account_standing);
  ReadName(data.ban_type, kBanTypes, user.ban_type);
  user.ban_end_date = KestrinAPI::ReadUtcDate(data.ban_end_date);
}

// Turns the reply into one of the words that StartUp branches on. A network error or an unreadable
// reply returns before any state is touched, so only a clear refusal by the service marks the
// player as signed out.
std::string ReadAuthentication(World& world, const HttpReply& reply) {
  if (!reply.ok()) return "Network Error";
  const std::optional<KestrinAPI::ServerResponse> response = KestrinAPI::ServerResponse::FromJson(reply.body);
  if (!response) {
    LogError("Failed to parse auth response: {}", "the reply is no JSON object");
    return "Bad Response";
  }
  Preferences& preferences = world.Use<Preferences>();
  if (response->status != "success") {
    LogError("Auth Session Expired: err {}", response->message);
    PreferenceCodec::SetBool(preferences, "user_isLoggedIn", false);
    preferences.Save();
    KestrinAPI_User::user.isLoggedIn = false;
    return "Session Expired";
  }
  TakeUserData(KestrinAPI_User::user, response->data);
  // The preference is written beside the record, so the stored flag and user.isLoggedIn agree
  // after either answer.
  PreferenceCodec::SetBool(preferences, "user_isLoggedIn", true);
  preferences.SetText("user_nickname", response->data.nickname);
  preferences.Save();
  KestrinAPI::SaveToken(world, response->data.token);
  return "Authenticated";
}

// Has the shape of a service reply, so Register and Login show its message through their ordinary
// error path.
constexpr const char* kInternalError = R"({"status":"error","message":"Internal Error."})";

}  // namespace

void KestrinAPI_User::OnCreate() {
  endpoint = KestrinAPI::ChooseEndpoint(world(), is_sandbox);
  Use<LocalSave>();
}

void KestrinAPI_User::OnFirstFrame() {
  // A child gets no sign-in at all; in the launch scene KestrinAPI_CloudSave moves on by itself.
  if (ConsentManager::isUserChild(world())) return;
  Start(StartUp());
}

// std::stoll throws on text that does not begin with a number, so this relies on a numeric
// Timestamp.
int64_t KestrinAPI_User::Now() const { return std::stoll(KestrinAPI::Timestamp(world())); }

bool KestrinAPI_User::InScene(std::string_view name) const { return world().scenes().active().IsNamed(name); }

void KestrinAPI_User::Pop(const std::string& text, const std::string& type, bool permanent) {
  if (notificationsBubble) notificationsBubble->NotificationPop(text, type, nullptr, nullptr, permanent);
}

Pending<std::string> KestrinAPI_User::Authenticate(Component& owner) {
  World& world = owner.world();
  Pending<std::string> word;
  const int id = KestrinAPI::SavedUserId(world);
  const std::string token = KestrinAPI::SavedToken(world);
  // Both parts are needed to authenticate. If one is missing the word is ready at once and nothing
  // is sent.
  if (id == -1 || token.empty()) {
    word.Complete("Not Saved");
    return word;
  }
  // The continuation is tied to the owner passed in and captures the world instead of this object.
  KestrinAPI::Post(world, endpoint, {{"user_id", std::to_string(id)}, {"authenticate_user", "1"}}, token)
      .Then(owner,
            [&world, word](const HttpReply& reply) { word.Complete(ReadAuthentication(world, reply)); });
  return word;
}

Routine KestrinAPI_User::StartUp() {
  const Pending<std::string> authentication = Authenticate(*this);
  const std::string word = co_await authentication;
  // Read after the wait, because the active scene may have changed meanwhile, and before Logout or
  // a scene load can alter anything.
  const bool in_cloud_scene = InScene("cloudsave"), in_garage = InScene("MotocrossGarage");
  if (word == "Authenticated") co_return FirstUserSetup();
  // No account is saved, so the launch asks for one. The other failures below do not ask, as an
  // account is already there.
  if (word == "Not Saved") {
    LogInfo("User Not Saved");
    user.isLoggedIn = false;
    if (in_cloud_scene && cloudsave) cloudsave->PromptUserToMakeAccount();
    co_return;
  }
  if (word == "Network Error") {
    // Only the running session counts as signed out. The saved id and token remain, so the next
    // start can try again.
    user.isLoggedIn = false;
  } else {
    LogInfo("Authentication failed reason: {}", word);
    if (in_garage) {
      Pop("Your login session has expired. Please login again.", "", true);
      Logout();
    }
  }
  // In the launch scene a failed sign-in must not hold the player up, so the game goes on without
  // the account.
  if (in_cloud_scene && cloudsave) cloudsave->ContinueWithoutAccount();
}

// Expects the user record to be filled already, by ReadAuthentication or TakeSignIn.
void KestrinAPI_User::FirstUserSetup() {
  // Stored before the event is raised, so that listeners already find the new account in the
  // preferences.
  SaveUserLocal();
  OnSignedIn.Raise();
  if (InScene("MotocrossGarage")) {
    // Read once, so that the ban test and the message use the same moment.
    const int64_t now = Now();
    if (user.IsBanned(now)) {
      const std::string message = user.GetBanMessage(now);
      if (Banned_UI) Banned_UI->SetActive(true);
      if (Banned_Label) Banned_Label->text = message;
      Pop(message, "ban", true);
      // A full ban also ends the session. Logout clears the notifications, hence the message is
      // popped again after it.
      if (user.account_standing == SignedInUser::AccountStanding::banned_full) {
        Logout();
        Pop(message, "ban", true);
      }
    } else if (Banned_UI) {
      Banned_UI->SetActive(false);
    }
    SetupMultiplayer();
  }
  if (InScene("cloudsave") && cloudsave) cloudsave->UserIsAuthenticated();
}

void KestrinAPI_User::SaveUserLocal() {
  Preferences& preferences = Use<Preferences>();
  PreferenceCodec::SetBool(preferences, "user_isLoggedIn", user.isLoggedIn);
  preferences.SetText("user_nickname", user.nickname);
  preferences.SetInt("user_Icon", user.Icon);
  preferences.Save();
  // Comes last, so that the profile display is set up again after the new values are stored.
  if (PlayerUserInfo) PlayerUserInfo->AutoInit();
}

void KestrinAPI_User::Logout() {
  Preferences& preferences = Use<Preferences>();
  // These are the keys that TakeSignIn and SaveUserLocal write; a key added there has to be
  // removed here too.
  for (const char* key : {"user_id", "user_isLoggedIn", "user_nickname", "user_Icon"})
    preferences.Delete(key);
  preferences.Save();
  // The token is kept in the protected store, not among the preferences.
  SecretStore& secrets = Use<SecretStore>();
  secrets.Delete("user_auth_token");
  secrets.Save();
  user.isLoggedIn = false;
  user.nickname.clear();
  user.id = 0;
  user.Icon = 0;
  // Notifications exist both in memory and in the local save, and both must go, or the next
  // account on this device would find them.
  notifications.clear();
  LocalSave& save = Use<LocalSave>();
  save.Delete("notifications");
  save.Save();
  if (PlayerUserInfo) PlayerUserInfo->AutoInit();
  // Must follow the reset of isLoggedIn, which decides the page that is shown.
  CheckStatusAndUpdateUI();
}

void KestrinAPI_User::CheckStatusAndUpdateUI() {
  // KestrinAPI_CloudSave manages the windows of the launch scene, so they are left alone here.
  if (InScene("cloudsave")) return;
  if (user.isLoggedIn) {
    if (HomeUI) HomeUI->SetActive(true);
    if (RegisterUI) RegisterUI->SetActive(false);
    if (LoginUI) LoginUI->SetActive(false);
  } else if (object().scene().IsNamed("BaseRace")) {  // Added over the riding scene, which is active.
    if (HomeUI && HomeUI->parent()) HomeUI->parent()->SetActive(false);
  } else {
    if (HomeUI) HomeUI->SetActive(false);
    if (RegisterUI) RegisterUI->SetActive(false);
    if (LoginUI) LoginUI->SetActive(true);
  }
  LogInfo("user is logged in? {}", user.isLoggedIn ? "True" : "False");
}

void KestrinAPI_User::LoginRegisterPopUpWindowSetStatus(const std::string& text) {
  if (status_label) status_label->text = text;
  if (status_window) status_window->SetActive(true);
}

void KestrinAPI_User::UID_Window(const std::string& text) {
  if (UID_label) UID_label->text = text;
  if (UID_Window_UI) UID_Window_UI->SetActive(true);
}

void KestrinAPI_User::UID_Window_OK() {
  if (UID_label) UID_label->text.clear();
  if (UID_Window_UI) UID_Window_UI->SetActive(false);
}

void KestrinAPI_User::ShowCloudConsentToRestoreSave() {
  if (InScene("MotocrossGarage") && CloudSaveConsent_Window) CloudSaveConsent_Window->SetActive(true);
}

void KestrinAPI_User::DisableIfCloudScene() {
  if (InScene("cloudsave") && RegisterUI && RegisterUI->parent()) RegisterUI->parent()->SetActive(false);
}

// Sign-up and login.

Pending<std::string> KestrinAPI_User::SignedPost(std::string action, std::string username,
                                                 std::string password) {
  Pending<std::string> result;
  // The copies of action, username and password captured below keep them alive until the key
  // arrives.
  const std::string install_id = KestrinAPI::InstallIDHelper::GetOrCreateInstallID(world());
  KestrinAPI::FetchClientPublicKey(*this, endpoint, install_id, true)
      .Then(*this, [this, result, action, username, password](const std::optional<std::string>& key) {
        if (!key) return result.Complete(kInternalError);
        // Read once, because the signed timestamp and the one in the form must be equal for the
        // signature to match.
        const std::string timestamp = KestrinAPI::Timestamp(world());
        HttpFields form;
        // The two actions sign different texts. For username "rider", password "pw" and timestamp
        // 1700, sign-up signs "username=rider&password=pw&timestamp=1700" and login signs
        // "riderpw1700".
        if (action == "register_user") {
          const std::string signature = KestrinAPI::SecurityUtils::GenerateHMAC(
              "username=" + username + "&password=" + password + "&timestamp=" + timestamp, *key);
          form = {{"username", username},
                  {"password", password},
                  {"timestamp", timestamp},
                  {"signature", signature}};
        } else {
          const std::string signature =
              KestrinAPI::SecurityUtils::GenerateHMAC(username + password + timestamp, *key);
          form = {{"username", username},
                  {"password", password},
                  {"signature", signature},
                  {"timestamp", timestamp}};
        }
        // The service learns the requested action from a field of that name with the value 1.
        form.emplace_back(action, "1");
        // The body is passed on without testing ok(); callers take an empty one as a failed
        // connection.
        KestrinAPI::Post(world(), endpoint, std::move(form)).Then(*this, [result](const HttpReply& reply) {
          result.Complete(reply.body);
        });
      });
  return result;
}

Pending<std::string> KestrinAPI_User::RegisterUserPost(const std::string& username,
                                                       const std::string& password) {
  return SignedPost("register_user", username, password);
}

Pending<std::string> KestrinAPI_User::LoginUserPost(const std::string& username,
                                                    const std::string& password) {
  return SignedPost("login_user", username, password);
}

void KestrinAPI_User::TakeSignIn(const KestrinAPI::UserData& data) {
  // Has to run first: it sets isLoggedIn to true, and the next line replaces that with the
  // service's flag.
  TakeUserData(user, data);
  user.isLoggedIn = data.logged_in;
  // An empty token or an id of 0 means the reply has none, and the saved value is then left as it
  // is.
  if (!data.token.empty()) KestrinAPI::SaveToken(world(), data.token);
  if (data.user_id != 0) {
    Use<Preferences>().SetInt("user_id", data.user_id);
    Use<Preferences>().Save();
  }
}

void KestrinAPI_User::RegisterUser() {
  const std::string password(Trim(register_password_field->text));
  // Both entries are compared trimmed, so "pw " equals "pw". A mismatch returns before the loading
  // screen is shown.
  if (password != Trim(register_password_re_enter_field->text)) {
    return LoginRegisterPopUpWindowSetStatus(
        "Passwords do not match. Please make sure both fields are the same.");
  }
  if (HomeUI_Loading) HomeUI_Loading->SetActive(true);
  Start(Register(std::string(Trim(register_username_field->text)), password));
}

Routine KestrinAPI_User::Register(std::string username, std::string password) {
  const Pending<std::string> post = RegisterUserPost(username, password);
  const std::string reply = co_await post;
  // Cleared on success and failure alike, so a password does not linger in the fields.
  register_password_field->SetText("");
  register_password_re_enter_field->SetText("");
  if (HomeUI_Loading) HomeUI_Loading->SetActive(false);
  if (reply.empty()) {
    LoginRegisterPopUpWindowSetStatus("error submission failed! " + reply);
    CheckStatusAndUpdateUI();
    co_return LogError("error submission failed! {}", reply);
  }
  const std::optional<KestrinAPI::ServerResponse> response = KestrinAPI::ServerResponse::FromJson(reply);
  if (!response)
    co_return LoginRegisterPopUpWindowSetStatus(
        "error submission failed! The service's answer could not be read.");
  if (response->status != "success") co_return LoginRegisterPopUpWindowSetStatus(response->message);
  // Fills the user record that FirstUserSetup and CheckStatusAndUpdateUI read, so it must precede
  // both.
  TakeSignIn(response->data);
  // The recovery key from the reply is put on screen until UID_Window_OK clears it.
  UID_Window(response->data.recovery_key);
  FirstUserSetup();
  LoginRegisterPopUpWindowSetStatus(response->message);
  CheckStatusAndUpdateUI();
  ShowCloudConsentToRestoreSave();
  if (InScene("cloudsave") && RegisterUI) RegisterUI->SetActive(false);
}

void KestrinAPI_User::LoginUser() {
  if (HomeUI_Loading) HomeUI_Loading->SetActive(true);
  Start(Login(std::string(Trim(login_username_field->text)), std::string(Trim(login_password_field->text))));
}

Routine KestrinAPI_User::Login(std::string username, std::string password) {
  const Pending<std::string> post = LoginUserPost(username, password);
  const std::string reply = co_await post;
  login_password_field->SetText("");
  if (HomeUI_Loading) HomeUI_Loading->SetActive(false);
  if (reply.empty()) co_return LoginRegisterPopUpWindowSetStatus("Something went wrong: Connecting Issues");
  const std::optional<KestrinAPI::ServerResponse> response = KestrinAPI::ServerResponse::FromJson(reply);
  // Covers an unreadable answer and a refusal. Only the refusal has a message of its own; the
  // other falls back to "Connecting Issues".
  if (!response || response->status != "success") {
    const std::string message = response ? response->message : "Connecting Issues";
    LogInfo("Something went wrong: {}", message);
    co_return LoginRegisterPopUpWindowSetStatus("Something went wrong: " + message);
  }
  Pop("Logged-in successfully", "login");
  TakeSignIn(response->data);
  FirstUserSetup();
  // Follows FirstUserSetup, which may have signed out a fully banned player again; the login page
  // is then shown instead of the home page.
  CheckStatusAndUpdateUI();
  DisableIfCloudScene();
  ShowCloudConsentToRestoreSave();
  // The garage's twin of the launch's look for a cloud copy; a new sign-up has none to look for.
  if (InScene("MotocrossGarage") && FileHandler) FileHandler->CheckForSaveInit();
}

}  // namespace zav
