/*
 * Carries packets over ENet and turns its events into a list for the caller. Peers are known
 * outside by ids counted up from 1; peers_ leads from id to ENet peer and the peer's data field
 * leads back, so the two must change together. Connect enters an outgoing peer at once, Service an
 * incoming one when its connection is made, and Service removes either on disconnect. Sending only
 * queues: the bytes leave with the next Service or Flush.
 */
#include "services/wire/link.h"

#include <enet/enet.h>

#include <charconv>
#include <mutex>
#include <stdexcept>

namespace zav::wire {
namespace {

// ENet keeps order within each channel, so a reliable call being sent again on channel 0 does not
// hold up ticks on channel 1.
constexpr int kChannels = 2;  // Calls, ticks.

void StartEnet() {
  static std::once_flag started;
  // If the start throws, call_once leaves the flag unset and the next caller tries again.
  std::call_once(started, [] {
    if (enet_initialize() != 0) throw std::runtime_error("ENet cannot start");
  });
}

}  // namespace

// Owns the host from here on. Client passes the result of enet_host_create unchecked and relies on
// this test for null.
Link::Link(_ENetHost* host) : host_(host) {
  if (!host_) throw std::runtime_error("cannot open a UDP socket");
  port_ = host_->address.port;
}

Link::~Link() {
  // Sends the notice at once; a queued one would be lost with the host destroyed next.
  for (const auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, 0);
  enet_host_destroy(host_);
}

std::unique_ptr<Link> Link::Listen(const std::string& host, int port, int most_peers) {
  StartEnet();
  ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
  if (enet_address_set_host_ip(&address, host.c_str()) != 0)
    throw std::runtime_error("not an address: " + host);
  ENetHost* enet = enet_host_create(&address, most_peers, kChannels, 0, 0);
  if (!enet) throw std::runtime_error("cannot listen on " + host + ", port " + std::to_string(port));
  std::unique_ptr<Link> link(new Link(enet));
  if (port == 0) {  // ENet keeps the port asked for; the socket knows the one it was given.
    ENetAddress bound{};
    enet_socket_get_address(enet->socket, &bound);
    link->port_ = bound.port;
  }
  return link;
}

std::unique_ptr<Link> Link::Client() {
  StartEnet();
  return std::unique_ptr<Link>(new Link(enet_host_create(nullptr, 1, kChannels, 0, 0)));
}

Link::PeerId Link::Connect(const std::string& host, int port) {
  ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
  if (enet_address_set_host_ip(&address, host.c_str()) != 0) return 0;
  // Null when no peer slot is free; a Client has a single one.
  ENetPeer* peer = enet_host_connect(host_, &address, kChannels, 0);
  if (!peer) return 0;
  const PeerId id = ++last_id_;
  peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
  peers_[id] = peer;
  return id;
}

void Link::Send(PeerId id, const Packet& packet, bool reliable) { SendRaw(id, Encode(packet), reliable); }

void Link::SendRaw(PeerId id, const std::string& bytes, bool reliable) {
  const auto found = peers_.find(id);
  if (found == peers_.end()) return;
  ENetPacket* enet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns the packet only once it is accepted. A peer that is not connected, or is being let
  // go, refuses it, and it must be freed here.
  if (enet_peer_send(found->second, reliable ? 0 : 1, enet) != 0) enet_packet_destroy(enet);
}

void Link::Disconnect(PeerId id) {
  const auto found = peers_.find(id);
  if (found == peers_.end()) return;
  // The peer stays in peers_ until its disconnect event arrives in Service.
  enet_peer_disconnect_later(found->second, 0);
}

std::vector<Link::Event> Link::Service(int milliseconds) {
  std::vector<Event> events;
  ENetEvent enet;
  // Only the first call waits; the rest take what is already there. An error ends the loop and
  // keeps the events gathered so far.
  for (int result = enet_host_service(host_, &enet, milliseconds); result > 0;
       result = enet_host_check_events(host_, &enet)) {
    PeerId id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(enet.peer->data));
    switch (enet.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (id == 0) {  // A client that came to this service.
          id = ++last_id_;
          enet.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
          peers_[id] = enet.peer;
        }
        events.push_back({Event::kConnected, id, {}});
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        events.push_back(
            {Event::kReceived, id,
             std::string(reinterpret_cast<const char*>(enet.packet->data), enet.packet->dataLength)});
        enet_packet_destroy(enet.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (id != 0) {
          peers_.erase(id);
          events.push_back({Event::kDisconnected, id, {}});
        }
        // ENet reuses the slot, and a stale id here would pass the next client off as the old one.
        enet.peer->data = nullptr;
        break;
      default: break;
    }
  }
  return events;
}

void Link::Flush() { enet_host_flush(host_); }

uint32_t Link::RoundTrip(PeerId id) const {
  const auto found = peers_.find(id);
  return found == peers_.end() ? 0 : found->second->roundTripTime;
}

bool SplitAddress(const std::string& address, std::string& host, int& port) {
  const size_t colon = address.rfind(':');
  if (colon == address.npos || colon == 0) return false;
  const char* end = address.data() + address.size();
  const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, port);
  host = address.substr(0, colon);
  return error == std::errc{} && stop == end && port > 0 && port < 65536;
}

}  // namespace zav::wire
