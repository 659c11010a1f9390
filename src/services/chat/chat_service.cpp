/*
 * Runs the chat: clients say hello with an account token, then subscribe to channels, publish
 * lines, send private messages and follow the status of friends. OnPacket and OnDisconnected each
 * make a short-lived Rules object that works on the shared State, where everything lasting is
 * kept. A client must be welcomed before any other packet is accepted. Packets that do not read or
 * are not allowed earn a strike, while a refused hello is answered with a reason and cut off. All
 * of the state is in memory, so channel history and name ownership end with the service.
 */
#include "services/chat/chat_service.h"

#include <deque>
#include <map>
#include <set>

#include "platform/log/log.h"
#include "services/account_lookup.h"
#include "services/chat/chat_protocol.h"

namespace zav {

using namespace chat;
using wire::Packet;
using wire::Reader;
using wire::Value;

struct ChatService::State {
  // One connection, not one account: the same account may be connected more than once under the
  // same name. Until welcomed, name, channels and friends are empty, so the loops that send to
  // others pass it by.
  struct User {
    bool welcomed = false;
    std::string name;
    int64_t account = 0;
    std::set<std::string> channels;
    std::set<std::string> friends;
    int32_t status = 0;
    Value status_message;
  };
  struct Line {
    std::string sender, text;
  };

  Options options;
  AccountLookup& accounts;
  std::map<PeerId, User> users;
  std::map<std::string, int64_t> name_owners;  // Who took a name first keeps it.
  // The last lines of each channel. An entry stays when its last member leaves, so the next
  // subscriber still gets the history.
  std::map<std::string, std::deque<Line>> channels;
};

ChatService::ChatService(const Options& options, AccountLookup& accounts)
    : LinkService("chat service", options.host, options.port, 4000),
      state_(new State{.options = options, .accounts = accounts}) {
  // Comes after state_ is made, since the packet handlers use it.
  Start();
}

// Stops the service while state_ still exists, as the handlers need it until then.
ChatService::~ChatService() { Stop(); }

class ChatService::Rules {
 public:
  using User = State::User;

  explicit Rules(ChatService& service) : service_(service), state_(*service.state_) {}

  void Handle(PeerId peer, const Packet& packet) {
    // Adds a blank user for a peer seen for the first time; its welcomed flag is false, so only a
    // hello gets through.
    User& user = state_.users[peer];
    Reader in(packet);
    if (!user.welcomed)
      return packet.kind == kHello ? Hello(peer, user, in) : Drop(peer, "a packet before hello");
    switch (packet.kind) {
      case kSubscribe: return Subscribe(peer, user, in);
      case kUnsubscribe: return Unsubscribe(peer, user, in);
      case kPublish: return Publish(peer, user, in);
      case kPrivate: return Private(peer, user, in);
      case kAddFriends: return Friends(peer, user, in, true);
      case kRemoveFriends: return Friends(peer, user, in, false);
      case kSetStatus: return SetStatus(peer, user, in);
      default: return Drop(peer, "an unknown kind of packet");
    }
  }

  // Someone who was never welcomed has no name that others could follow, so nobody is told.
  void Gone(PeerId peer) {
    const auto found = state_.users.find(peer);
    if (found == state_.users.end()) return;
    if (found->second.welcomed) TellStatus(found->second.name, 0, wire::None{});
    // The erase comes last because TellStatus is given a reference to the name inside this entry.
    state_.users.erase(found);
  }

 private:
  // Version, app id, user name, token.
  void Hello(PeerId peer, User& user, Reader& in) {
    const int32_t version = in.Int();
    const std::string app = in.Text(), name = in.Text(), token = in.Text();
    // All fields are read first and ok() is asked once, so a short packet is caught here whichever
    // field is missing.
    if (!in.ok() || name.empty() || name.size() > kLongestName)
      return Drop(peer, "a hello that does not read");
    if (version != wire::kProtocolVersion)
      return Refuse(peer, kWrongVersion, "This game is too old or too new.");
    if (app != state_.options.app_id) return Refuse(peer, kUnknownApp, "Unknown application.");
    const std::optional<AccountLookup::Identity> who = state_.accounts.FromToken(token);
    if (!who) return Refuse(peer, kBadToken, "Please sign in again.");
    if (who->standing == "banned_chat" || who->standing == "banned_full")
      return Refuse(peer, kBanned, "You are banned from the chat.");
    // try_emplace claims a free name and leaves a taken one as it is, so the owner found is either
    // this account or an earlier one. Disconnecting does not free the name, and the same account
    // may come back to it.
    const auto [owner, first] = state_.name_owners.try_emplace(name, who->user_id);
    if (owner->second != who->user_id) return Refuse(peer, kNameTaken, "Another player uses that name.");
    user = {.welcomed = true, .name = name, .account = who->user_id};
    Reply(peer, {kWelcome, {name}});
  }

  // The reason is sent before the cut, so that the client can show it.
  void Refuse(PeerId peer, Refusal why, const std::string& text) {
    LogInfo("chat service: refused client {}: {}", peer, text);
    Reply(peer, {kRefused, {static_cast<int32_t>(why), text}});
    service_.CutOff(peer);
  }

  // Reads a counted list. An empty or overlong name spoils the reader, which ends the loop and
  // makes ok() false, so callers must check ok() before they use the names.
  std::vector<std::string> Names(Reader& in, int most, size_t longest) {
    std::vector<std::string> names;
    for (int i = in.Count(most); i > 0 && in.ok(); --i) {
      names.push_back(in.Text());
      if (names.back().empty() || names.back().size() > longest) in.Spoil();
    }
    return names;
  }

