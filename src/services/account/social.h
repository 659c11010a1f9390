#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

class Transaction;

// What the operator does to the social side of accounts, with a short line saying what came of it.
struct OperatorAnswer {
  bool done = false;
  std::string line;
};
OperatorAnswer GrantReward(Transaction& database, std::string_view nickname, int64_t amount, int64_t now);
OperatorAnswer SendMessage(Transaction& database, std::string_view nickname, std::string_view text,
                           int64_t now);
// One line per report, oldest first.
std::vector<std::string> ListReports(Transaction& database);

// Leaves an account a notification for its next fetch.
void Notify(Transaction& database, int64_t user, std::string_view type, std::string_view message,
            std::string_view data, int64_t now);

}  // namespace zav
