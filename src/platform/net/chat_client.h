#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace zav {

namespace wire {
class Link;
struct Packet;
}  // namespace wire

struct ChatLine {
  std::string sender;
  std::string text;
  size_t bytes = 0;  // A private message of bytes holds no text.
};

// The client of the chat service at the setting chat_service_address, or the game's own. A component owns
// each one, and services it once a frame; its callbacks arrive during that call.
class ChatClient {
 public:
  explicit ChatClient(World& world);
  ~ChatClient();

  void Connect(const std::string& user_name, const std::string& token);
  void Disconnect();
  bool connected() const { return connected_; }
  const std::string& user_name() const { return user_name_; }
  void Service();

  void Subscribe(const std::vector<std::string>& channels, int history);
  void Unsubscribe(const std::vector<std::string>& channels);
  void Publish(const std::string& channel, const std::string& text);
  void SendPrivate(const std::string& to, const std::string& text);
  void SendPrivateBytes(const std::string& to, const std::string& bytes);
  void AddFriends(const std::vector<std::string>& names);
  void SetStatus(int status, const std::string& message);

  // Public channels, and private ones named "me:partner".
  const std::map<std::string, std::vector<ChatLine>>& channels() const { return channels_; }
  bool IsPrivate(const std::string& channel) const { return private_.contains(channel); }
  void ClearChannel(const std::string& channel);
  void DropPrivate(const std::string& channel);

  Event<> on_connected;
  Event<const std::string&> on_disconnected;  // Why.
  Event<const std::vector<std::string>&> on_subscribed, on_unsubscribed;
  Event<const std::string&> on_messages;                         // The channel.
  Event<const std::string&, const ChatLine&> on_private;         // The channel and the line.
  Event<const std::string&, int, const std::string&> on_status;  // User, status, message.

 private:
  void Handle(const wire::Packet& packet);
  void Send(const wire::Packet& packet);

  World& world_;
  std::unique_ptr<wire::Link> link_;
  uint32_t peer_ = 0;
  bool connected_ = false;
  std::string user_name_, token_;
  std::map<std::string, std::vector<ChatLine>> channels_;
  std::map<std::string, bool> private_;
};

}  // namespace zav