  // The number of past lines wanted, then the channels.
  void Subscribe(PeerId peer, User& user, Reader& in) {
    // Wanting 250 lines gives 100, and a negative number gives none.
    const int history = std::clamp(in.Int(), 0, kHistory);
    const std::vector<std::string> channels = Names(in, kMostChannels, kLongestName);
    if (!in.ok()) return Drop(peer, "a subscription that does not read");
    for (const std::string& channel : channels) {
      // At the limit of 32 a channel the user is already in may still be asked for again, to get
      // its history; the first new one ends the list, without a reply for it or those after it.
      if (user.channels.size() >= kMostChannels && !user.channels.contains(channel)) break;
      user.channels.insert(channel);
      const std::deque<State::Line>& lines = state_.channels[channel];
      // With 100 lines kept and 30 wanted, from is 70 and the last 30 are sent. With 10 kept, 10 -
      // 30 is below zero, so from is 0 and all 10 go out.
      const int from = std::max(0, static_cast<int>(lines.size()) - history);
      Packet packet{kSubscribed, {channel, static_cast<int32_t>(lines.size() - from)}};
      for (size_t i = from; i < lines.size(); ++i)
        packet.values.insert(packet.values.end(), {lines[i].sender, lines[i].text});
      Reply(peer, packet);
    }
  }

  void Unsubscribe(PeerId peer, User& user, Reader& in) {
    const std::vector<std::string> channels = Names(in, kMostChannels, kLongestName);
    if (!in.ok()) return Drop(peer, "an unsubscription that does not read");
    // Only channels that the user really was in are confirmed.
    for (const std::string& channel : channels)
      if (user.channels.erase(channel)) Reply(peer, {kUnsubscribed, {channel}});
  }

  // Into a channel that the sender is in, to all who are in it, the sender too.
  void Publish(PeerId peer, User& user, Reader& in) {
    const std::string channel = in.Text(), text = in.Text();
    if (!in.ok() || text.size() > kLongestLine || !user.channels.contains(channel))
      return Drop(peer, "a line that it may not publish");
    std::deque<State::Line>& lines = state_.channels[channel];
    lines.push_back({user.name, text});
    // The 101st line pushes out the oldest.
    if (lines.size() > kHistory) lines.pop_front();
    const Packet packet{kMessage, {channel, user.name, text}};
    for (const auto& [other, them] : state_.users)
      if (them.channels.contains(channel)) Reply(other, packet);
  }

  // To a user by name, text or bytes; both ends are told.
  void Private(PeerId peer, User& user, Reader& in) {
    const std::string to = in.Text();
    const Value message = in.Any();
    const bool plain =
        std::holds_alternative<std::string>(message) || std::holds_alternative<wire::Block>(message);
    if (!in.ok() || !plain || to.empty()) return Drop(peer, "a private message that does not read");
    const Packet packet{kPrivateMessage, {user.name, to, message}};
    // The sender gets this copy whether or not anyone has the name, so it does not prove delivery.
    // The loop skips the sending connection, or a message to oneself would arrive twice.
    Reply(peer, packet);
    for (const auto& [other, them] : state_.users)
      if (other != peer && them.welcomed && them.name == to) Reply(other, packet);
  }

  // Adding a friend answers at once with the status of each connection under that name; one who is
  // offline gives no reply. Removing is silent.
  void Friends(PeerId peer, User& user, Reader& in, bool add) {
    const std::vector<std::string> names = Names(in, kMostFriends, kLongestName);
    if (!in.ok()) return Drop(peer, "a friend list that does not read");
    for (const std::string& name : names) {
      if (!add) {
        user.friends.erase(name);
        continue;
      }
      // Stops the whole list once 256 friends are held, even if later names are among them
      // already.
      if (user.friends.size() >= kMostFriends) break;
      user.friends.insert(name);
      for (const auto& [other, them] : state_.users)
        if (them.welcomed && them.name == name)
          Reply(peer, {kStatus, {name, them.status, them.status_message}});
    }
  }

  // A status from 0 to 6, with a message or none; told to those who added the user.
  void SetStatus(PeerId peer, User& user, Reader& in) {
    const int32_t status = in.Int();
    Value message = in.Any();
    if (!in.ok() || status < 0 || status > kMostStatus) return Drop(peer, "a status that does not read");
    user.status = status;
    user.status_message = message;
    TellStatus(user.name, status, message);
  }

  // Goes to those who have the name in their friend set, whether or not that user added them too.
  // These sets are sent by the chat clients and are apart from the friends in the account
  // database.
  void TellStatus(const std::string& name, int32_t status, const Value& message) {
    for (const auto& [other, them] : state_.users)
      if (them.friends.contains(name)) Reply(other, {kStatus, {name, status, message}});
  }

  void Reply(PeerId peer, const Packet& packet) { service_.Send(peer, packet); }
  void Drop(PeerId peer, const std::string& why) { service_.Strike(peer, why); }

  ChatService& service_;
  State& state_;
};

// Rules holds nothing but references, so making one for each packet costs little and loses no
// state.
void ChatService::OnPacket(PeerId peer, const Packet& packet) { Rules(*this).Handle(peer, packet); }

void ChatService::OnDisconnected(PeerId peer) { Rules(*this).Gone(peer); }

}  // namespace zav
