/*
 * Answers questions about accounts straight from the database, with a transaction of its own for
 * each call and nothing cached. A token is hashed and looked up among the unexpired ones, then its
 * owner's row is read. The constructor creates the tables first, so the queries can rely on them.
 */
#include "services/account/account_tables_lookup.h"

#include "services/account/account_tables.h"
#include "services/account/passwords.h"
#include "services/account/sql.h"
#include "services/account/user_record.h"

namespace zav {

AccountTablesLookup::AccountTablesLookup(Database& database, std::function<int64_t()> clock)
    : database_(database), clock_(std::move(clock)) {
  CreateAccountTables(database_);
}

std::optional<AccountLookup::Identity> AccountTablesLookup::FromToken(std::string_view token) {
  // Longer texts are turned away before any hashing or database work.
  if (token.empty() || token.size() > 200) return std::nullopt;
  const int64_t now = clock_();
  Transaction transaction(database_);
  Statement owner =
      Query(transaction, "SELECT user_id FROM tokens WHERE hash = ? AND expires > ?", TokenHash(token), now);
  if (!owner.Step()) return std::nullopt;
  const int64_t user = owner.Int(0);
  // Must run before the row is read, so that the identity shows the standing after a ban has
  // ended.
  EndPassedBan(transaction, user, now);
  Statement row = Query(transaction, "SELECT nickname, standing, ban_type FROM users WHERE id = ?", user);
  if (!row.Step()) return std::nullopt;
  Identity identity{user, row.Text(0), row.Text(1), row.Text(2)};
  // Keeps what EndPassedBan() changed; the calls that only read do without a commit.
  transaction.Commit();
  return identity;
}

// Looks in one direction only: a's row naming b.
bool AccountTablesLookup::AreFriends(int64_t a, int64_t b) {
  Transaction transaction(database_);
  return Query(transaction, "SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", a, b).Step();
}

std::vector<int64_t> AccountTablesLookup::Friends(int64_t user_id) {
  Transaction transaction(database_);
  std::vector<int64_t> friends;
  Statement rows =
      Query(transaction, "SELECT friend_id FROM friends WHERE user_id = ? ORDER BY friend_id", user_id);
  while (rows.Step()) friends.push_back(rows.Int(0));
  return friends;
}

}  // namespace zav
