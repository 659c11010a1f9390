#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace zav {

class Transaction;

// The account as the game reads it: its record, standing, ban, friends and blocked list. Lifts a timed
// ban that has run out first.
nlohmann::json UserData(Transaction& database, int64_t user, int64_t now);
// A timed ban that has run out leaves the standing "Good".
void EndPassedBan(Transaction& database, int64_t user, int64_t now);
// A token for the account, valid for 30 days.
std::string IssueToken(Transaction& database, int64_t user, int64_t now);

// The friends of an account, as the game reads them.
nlohmann::json FriendList(Transaction& database, int64_t user);

}  // namespace zav
