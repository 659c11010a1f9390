#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zav {

// What the room and chat services may know of the accounts of the web service: who a live token belongs to,
// and who that player's friends are. The web service's store provides it; the room services take one.
class AccountLookup {
 public:
  struct Identity {
    int64_t user_id = 0;
    std::string nickname;
    std::string standing;  // "Good", "Warned", "banned_chat", "banned_online" or "banned_full".
    std::string ban_type;
  };

  virtual ~AccountLookup() = default;
  // Nothing for a token that is unknown, revoked or expired.
  virtual std::optional<Identity> FromToken(std::string_view token) = 0;
  virtual bool AreFriends(int64_t a, int64_t b) = 0;
  virtual std::vector<int64_t> Friends(int64_t user_id) = 0;
};

}  // namespace zav
