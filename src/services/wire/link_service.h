#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "services/wire/link.h"

namespace zav::wire {

// A service on a Link, on a thread of its own. It keeps unruly clients out of its handlers: a packet that
// does not decode, or one too many in a second, is dropped and logged, and a client that goes on is cut off.
class LinkService {
 public:
  static constexpr int kMostStrikes = 20;
  static constexpr int kMostPacketsASecond = 400;

  LinkService(const std::string& name, const std::string& host, int port, int most_clients);
  virtual ~LinkService();

  int port() const { return link_->port(); }
  std::string address() const { return host_ + ":" + std::to_string(port()); }

 protected:
  using PeerId = Link::PeerId;

  // Starts the thread; the derived service calls it last in its constructor.
  void Start();
  // And the derived service first in its destructor.
  void Stop();

  virtual void OnConnected(PeerId) {}
  virtual void OnPacket(PeerId peer, const Packet& packet) = 0;
  virtual void OnDisconnected(PeerId peer) = 0;

  void Send(PeerId peer, const Packet& packet, bool reliable = true) { link_->Send(peer, packet, reliable); }
  // Logs once a second at most for each client, and cuts it off after kMostStrikes.
  void Strike(PeerId peer, const std::string& why);
  void CutOff(PeerId peer);

 private:
  void Run();
  bool WithinRate(PeerId peer);

  struct Conduct {
    int strikes = 0;
    int packets_this_second = 0;
    int64_t second = 0;
    bool cut_off = false;
  };

  std::string name_;
  std::string host_;
  std::unique_ptr<Link> link_;
  std::map<PeerId, Conduct> conduct_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace zav::wire
