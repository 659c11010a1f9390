#pragma once

#include <memory>
#include <string>

#include "services/wire/link_service.h"

namespace zav {

class AccountLookup;

// The room service: players in regions, the lobby of each region, rooms with their players, properties and
// networked objects, and the relay of remote calls and ticks between the players of a room. All of it is
// kept in memory; who a player is comes from the token, through the account lookup.
class RoomService : public wire::LinkService {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  // 0 for any that is free.
    std::string app_id;
  };

  // Throws if it cannot listen. The lookup must outlive the service.
  RoomService(const Options& options, AccountLookup& accounts);
  ~RoomService() override;

 private:
  struct State;
  class Rules;

  void OnPacket(PeerId peer, const wire::Packet& packet) override;
  void OnDisconnected(PeerId peer) override;

  std::unique_ptr<State> state_;
};

}  // namespace zav
