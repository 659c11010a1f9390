/*
 * Speaks the chat protocol over a single link and keeps the lines of each channel for the game to
 * read. Connect only starts the link; the rest happens in Service, which sends the hello once the
 * link is up and passes every decoded packet to Handle. The requests all go through Send, which
 * drops them until the service's welcome has set connected_, so callers wait for on_connected.
 * Handle updates channels_ first and raises the callback afterwards, so a handler finds the new
 * state in place.
 */
#include "platform/net/chat_client.h"

#include "platform/hosted/backend.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "services/chat/chat_protocol.h"
#include "services/wire/link.h"

namespace zav {

using namespace chat;
using wire::Packet;
using wire::Reader;
using wire::Value;

ChatClient::ChatClient(World& world) : world_(world) {}
ChatClient::~ChatClient() { Disconnect(); }

// The old link and its channels go first, even if the new address then turns out to be malformed.
// No callback reports that case; it is only logged.
void ChatClient::Connect(const std::string& user_name, const std::string& token) {
  Disconnect();
  std::string address = world_.Use<Settings>().Get("chat_service_address");
  if (address.empty()) address = world_.Use<Backend>().ChatServiceAddress();
  std::string host;
  int port = 0;
  if (!wire::SplitAddress(address, host, port))
    return LogWarning("The chat service's address is not host:port.");
  user_name_ = user_name;
  token_ = token;
  link_ = wire::Link::Client();
  peer_ = link_->Connect(host, port);
}

// Raises no callback; the paths that end the connection from outside raise on_disconnected
// themselves.
void ChatClient::Disconnect() {
  if (link_ && peer_) {
    link_->Disconnect(peer_);
    // Flushed here because the link is destroyed next and no later Service would do it.
    link_->Flush();
  }
  link_.reset();
  peer_ = 0;
  connected_ = false;
  channels_.clear();
  private_.clear();
}

void ChatClient::Send(const Packet& packet) {
  if (link_ && connected_) link_->Send(peer_, packet);
}

void ChatClient::Service() {
  if (!link_) return;
  for (wire::Link::Event& event : link_->Service(0)) {
    if (event.type == wire::Link::Event::kConnected) {
      // Goes straight to the link, since Send would drop the hello: connected_ is set only by the
      // welcome that answers it.
      link_->Send(
          peer_,
          {kHello, {wire::kProtocolVersion, world_.Use<Settings>().Get("chat_app_id"), user_name_, token_}});
    } else if (event.type == wire::Link::Event::kDisconnected) {
      // The link goes before the callback, so a handler may call Connect at once. The lines in
      // channels_ are kept here, and stay readable until the next Connect or Disconnect.
      link_.reset();
      connected_ = false;
      on_disconnected.Raise("the service is gone");
      return;
    } else if (const std::optional<Packet> packet = wire::Decode(event.bytes)) {
      Handle(*packet);
      // A refusal, or a handler that calls Disconnect, destroys the link, and neither the loop nor
      // the Flush below may use it then.
      if (!link_) return;
    }
  }
  link_->Flush();
}

void ChatClient::Handle(const Packet& packet) {
  Reader in(packet);
  switch (packet.kind) {
    case kWelcome: connected_ = true; return on_connected.Raise();
    case kRefused: {
      in.Int();
      const std::string why = in.Text();
      LogWarning("The chat service refused the connection: {}", why);
      Disconnect();
      return on_disconnected.Raise(why);
    }
    case kSubscribed: {
      const std::string channel = in.Text();
      std::vector<ChatLine>& lines = channels_[channel];
      lines.clear();
      // Also stops when the reader fails, so a count larger than the packet's contents does not
      // run on.
      for (int i = in.Count(kHistory); i > 0 && in.ok(); --i) {
        ChatLine line{.sender = in.Text()};
        line.text = in.Text();
        lines.push_back(std::move(line));
      }
      return on_subscribed.Raise({channel});
    }
    case kUnsubscribed: {
      const std::string channel = in.Text();
      channels_.erase(channel);
      return on_unsubscribed.Raise({channel});
    }
    case kMessage: {
      const std::string channel = in.Text();
      ChatLine line{.sender = in.Text()};
      line.text = in.Text();
      // A message that comes in after the channel was erased is dropped; the lookup with [] below
      // would otherwise bring the channel back.
      if (!in.ok() || !channels_.contains(channel)) return;
      std::vector<ChatLine>& lines = channels_[channel];
      lines.push_back(std::move(line));
      if (lines.size() > kHistory) lines.erase(lines.begin());
      return on_messages.Raise(channel);
    }
    case kPrivateMessage: {
      const std::string from = in.Text(), to = in.Text();
      const Value message = in.Any();
      if (!in.ok()) return;
      ChatLine line{.sender = from};
      if (const auto* text = std::get_if<std::string>(&message)) line.text = *text;
      if (const auto* block = std::get_if<wire::Block>(&message)) line.bytes = block->bytes.size();
      // Both directions end up under the partner's name. For the user "ann", a line from "bob" to
      // "ann" and one from "ann" to "bob" both go to "ann:bob".
      const std::string channel = user_name_ + ":" + (from == user_name_ ? to : from);
      private_[channel] = true;
      channels_[channel].push_back(line);
      return on_private.Raise(channel, line);
    }
    case kStatus: {
      const std::string user = in.Text();
      const int status = in.Int();
      const Value message = in.Any();
      const std::string* text = std::get_if<std::string>(&message);
      if (in.ok()) on_status.Raise(user, status, text ? *text : "");
      return;
    }
    default: LogWarning("Dropped a packet of kind {} from the chat service.", int{packet.kind});
  }
}

namespace {

// Puts the values of `first` before the count and the names: subscribing to "a" and "b" with a
// history of 10 gives 10, 2, "a", "b".
Packet Names(uint8_t kind, const std::vector<std::string>& names, std::vector<Value> first = {}) {
  Packet packet{kind, std::move(first)};
  packet.values.push_back(static_cast<int32_t>(names.size()));
  for (const std::string& name : names) packet.values.push_back(name);
  return packet;
}

}  // namespace

void ChatClient::Subscribe(const std::vector<std::string>& channels, int history) {
  Send(Names(kSubscribe, channels, {int32_t{history}}));
}
void ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
  Send(Names(kUnsubscribe, channels));
}
void ChatClient::Publish(const std::string& channel, const std::string& text) {
  Send({kPublish, {channel, text}});
}
void ChatClient::SendPrivate(const std::string& to, const std::string& text) { Send({kPrivate, {to, text}}); }
void ChatClient::SendPrivateBytes(const std::string& to, const std::string& bytes) {
  Send({kPrivate, {to, wire::Block{bytes}}});
}
void ChatClient::AddFriends(const std::vector<std::string>& names) { Send(Names(kAddFriends, names)); }
void ChatClient::SetStatus(int status, const std::string& message) {
  Send({kSetStatus, {int32_t{status}, message}});
}
// Empties the lines but keeps the entry, because Handle takes messages only for channels that are
// in the map.
void ChatClient::ClearChannel(const std::string& channel) {
  if (const auto found = channels_.find(channel); found != channels_.end()) found->second.clear();
}
void ChatClient::DropPrivate(const std::string& channel) {
  private_.erase(channel);
  channels_.erase(channel);
}

}  // namespace zav
