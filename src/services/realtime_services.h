#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zav {

class AccountLookup;
class ChatService;
class Database;
class RoomService;

// The room service and the chat service, each on a port and a thread of its own.
class RealtimeServices {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int room_port = 0;  // 0 for any that is free.
    int chat_port = 0;
    std::string room_app_id;
    std::string chat_app_id;
  };

  // They know players by the tokens of the web service's accounts in that database. Without one, every
  // connection is refused. The clock gives seconds since 1970, UTC. Throws if a port is taken.
  RealtimeServices(const Options& options, Database* accounts, std::function<int64_t()> clock);
  ~RealtimeServices();

  // "host:port".
  std::string room_address() const;
  std::string chat_address() const;

 private:
  std::unique_ptr<AccountLookup> accounts_;
  std::unique_ptr<RoomService> rooms_;
  std::unique_ptr<ChatService> chat_;
};

}  // namespace zav
