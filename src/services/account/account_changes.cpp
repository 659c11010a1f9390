// Profile, password, recovery and deletion.
#include "services/account/api.h"
#include "services/account/passwords.h"
#include "services/account/sql.h"

namespace zav {
namespace {

// The bound is inclusive, so the icons 0 to 12 are accepted and 13 is refused.
constexpr int kAvatars = 12;  // 0 is the default picture.
// Caps the inserts that one request can cause.
constexpr size_t kMostBlocked = 500;

// Only the avatar and the blocked list, and nothing else.
ApiReply UpdateUser(const ApiRequest& request) {
  // The id in the form must be the token's own account; a live token with another id is refused
  // here too.
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return ApiReply::Error("Invalid or expired token.");
  // With exceptions turned off, broken JSON gives a discarded value that fails is_object() below,
  // so the client gets an error reply and not a 500.
  const nlohmann::json record = nlohmann::json::parse(request.Field("user_data"), nullptr, false);
  // Exactly two members, both of them named here, leaves no room for a third.
  if (!record.is_object() || record.size() != 2 || !record.contains("profile_icon") ||
      !record.contains("blocked_users")) {
    return ApiReply::Error("Invalid user data.");
  }
  const nlohmann::json& icon = record["profile_icon"];
  const nlohmann::json& blocked = record["blocked_users"];
  if (!icon.is_number_integer() || icon.get<int64_t>() < 0 || icon.get<int64_t>() > kAvatars ||
      !blocked.is_array() || blocked.size() > kMostBlocked) {
    return ApiReply::Error("Invalid user data.");
  }
  // The whole list is checked before the first write. An error reply is a normal return and
  // commits, so a bad id found halfway through the inserts would leave a half-replaced list.
  for (const nlohmann::json& id : blocked) {
    if (!id.is_number_integer()) return ApiReply::Error("Invalid user data.");
  }
  Transaction& database = request.transaction();
  Execute(database, "UPDATE users SET profile_icon = ? WHERE id = ?", icon.get<int64_t>(), *user);
  // The list sent replaces the stored one, so an empty array unblocks everyone.
  Execute(database, "DELETE FROM blocks WHERE user_id = ?", *user);
  for (const nlohmann::json& id : blocked) {
    // Account 9 sending [7, 7, 9] ends with the single row 7: its own id is skipped here, and the
    // primary key makes the second 7 an ignored insert.
    if (id.get<int64_t>() == *user) continue;
    Execute(database, "INSERT OR IGNORE INTO blocks (user_id, blocked_id) VALUES (?, ?)", *user,
            id.get<int64_t>());
  }
  return ApiReply::Success("Profile updated.");
}

// Other devices are signed out; this one stays.
ApiReply ChangePassword(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return ApiReply::Error("Invalid or expired token.");
  Transaction& database = request.transaction();
  Statement account = Query(database, "SELECT password_hash FROM users WHERE id = ?", *user);
  // Step() comes first because there is no hash to read without a row.
  if (!account.Step() || !MatchesSecret(request.Field("old_password"), account.Text(0)))
    return ApiReply::Error("The old password is wrong.");
  const std::string password = request.Field("new_password");
  if (!IsPassword(password)) return ApiReply::Error("Passwords have 8 to 100 characters.");
  Execute(database, "UPDATE users SET password_hash = ? WHERE id = ?", HashSecret(password), *user);
  // Keeps the row whose hash is that of the token sent. The prefix "Bearer " is 7 characters long,
  // and BearerOwning() has already made sure of it.
  Execute(database, "DELETE FROM tokens WHERE user_id = ? AND hash <> ?", *user,
          TokenHash(request.Header("Authorization").substr(7)));
  return ApiReply::Success("Password changed.");
}

// Signs the account out everywhere.
ApiReply RecoverAccount(const ApiRequest& request) {
  const std::string nickname = request.Field("nickname"), password = request.Field("new_password");
  Transaction& database = request.transaction();
  Statement account = Query(database, "SELECT id, recovery_hash FROM users WHERE nickname = ?", nickname);
  // An unknown nickname and a wrong key get the same answer.
  if (!IsNickname(nickname) || !account.Step() ||
      !MatchesSecret(request.Field("recovery_key"), account.Text(1)))
    return ApiReply::Error("Wrong nickname or recovery key.");
  if (!IsPassword(password)) return ApiReply::Error("Passwords have 8 to 100 characters.");
  const int64_t user = account.Int(0);
  Execute(database, "UPDATE users SET password_hash = ? WHERE id = ?", HashSecret(password), user);
  // No token is spared here, since the caller proves itself by the recovery key and need not have
  // one.
  Execute(database, "DELETE FROM tokens WHERE user_id = ?", user);
  return ApiReply::Success("Password reset.");
}

// With everything that belongs to the account.
ApiReply DeleteUser(const ApiRequest& request) {
  const std::optional<int64_t> user = request.Bearer();
  if (!user) return ApiReply::Error("Invalid or expired token.");
  Transaction& database = request.transaction();
  Statement account = Query(database, "SELECT recovery_hash FROM users WHERE id = ?", *user);
  if (!account.Step() || !MatchesSecret(request.Field("recovery_key"), account.Text(0)))
    return ApiReply::Error("Wrong recovery key.");
  // The other tables are emptied through their ON DELETE CASCADE references to users, which SQLite
  // follows only on connections with foreign keys switched on. A new table with account data needs
  // such a reference too.
  Execute(database, "DELETE FROM users WHERE id = ?", *user);
  return ApiReply::Success("Account deleted.");
}

[[maybe_unused]] const bool kAdded = AddApiActions({
    {"update_user", UpdateUser},
    {"change_password", ChangePassword},
    {"recover_account", RecoverAccount},
    {"delete_user", DeleteUser},
});

}  // namespace
}  // namespace zav
