#include "services/realtime_services.h"

#include <ctime>

#include "platform/log/log.h"
#include "services/account/account_tables_lookup.h"
#include "services/chat/chat_service.h"
#include "services/rooms/room_service.h"

namespace zav {
namespace {

// Finds no identity for any token, so the room service answers each readable hello that gets as
// far as the token with kBadToken.
class NoAccounts : public AccountLookup {
 public:
  std::optional<Identity> FromToken(std::string_view) override { return std::nullopt; }
  bool AreFriends(int64_t, int64_t) override { return false; }
  std::vector<int64_t> Friends(int64_t) override { return {}; }
};

}  // namespace

RealtimeServices::RealtimeServices(const Options& options, Database* accounts,
                                   std::function<int64_t()> clock) {
  if (accounts) {
    // An empty clock means the system's time.
    if (!clock) clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
    accounts_ = std::make_unique<AccountTablesLookup>(*accounts, std::move(clock));
  } else {
    LogWarning("The room and chat services have no accounts to ask, and refuse everyone.");
    accounts_ = std::make_unique<NoAccounts>();
  }
  // The lookup must exist before both services and outlive them; members are destroyed in reverse
  // order, so `accounts_` goes last.
  rooms_ = std::make_unique<RoomService>(
      RoomService::Options{.host = options.host, .port = options.room_port, .app_id = options.room_app_id},
      *accounts_);
  chat_ = std::make_unique<ChatService>(
      ChatService::Options{.host = options.host, .port = options.chat_port, .app_id = options.chat_app_id},
      *accounts_);
}

// Defined here because unique_ptr needs the complete service types to delete them.
RealtimeServices::~RealtimeServices() = default;

std::string RealtimeServices::room_address() const { return rooms_->address(); }
std::string RealtimeServices::chat_address() const { return chat_->address(); }

}  // namespace zav
