#pragma once

#include <memory>
#include <string>

#include "services/wire/link_service.h"

namespace zav {

class AccountLookup;

// The chat service: channels with their last lines, private messages, chat friends and their status. It
// keeps all in memory and stamps every sender; who a user is comes from the token.
class ChatService : public wire::LinkService {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string app_id;
  };

  ChatService(const Options& options, AccountLookup& accounts);
  ~ChatService() override;

 private:
  struct State;
  class Rules;

  void OnPacket(PeerId peer, const wire::Packet& packet) override;
  void OnDisconnected(PeerId peer) override;

  std::unique_ptr<State> state_;
};

}  // namespace zav
