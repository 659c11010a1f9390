/*
 * Runs a Link on its own thread and hands its events to the derived class, after filtering what
 * each client sends. The loop calls virtual methods, so it may run only while the derived object
 * is whole, between Start and Stop. The link and conduct_ have no lock and belong to that thread
 * once it runs.
 */
#include "services/wire/link_service.h"

#include <chrono>

#include "platform/log/log.h"

namespace zav::wire {
namespace {

// A steady clock, so that setting the system's time does not disturb the count.
int64_t Second() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

LinkService::LinkService(const std::string& name, const std::string& host, int port, int most_clients)
    : name_(name), host_(host), link_(Link::Listen(host, port, most_clients)) {}

LinkService::~LinkService() { Stop(); }

void LinkService::Start() {
  thread_ = std::thread([this] { Run(); });
}

// The loop sees the flag after at most one round, whose wait is 10 ms. A second call finds nothing
// to join and does no harm.
void LinkService::Stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
}

void LinkService::Run() {
  while (!stopping_) {
    for (const Link::Event& event : link_->Service(10)) {
      switch (event.type) {
        case Link::Event::kConnected:
          conduct_[event.peer] = {};
          OnConnected(event.peer);
          break;
        case Link::Event::kDisconnected:
          OnDisconnected(event.peer);
          // Erased after the handler, since a Strike from there would create the entry anew.
          conduct_.erase(event.peer);
          break;
        case Link::Event::kReceived:
          // Packets can still arrive from a client that was cut off, until its disconnect is
          // through.
          if (conduct_[event.peer].cut_off || !WithinRate(event.peer)) break;
          if (const std::optional<Packet> packet = Decode(event.bytes)) {
            OnPacket(event.peer, *packet);
          } else {
            Strike(event.peer, "a packet that does not decode");
          }
          break;
      }
    }
    link_->Flush();
  }
}

bool LinkService::WithinRate(PeerId peer) {
  Conduct& conduct = conduct_[peer];
  if (const int64_t now = Second(); now != conduct.second) {
    conduct.second = now;
    conduct.packets_this_second = 0;
  }
  // The 400th packet passes and the 401st is a strike, as is each after it, so 420 in one second
  // cut off a client that had none before.
  if (++conduct.packets_this_second <= kMostPacketsASecond) return true;
  Strike(peer, "a flood of packets");
  return false;
}

void LinkService::Strike(PeerId peer, const std::string& why) {
  Conduct& conduct = conduct_[peer];
  if (conduct.cut_off) return;
  if (conduct.strikes++ == 0) {  // Then only when it is cut off.
    LogWarning("{}: dropped {} from client {}", name_, why, peer);
  }
  if (conduct.strikes >= kMostStrikes) {
    LogWarning("{}: cut off client {}, which goes on sending what it must not", name_, peer);
    CutOff(peer);
  }
}

void LinkService::CutOff(PeerId peer) {
  conduct_[peer].cut_off = true;
  link_->Disconnect(peer);
}

}  // namespace zav::wire
