#pragma once

#include <cstdint>
#include <string_view>

namespace zav {

class Transaction;

// Leaves an account a notification for its next fetch.
void Notify(Transaction& database, int64_t user, std::string_view type, std::string_view message,
            std::string_view data, int64_t now);

}  // namespace zav
