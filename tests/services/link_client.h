/*
 * Gives the service tests an account lookup answered from memory and a client that sends and
 * receives single packets. The client has no thread of its own: its link is serviced only inside
 * Until, so packets arrive and the connection state changes only while the constructor, Next or
 * disconnected is waiting.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>

#include "services/account_lookup.h"
#include "services/wire/link.h"

namespace zav {

// Accounts by token, for the services under test.
class FakeAccounts : public AccountLookup {
 public:
  // The transparent comparator lets FromToken search with a string_view without building a string.
  std::map<std::string, Identity, std::less<>> tokens;
  std::set<std::pair<int64_t, int64_t>> friends;

  std::optional<Identity> FromToken(std::string_view token) override {
    const auto found = tokens.find(token);
    return found == tokens.end() ? std::nullopt : std::optional(found->second);
  }
  bool AreFriends(int64_t a, int64_t b) override {
    // A pair is stored once and read both ways: with {7, 8} inserted, AreFriends(8, 7) is true as
    // well.
    return friends.contains({a, b}) || friends.contains({b, a});
  }
  std::vector<int64_t> Friends(int64_t) override { return {}; }
};

// A raw client of a service, that says exactly what a test tells it.
class LinkClient {
 public:
  explicit LinkClient(int port) : link_(wire::Link::Client()), peer_(link_->Connect("127.0.0.1", port)) {
    EXPECT_TRUE(Until([&] { return connected_; })) << "no connection";
  }

  void Send(uint8_t kind, std::vector<wire::Value> values, bool reliable = true) {
    link_->Send(peer_, {kind, std::move(values)}, reliable);
    link_->Flush();
  }
  void SendBytes(const std::string& bytes) {
    // Bypasses the encoder, as a hostile client would.
    link_->SendRaw(peer_, bytes);
    link_->Flush();
  }
  // The next packet of that kind, skipping others; nothing within the time.
  std::optional<wire::Packet> Next(uint8_t kind, double seconds = 2) {
    std::optional<wire::Packet> found;
    Until(
        [&] {
          for (auto it = received_.begin(); it != received_.end(); ++it) {
            if (it->kind != kind) continue;
            found = *it;
            // Drops the match and everything before it, so a test must ask for packets in the
            // order they arrive. A miss erases nothing, and later calls still see what was
            // gathered.
            received_.erase(received_.begin(), it + 1);
            return true;
          }
          return false;
        },
        seconds);
    return found;
  }
  bool disconnected() {
    Until([&] { return !connected_; }, 0.5);
    return !connected_;
  }

 private:
  template <class F>
  bool Until(F holds, double seconds = 2) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so a packet brought by the last Service call
    // still counts.
    while (!holds()) {
      if (std::chrono::steady_clock::now() > end) return false;
      for (wire::Link::Event& event : link_->Service(5)) {
        if (event.type == wire::Link::Event::kConnected) connected_ = true;
        if (event.type == wire::Link::Event::kDisconnected) connected_ = false;
        // Bytes that do not decode are dropped silently and look to a test like no packet at all.
        if (event.type == wire::Link::Event::kReceived)
          if (auto packet = wire::Decode(event.bytes)) received_.push_back(std::move(*packet));
      }
    }
    return true;
  }

  // Must stay declared before peer_, because members are initialised in this order and peer_ is
  // obtained by connecting through link_.
  std::unique_ptr<wire::Link> link_;
  wire::Link::PeerId peer_;
  bool connected_ = false;
  std::vector<wire::Packet> received_;
};

}  // namespace zav
