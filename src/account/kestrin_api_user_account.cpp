// Password change, recovery and deletion.
#include "account/kestrin_api_user.h"
#include "platform/assets/text.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {
namespace {

// The word of an account change: success, the service's own message, "Bad Response" or "Network Error".
std::string ChangeWord(const HttpReply& reply, std::string_view success, const char* failed,
                       const char* unreadable) {
  if (!reply.ok()) {
    LogError("{}{} {}", failed, reply.error, reply.body);
    return "Network Error";
  }
  const std::optional<KestrinAPI::ServerResponse> response = KestrinAPI::ServerResponse::FromJson(reply.body);
  if (!response) {
    LogError("{}the reply is no JSON object", unreadable);
    return "Bad Response";
  }
  return response->status == "success" ? std::string(success) : response->message;
}

std::string PasswordProblem(std::string_view password) {
  if (password.size() < 8) return "Password too short!";
  if (password.size() > 100) return "Password too long!";
  return "";
}

}  // namespace

void KestrinAPI_User::ChangePassword() {
  const std::string old_password(Trim(change_password_old_field->text));
  const std::string password(Trim(change_password_field->text));
  if (password != Trim(change_password_confirm_field->text))
    return Pop("Passwords do not match!", "password");
  if (const std::string problem = PasswordProblem(password); !problem.empty())
    return Pop(problem, "password");
  Start(SendChangePassword(old_password, password));
}

Routine KestrinAPI_User::SendChangePassword(std::string old_password, std::string new_password) {
  const int id = KestrinAPI::SavedUserId(world());
  const std::string token = KestrinAPI::SavedToken(world());
  std::string word = "Not Saved";
  if (id != -1 && !token.empty()) {
    const Pending<HttpReply> post = KestrinAPI::Post(world(), endpoint,
                                                     {{"timestamp", KestrinAPI::Timestamp(world())},
                                                      {"user_id", std::to_string(id)},
                                                      {"change_password", "1"},
                                                      {"old_password", old_password},
                                                      {"new_password", new_password}},
                                                     token);
    word = ChangeWord(co_await post, "Successful",
                      "Password Change Failed: ", "Failed to parse auth response: ");
  }
  if (word == "Successful") {
    for (TextField* field :
         {&*change_password_old_field, &*change_password_field, &*change_password_confirm_field})
      field->SetText("");
    if (ChangePassword_Window) ChangePassword_Window->SetActive(false);
    co_return LoginRegisterPopUpWindowSetStatus("The password was updated successful!");
  }
  LoginRegisterPopUpWindowSetStatus(word);
}

void KestrinAPI_User::RecoverAccount() {
  const std::string nickname(Trim(recovery_nickname_field->text));
  const std::string key(Trim(recovery_key_field->text));
  const std::string password(Trim(recovery_new_password_field->text));
  if (nickname.empty() || key.empty()) return Pop("Please fill in all fields!", "recovery");
  if (const std::string problem = PasswordProblem(password); !problem.empty())
    return Pop(problem, "recovery");
  Start(SendRecovery(nickname, key, password));
}

Routine KestrinAPI_User::SendRecovery(std::string nickname, std::string key, std::string new_password) {
  const Pending<HttpReply> post = KestrinAPI::Post(world(), endpoint,
                                                   {{"timestamp", KestrinAPI::Timestamp(world())},
                                                    {"nickname", nickname},
                                                    {"recovery_key", key},
                                                    {"new_password", new_password},
                                                    {"recover_account", "1"}});
  const std::string word = ChangeWord(co_await post, "Successful",
                                      "Account Recovery Failed: ", "Failed to parse recovery response: ");
  if (word == "Successful") {
    for (TextField* field : {&*recovery_nickname_field, &*recovery_key_field, &*recovery_new_password_field})
      field->SetText("");
    if (AccountRecovery_Window) AccountRecovery_Window->SetActive(false);
    co_return LoginRegisterPopUpWindowSetStatus("Your password was reset successfully! You can now log in.");
  }
  LoginRegisterPopUpWindowSetStatus(word);
}

void KestrinAPI_User::DeleteUser() {
  const std::string key = RecoveryKeyField->text;
  RecoveryKeyField->SetText("");
  if (key.size() != 16) {
    LogInfo("Account Recovery Key Too Short");
    LoginRegisterPopUpWindowSetStatus("The key should be 16 characters long");
    if (HomeUI_Loading) HomeUI_Loading->SetActive(false);
    return;
  }
  Start(SendDeletion(key));
}

// Signs out whatever the answer.
Routine KestrinAPI_User::SendDeletion(std::string key) {
  const std::string token = KestrinAPI::SavedToken(world());
  std::string word = "Missing recovery key or token.";
  if (!token.empty()) {
    const Pending<HttpReply> post =
        KestrinAPI::Post(world(), endpoint, {{"recovery_key", key}, {"delete_user", "1"}}, token);
    const HttpReply reply = co_await post;
    const auto response = KestrinAPI::ServerResponse::FromJson(reply.body);
    if (!reply.ok()) {
      LogError("user deletion failed: {}", reply.error);
      word = "Network Error";
    } else if (!response) {
      LogError("Failed parsing user deletion response: the reply is no JSON object");
      word = "Parse Error";
    } else {
      word = response->status == "success" ? response->message : "Server Error: " + response->message;
    }
  }
  LogInfo("Delete User Response: {}", word);
  LoginRegisterPopUpWindowSetStatus(word);
  Logout();
  if (HomeUI_Loading) HomeUI_Loading->SetActive(false);
}

}  // namespace zav
