/*
 * Builds the JSON the game reads about an account and issues its sign-in tokens. UserData first
 * lifts a ban that has run out, then reads the record and adds the friends and the blocked ids.
 * Times are passed in as seconds, so one call works with a single "now" throughout.
 */
#include "services/account/user_record.h"

#include "services/account/api.h"
#include "services/account/passwords.h"
#include "services/account/sql.h"

namespace zav {
namespace {

// 2592000 seconds.
constexpr int64_t kTokenLife = 30 * 24 * 3600;

}  // namespace

// A ban without an end has ban_end NULL and is never lifted here. A ban ending exactly at now
// counts as over.
void EndPassedBan(Transaction& database, int64_t user, int64_t now) {
  Execute(database,
          "UPDATE users SET standing = 'Good', ban_type = 'None', ban_end = NULL"
          " WHERE id = ? AND ban_end IS NOT NULL AND ban_end <= ?",
          user, now);
}

// Reads one direction only, which suffices because each friendship has a row for either side.
nlohmann::json FriendList(Transaction& database, int64_t user) {
  nlohmann::json friends = nlohmann::json::array();
  Statement rows =
      Query(database,
            "SELECT u.id, u.nickname, u.profile_icon, u.last_login, u.current_room FROM friends f"
            " JOIN users u ON u.id = f.friend_id WHERE f.user_id = ? ORDER BY u.nickname",
            user);
  while (rows.Step()) {
    friends.push_back({{"id", rows.Int(0)},
                       {"username", rows.Text(1)},
                       {"icon", rows.Int(2)},
                       {"last_login", rows.Text(3)},
                       {"current_room", rows.Text(4)}});
  }
  return friends;
}

nlohmann::json UserData(Transaction& database, int64_t user, int64_t now) {
  // This must come before the query, or the reply would still show a ban that is over.
  EndPassedBan(database, user, now);
  Statement row = Query(database,
                        "SELECT nickname, profile_icon, last_login, current_room, standing, ban_type, ban_end"
                        " FROM users WHERE id = ?",
                        user);
  // The caller must pass an existing account; otherwise this throws instead of returning a
  // half-filled record.
  if (!row.Step()) throw std::runtime_error("no such account");
  nlohmann::json data = {{"user_id", user},
                         {"logged_in", true},
                         {"nickname", row.Text(0)},
                         {"profile_icon", row.Int(1)},
                         {"last_login", row.Text(2)},
                         {"current_room", row.Text(3)},
                         {"account_standing", row.Text(4)},
                         {"ban_type", row.Text(5)},
                         {"ban_end_date", row.IsNull(6) ? "" : IsoDate(row.Int(6))}};
  data["friends"] = FriendList(database, user);
  nlohmann::json blocked = nlohmann::json::array();
  Statement blocks = Query(database, "SELECT blocked_id FROM blocks WHERE user_id = ? ORDER BY rowid", user);
  while (blocks.Step()) blocked.push_back(blocks.Int(0));
  data["blocked_users"] = blocked;
  return data;
}

std::string IssueToken(Transaction& database, int64_t user, int64_t now) {
  // Clears only this account's expired tokens, so its other live sign-ins go on working.
  Execute(database, "DELETE FROM tokens WHERE user_id = ? AND expires <= ?", user, now);
  const std::string token = NewToken();
  // Only the hash is stored; the token itself exists just in the value returned, so it cannot be
  // read back later.
  Execute(database, "INSERT INTO tokens (hash, user_id, expires) VALUES (?, ?, ?)", TokenHash(token), user,
          now + kTokenLife);
  return token;
}

}  // namespace zav
