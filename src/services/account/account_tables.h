#pragma once

namespace zav {

class Database;

// Creates what is missing of the web service's tables: accounts and their tokens, signing keys, friends,
// requests, blocks, notifications, reports, scores and cloud copies.
void CreateAccountTables(Database& database);

}  // namespace zav
