#pragma once

#include <cstdint>
#include <string>

namespace zav {

class Transaction;

// Leaves a notification for an account; the game fetches it once.
void AddNotification(Transaction& transaction, int64_t user, const std::string& type,
                     const std::string& message, const std::string& data, int64_t now);

}  // namespace zav
