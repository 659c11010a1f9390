/*
 * Builds the account database's schema in one transaction, from a list of SQL statements run in
 * order. Nearly all tables hang on users(id) with ON DELETE CASCADE, so that deleting one users
 * row can take the account's other rows along. The composite keys carry rules that the actions
 * lean on, such as one score per account and map.
 */
#include "services/account/account_tables.h"

#include "services/account/sql.h"

namespace zav {

// Can run at every start: IF NOT EXISTS passes over what is there. For the same reason a column
// added to a statement here does not reach a table that already exists.
void CreateAccountTables(Database& database) {
  // An index must come after its table. NOCASE on the nickname makes "Rider" and "rider" the same
  // name, both for UNIQUE and for lookups with "=". Expiry and key ages are integer seconds
  // because queries compare them with the clock. A friendship is stored per direction, so one that
  // holds both ways takes two rows.
  static constexpr const char* kTables[] = {
      "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, nickname TEXT NOT NULL UNIQUE COLLATE "
      "NOCASE,"
      " password_hash TEXT NOT NULL, recovery_hash TEXT NOT NULL, profile_icon INTEGER NOT NULL DEFAULT 0,"
      " last_login TEXT NOT NULL, current_room TEXT NOT NULL DEFAULT '',"
      " standing TEXT NOT NULL DEFAULT 'Good', ban_type TEXT NOT NULL DEFAULT 'None', ban_end INTEGER)",
      "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY,"
      " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE, expires INTEGER NOT NULL)",
      "CREATE INDEX IF NOT EXISTS tokens_by_user ON tokens(user_id)",
      "CREATE TABLE IF NOT EXISTS signing_keys (key TEXT PRIMARY KEY, created INTEGER NOT NULL)",
      "CREATE INDEX IF NOT EXISTS signing_keys_by_age ON signing_keys(created)",
      "CREATE TABLE IF NOT EXISTS blocks (user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
      " blocked_id INTEGER NOT NULL, PRIMARY KEY (user_id, blocked_id))",
      "CREATE TABLE IF NOT EXISTS friends (user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
      " friend_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE, PRIMARY KEY (user_id, friend_id))",
      "CREATE TABLE IF NOT EXISTS friend_requests (id INTEGER PRIMARY KEY,"
      " sender_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
      " receiver_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
      " is_seen INTEGER NOT NULL DEFAULT 0, UNIQUE (sender_id, receiver_id))",
      "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY,"
      " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE, type TEXT NOT NULL,"
      " message TEXT NOT NULL, data TEXT NOT NULL DEFAULT '', is_read INTEGER NOT NULL DEFAULT 0,"
      " delivered INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL)",
      "CREATE INDEX IF NOT EXISTS notifications_by_user ON notifications(user_id, delivered)",
      "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY,"
      " reporter_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
      " reported_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
      " reason INTEGER NOT NULL, room TEXT NOT NULL DEFAULT '', created_at TEXT NOT NULL)",
      "CREATE TABLE IF NOT EXISTS scores (user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
      " map TEXT NOT NULL, score REAL NOT NULL, motorcycle TEXT NOT NULL, user_type TEXT NOT NULL,"
      " PRIMARY KEY (user_id, map))",
      "CREATE INDEX IF NOT EXISTS scores_by_map ON scores(map, score)",
      "CREATE TABLE IF NOT EXISTS cloud_saves (user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE "
      "CASCADE,"
      " data BLOB NOT NULL, saved_at TEXT NOT NULL)",
  };
  // One transaction for the whole list, so a failing statement does not leave half a schema
  // behind.
  Transaction transaction(database);
  for (const char* table : kTables) transaction.Execute(table);
  transaction.Commit();
}

}  // namespace zav
