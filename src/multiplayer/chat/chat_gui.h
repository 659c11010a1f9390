#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class ChatClient;
class Template;
class Text;
class TextField;
class Toggle;

// The room's text chat: its channel is the room's name, its user name the account's nickname. Every line
// sent passes the word filter and a spam limit; lines from blocked players are never shown; the newest line
// of the open channel pops up as a bubble with its sender's avatar.
class ChatGui : public Component {
 public:
  static inline std::string ChatChannelRoom;
  static constexpr int MaxMessages = 5;
  static constexpr float SpamWindow = 5, Timeout = 10;  // Seconds of game time.
  static const char* const HelpText;
  static constexpr int TestLength = 2048;
  static constexpr int kMostBubbles = 4;

  List<std::string> ChannelsToJoinOnConnect;
  List<std::string> FriendsList;
  int HistoryLengthToFetch = 20;
  std::string UserName;
  std::string selectedChannelName;
  bool connected = false;
  bool ShowState = true;

  Ref<Object> missingAppIdErrorPanel, ConnectingLabel, ChatPanel, UserIdFormPanel;
  Ref<TextField> InputFieldChat;
  Ref<Text> CurrentChannelText;
  Asset<Template> ChannelToggleToInstantiate;
  Ref<Object> ChannelToggleParent;
  Ref<Text> StateText, UserIdText;
  Ref<Object> MiniChat_Panel;
  Asset<Template> MiniChat_BUBBLE;  // Second child a text, third the avatar holder with a button.
  Ref<Object> ChatWindow;

  void InitChatConnection();
  void Connect();
  void DisconectFromChat();  // Sic.
  void OnClickSend();
  void OnEnterSend();
  void ShowChannel(const std::string& channelName);
  void TrySendMessage(const std::string& text);
  void SendChatMessage(const std::string& text);
  const ChatClient* client() const { return chat_.get(); }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void TakeOverSurvivor();
  void KeepAcrossLoads();
  void ListenToClient();
  void StopListening();
  void OnConnected();
  void OnSubscribed(const std::vector<std::string>& channels);
  void AddTab(const std::string& channel);
  void RunCommand(const std::string& text);
  Object& NewBubble();
  void Bubble(const std::string& sender, const std::string& message);
  void WarnSpam();
  bool Blocked(const std::string& sender);
  std::string Filtered(const std::string& text);

  std::unique_ptr<ChatClient> chat_;
  bool kept_ = false;  // Outlives the loads of the ride, until the garage.
  std::map<std::string, Ref<Object>> channelToggles;
  std::deque<float> messageTimestamps;
  float spamBlockUntil = 0;
  std::vector<std::string> help_lines_;  // Appended to the view; they are no channel's lines.
};

// The name-pick start of a chat panel: the jersey name, in capitals, for a child or a chat-banned player
// nothing.
class ChatStart : public Component {
 public:
  void EnterChat();
};

}  // namespace zav
