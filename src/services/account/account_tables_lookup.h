#pragma once

#include <functional>

#include "services/account_lookup.h"

namespace zav {

class Database;

// The accounts of the web service, as the room and chat services see them. Tables are made if missing.
class AccountTablesLookup : public AccountLookup {
 public:
  // The clock gives seconds since 1970, UTC: a timed ban that has run out reads as "Good".
  AccountTablesLookup(Database& database, std::function<int64_t()> clock);

  std::optional<Identity> FromToken(std::string_view token) override;
  bool AreFriends(int64_t a, int64_t b) override;
  std::vector<int64_t> Friends(int64_t user_id) override;

 private:
  Database& database_;
  std::function<int64_t()> clock_;
};

}  // namespace zav
