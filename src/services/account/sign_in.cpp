// Sign-up, login and authentication.
#include "services/account/api.h"
#include "services/account/passwords.h"
#include "services/account/signing_keys.h"
#include "services/account/sql.h"
#include "services/account/user_record.h"

namespace zav {
namespace {

// Builds the reply shared by the three actions: the user's data with the token added. The recovery
// key appears only when one is passed, which Register() alone does.
ApiReply SignedIn(const ApiRequest& request, int64_t user, std::string_view message, const std::string& token,
                  const std::string& recovery_key = "") {
  nlohmann::json data = UserData(request.transaction(), user, request.now());
  data["token"] = token;
  if (!recovery_key.empty()) data["recovery_key"] = recovery_key;
  return ApiReply::Json({{"status", "success"}, {"message", message}, {"data", data}});
}

ApiReply Register(const ApiRequest& request) {
  const std::string username = request.Field("username"), password = request.Field("password");
  const std::string timestamp = request.Field("timestamp");
  // The signed text has labels here, unlike the bare joined fields in Login(). The key is spent
  // before the other checks, so a client refused for its nickname needs a new key to try again.
  if (!SpendSigningKey(request, "username=" + username + "&password=" + password + "&timestamp=" + timestamp,
                       request.Field("signature"))) {
    return ApiReply::Error("Invalid signature.");
  }
  if (!IsNickname(username)) return ApiReply::Error("Nicknames have 3 to 16 letters, digits or _.");
  if (!IsPassword(password)) return ApiReply::Error("Passwords have 8 to 100 characters.");
  Transaction& database = request.transaction();
  // The column ignores ASCII case, so "rider" is taken once "Rider" exists. Asking first gives a
  // readable answer where the UNIQUE rule would make the insert fail.
  if (Query(database, "SELECT 1 FROM users WHERE nickname = ?", username).Step())
    return ApiReply::Error("That nickname is taken.");
  // The table keeps only its hash, so this reply is the one chance to show the key to the player.
  const std::string recovery_key = NewRecoveryKey();
  Statement insert = Query(database,
                           "INSERT INTO users (nickname, password_hash, recovery_hash, last_login)"
                           " VALUES (?, ?, ?, ?) RETURNING id",
                           username, HashSecret(password), HashSecret(recovery_key), IsoDate(request.now()));
  // The insert happens in this step, which also yields the new id. It must come before
  // IssueToken(), whose token belongs to that user.
  insert.Step();
  const int64_t user = insert.Int(0);
  return SignedIn(request, user, "Account created.", IssueToken(database, user, request.now()), recovery_key);
}

ApiReply Login(const ApiRequest& request) {
  const std::string username = request.Field("username"), password = request.Field("password");
  if (!SpendSigningKey(request, username + password + request.Field("timestamp"), request.Field("signature")))
    return ApiReply::Error("Invalid signature.");
  Transaction& database = request.transaction();
  Statement account = Query(database, "SELECT id, password_hash FROM users WHERE nickname = ?", username);
  // The slow hash check runs only for a valid nickname with a row; each of the three failures
  // gives the same message.
  if (!IsNickname(username) || !account.Step() || !MatchesSecret(password, account.Text(1)))
    return ApiReply::Error("Wrong nickname or password.");
  const int64_t user = account.Int(0);
  // Needed here because login carries no bearer token; elsewhere Bearer() refreshes the date.
  Execute(database, "UPDATE users SET last_login = ? WHERE id = ?", IsoDate(request.now()), user);
  return SignedIn(request, user, "Logged in.", IssueToken(database, user, request.now()));
}

// The token stays as it is: the reply gives back the one that was sent.
ApiReply Authenticate(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return ApiReply::Error("Invalid or expired token.");
  // BearerOwning() has accepted the header, so cutting the 7 characters of "Bearer " leaves
  // exactly the token.
  return SignedIn(request, *user, "Authenticated.", request.Header("Authorization").substr(7));
}

// The initialiser of kAdded does the registering; the names are those that clients ask for.
[[maybe_unused]] const bool kAdded = AddApiActions({
    {"register_user", Register},
    {"login_user", Login},
    {"authenticate_user", Authenticate},
});

}  // namespace
}  // namespace zav
