#pragma once

#include <memory>
#include <string>

namespace zav {

class AccountLookup;
class ChatService;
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

  // Without accounts to look tokens up in, every connection is refused. Throws if a port is taken.
  RealtimeServices(const Options& options, AccountLookup* accounts);
  ~RealtimeServices();

  // "host:port".
  std::string room_address() const;
  std::string chat_address() const;

 private:
  std::unique_ptr<AccountLookup> no_accounts_;
  std::unique_ptr<RoomService> rooms_;
  std::unique_ptr<ChatService> chat_;
};

}  // namespace zav
