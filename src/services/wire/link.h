#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/wire/packet.h"

struct _ENetHost;
struct _ENetPeer;

namespace zav::wire {

// One end of the UDP link between the room or chat service and its clients. Calls go reliably and in
// order; ticks go unreliably, each dropped when a newer one has arrived. Used from one thread only.
class Link {
 public:
  using PeerId = uint32_t;  // 0 for none.
  struct Event {
    enum Type { kConnected, kReceived, kDisconnected } type;
    PeerId peer = 0;
    std::string bytes;
  };

  // A service, on `host` (loopback unless told otherwise) and `port` (0 for any free one). Throws if it
  // cannot listen.
  static std::unique_ptr<Link> Listen(const std::string& host, int port, int most_peers);
  // A client, which connects to one service.
  static std::unique_ptr<Link> Client();
  ~Link();

  int port() const { return port_; }
  // The peer that will be told of as connected, or 0 for an address that does not resolve.
  PeerId Connect(const std::string& host, int port);
  void Send(PeerId peer, const Packet& packet, bool reliable = true);
  // Bytes as they stand, reliably.
  void SendRaw(PeerId peer, const std::string& bytes, bool reliable = true);
  // Sends what is queued, then lets go of the peer.
  void Disconnect(PeerId peer);
  // Waits up to `milliseconds` for the first event, then takes all that are there.
  std::vector<Event> Service(int milliseconds);
  void Flush();
  // Milliseconds, as ENet measures it; 0 for none.
  uint32_t RoundTrip(PeerId peer) const;

 private:
  explicit Link(_ENetHost* host);

  _ENetHost* host_;
  int port_ = 0;
  PeerId last_id_ = 0;
  std::map<PeerId, _ENetPeer*> peers_;
};

// "host:port", as the address settings hold it. False for anything else.
bool SplitAddress(const std::string& address, std::string& host, int& port);

}  // namespace zav::wire
