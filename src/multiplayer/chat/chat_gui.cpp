/*
 * Runs the room's chat window: it owns the ChatClient, turns its events into tabs, text and
 * bubbles, and sends what the player types. InitChatConnection opens the client, OnFrame services
 * it, and OnSubscribed adds the tabs and shows a channel. Outgoing text passes the spam limit in
 * TrySendMessage, then the word filter, and then goes to RunCommand or to the selected channel.
 * The object outlives its ride once connected, and the next ride's ChatGui takes the client over
 * from it through TakeOverSurvivor.
 */
#include "multiplayer/chat/chat_gui.h"

#include <fmt/ranges.h>
#include "account/kestrin_api_user.h"
#include "account/service/web_client.h"
#include "account/social/avatars.h"
#include "multiplayer/chat/word_filter.h"
#include "multiplayer/rooms/base_race_mp.h"

#include "platform/assets/text.h"
#include "platform/input/input.h"
#include "platform/net/chat_client.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/text_field.h"
#include "platform/ui/widgets/toggle.h"

namespace zav {

// RunCommand holds the matching words; a command added there has to be listed here by hand.
const char* const ChatGui::HelpText =
    "Commands: \\help, \\state INDEX [WORD], \\subscribe or \\s CHANNELS, \\unsubscribe or \\u CHANNELS, "
    "\\clear, \\msg USER TEXT, \\join or \\j CHANNEL.\n"
    "States: 0 offline, 1 invisible, 2 online, 3 away, 4 do not disturb, 5 looking for group, 6 playing.";

ZAV_COMPONENT(ChatGui) {
  ZAV_FIELDS(ChannelsToJoinOnConnect, FriendsList, HistoryLengthToFetch, UserName, selectedChannelName,
             connected, ShowState, missingAppIdErrorPanel, ConnectingLabel, ChatPanel, UserIdFormPanel,
             InputFieldChat, CurrentChannelText, ChannelToggleToInstantiate, ChannelToggleParent, StateText,
             UserIdText, MiniChat_Panel, MiniChat_BUBBLE, ChatWindow);
  ZAV_ACTIONS(InitChatConnection, Connect, DisconectFromChat, OnClickSend, OnEnterSend, ShowChannel);
}

void ChatGui::OnFirstFrame() { TakeOverSurvivor(); }

// A ride that begins again in its room brings a chat of its own; it takes on the client and the lines of the
// one that outlived the last ride, rather than opening a second.
void ChatGui::TakeOverSurvivor() {
  // A chat that is already kept is itself the survivor and has nobody to take over from.
  if (kept_) return;
  for (const Ref<ChatGui>& other : world().FindAll<ChatGui>()) {
    if (other.get() == this || !other->kept_ || !other->chat_) continue;
    // This has to come before the move, since StopListening works through the other's chat_.
    other->StopListening();
    chat_ = std::move(other->chat_);
    UserName = other->UserName;
    selectedChannelName = other->selectedChannelName;
    ChannelsToJoinOnConnect = other->ChannelsToJoinOnConnect;
    connected = other->connected;
    // The send times and the end of a block move along, so a new ride does not start the spam
    // limit afresh.
    messageTimestamps = other->messageTimestamps;
    spamBlockUntil = other->spamBlockUntil;
    // By now its chat_ is empty, so its OnDestroy does not disconnect the client that was just
    // taken over.
    other->object().Destroy();
    ListenToClient();
    KeepAcrossLoads();
    // The channels were subscribed to before this object existed, so their tabs are made from the
    // client's own list rather than by OnSubscribed.
    for (const auto& [channel, lines] : chat_->channels()) AddTab(channel);
    ShowChannel(selectedChannelName);
    return;
  }
}

// Out of the race canvas, which goes with its ride, into the scene that no load unloads.
void ChatGui::KeepAcrossLoads() {
  // The exchange makes a second call do nothing.
  if (std::exchange(kept_, true)) return;
  object().SetParent(nullptr);
  object().KeepAcrossLoads();
}

void ChatGui::InitChatConnection() {
  TakeOverSurvivor();
  // The flag is set as soon as a connection is started, not when the service answers. Opening the
  // window again therefore only shows it and does not open a second client.
  if (connected) {
    if (ChatWindow) ChatWindow->SetActive(true);
    return LogInfo("CHAT WINDOW ENABLED");
  }
  KeepAcrossLoads();
  if (UserIdText) UserIdText->text.clear();
  if (ChatPanel) ChatPanel->SetActive(false);
  if (ConnectingLabel) ConnectingLabel->SetActive(false);
  UserName = KestrinAPI_User::user.nickname.empty() ? "Anon" : KestrinAPI_User::user.nickname;
  if (missingAppIdErrorPanel) missingAppIdErrorPanel->SetActive(false);
  Connect();
  if (ChatWindow) ChatWindow->SetActive(true);
  LogInfo("CHAT WINDOW ENABLED");
  connected = true;
}

// A second start closes the client that it replaces.
void ChatGui::Connect() {
  TakeOverSurvivor();
  if (!ChatChannelRoom.empty()) {
    // The first entry is the room's channel. It is created if the list is empty and overwritten
    // otherwise, so that the last room's channel is not joined again; later entries stay.
    if (ChannelsToJoinOnConnect.empty()) ChannelsToJoinOnConnect.push_back(ChatChannelRoom);
    ChannelsToJoinOnConnect[0] = ChatChannelRoom;
  } else {
    LogWarning("chat channel name empty");
  }
  if (UserIdFormPanel) UserIdFormPanel->SetActive(false);
  chat_ = std::make_unique<ChatClient>(world());
  // Listening starts before Connect, so that no event of the new client is missed.
  ListenToClient();
  chat_->Connect(UserName, KestrinAPI::SavedToken(world()));
  LogInfo("Connecting as: {} at: {}", UserName,
          ChannelsToJoinOnConnect.empty() ? "" : ChannelsToJoinOnConnect[0]);
  if (ConnectingLabel) ConnectingLabel->SetActive(true);
}

// The counterpart of ListenToClient: an event added there needs its Forget here, or a client that
// has been handed over would still call the old chat.
void ChatGui::StopListening() {
  chat_->on_connected.Forget(*this);
  chat_->on_disconnected.Forget(*this);
  chat_->on_messages.Forget(*this);
  chat_->on_subscribed.Forget(*this);
  chat_->on_unsubscribed.Forget(*this);
  chat_->on_private.Forget(*this);
  chat_->on_status.Forget(*this);
}

void ChatGui::ListenToClient() {
  chat_->on_connected.Listen(*this, [this] { OnConnected(); });
  chat_->on_disconnected.Listen(*this, [this](const std::string&) {
    if (ConnectingLabel) ConnectingLabel->SetActive(false);
  });
  chat_->on_subscribed.Listen(*this,
                              [this](const std::vector<std::string>& channels) { OnSubscribed(channels); });
  chat_->on_unsubscribed.Listen(*this, [this](const std::vector<std::string>& channels) {
    for (const std::string& channel : channels) {
      const auto found = channelToggles.find(channel);
      if (found == channelToggles.end()) {
        LogInfo("Can't unsubscribe from channel '{}' because you are currently not subscribed to it.",
                channel);
        continue;
      }
      if (found->second) found->second->Destroy();
      channelToggles.erase(found);
      LogInfo("Unsubscribed from channel '{}'.", channel);
      // The tab has been erased by now, so the first one left is a channel that is still joined.
      // With none left the selection stays as it is.
      if (channel == selectedChannelName && !channelToggles.empty())
        ShowChannel(channelToggles.begin()->first);
    }
  });
  // The lines are kept by the client; the event only says which channel grew, and only the one in
  // view is redrawn.
  chat_->on_messages.Listen(*this, [this](const std::string& channel) {
    if (channel == selectedChannelName) ShowChannel(channel);
  });
  chat_->on_private.Listen(*this, [this](const std::string& channel, const ChatLine& line) {
    // A private conversation can begin with an incoming line, so the tab is made here; AddTab
    // passes over one that exists.
    AddTab(channel);
    if (line.bytes > 0) LogInfo("Message with byte[].Length: {}", line.bytes);
    if (channel == selectedChannelName) ShowChannel(channel);
  });
  chat_->on_status.Listen(*this, [](const std::string& user, int status, const std::string& message) {
    LogWarning("status: {} is {}. Msg:{}", user, status, message);
  });
}

void ChatGui::OnConnected() {
  if (!ChannelsToJoinOnConnect.empty())
    chat_->Subscribe({ChannelsToJoinOnConnect.begin(), ChannelsToJoinOnConnect.end()}, HistoryLengthToFetch);
  if (ConnectingLabel) ConnectingLabel->SetActive(false);
  if (UserIdText) UserIdText->text = UserName;
  if (ChatPanel) ChatPanel->SetActive(true);
  if (!FriendsList.empty()) chat_->AddFriends({FriendsList.begin(), FriendsList.end()});
  // 2 is "online" in the list of states in HelpText.
  chat_->SetStatus(2, "");
}

// The tabs come first, so that ShowChannel finds the toggle it has to switch on. Of several
// channels joined at once, the first is shown.
void ChatGui::OnSubscribed(const std::vector<std::string>& channels) {
  for (const std::string& channel : channels) AddTab(channel);
  LogInfo("OnSubscribed: {}", fmt::join(channels, ", "));
  if (!channels.empty()) ShowChannel(channels[0]);
}

void ChatGui::AddTab(const std::string& channel) {
  if (channelToggles.contains(channel)) return LogInfo("Skipping creation for an existing channel toggle.");
  if (!ChannelToggleToInstantiate || !ChannelToggleParent) {
    // An empty entry still marks the channel as joined, which \join and unsubscribing look up;
    // users of the map therefore check the tab for null.
    channelToggles[channel] = nullptr;
    return;
  }
  Object& tab = world().Instantiate(*ChannelToggleToInstantiate, {.parent = ChannelToggleParent});
  if (const Ref<Text> label = tab.GetInChildren<Text>()) {
    // A private channel's name can contain a player's name, so it is shown as plain text.
    label->markup = false;
    label->text = channel;
  }
  if (const Ref<Toggle> toggle = tab.Get<Toggle>())
    toggle->on_changed.Listen(*this, [this, channel](bool on) {
      // Only switching on selects a channel; ShowChannel switches the other tabs off, and those
      // must not select themselves.
      if (on) ShowChannel(channel);
    });
  channelToggles[channel] = tab;
}

// Chat lines carry nicknames while the block list holds account numbers, so the name is looked up
// in the room first: an id of "17" is compared as 17. A sender who is not found in the room, or a
// missing room, counts as not blocked.
bool ChatGui::Blocked(const std::string& sender) {
  const Ref<BaseRaceMP> room = world().FindFirst<BaseRaceMP>();
  const std::optional<std::string> id = room ? room->GetPlayerIDByNickname(sender) : std::nullopt;
  if (!id) return false;
  const int account = std::atoi(id->c_str());
  return std::ranges::count(KestrinAPI_User::user.blocked_users, account) > 0;
}

void ChatGui::ShowChannel(const std::string& channelName) {
  if (channelName.empty() || !chat_) return;
  const auto found = chat_->channels().find(channelName);
  if (found == chat_->channels().end()) return LogInfo("ShowChannel failed to find channel: {}", channelName);
  for (const auto& [name, tab] : channelToggles)
    if (tab)
      if (const Ref<Toggle> toggle = tab->Get<Toggle>()) toggle->SetOn(name == channelName);
  selectedChannelName = channelName;
  const std::vector<ChatLine>& lines = found->second;
  // Going on would raise the last unblocked line as a bubble a second time, since the blocked one
  // is left out of the list below.
  if (!lines.empty() && Blocked(lines.back().sender)) return;
  std::vector<std::string> shown;
  for (const ChatLine& line : lines) {
    // Blank lines and those of blocked senders are left out at display time only; the client still
    // holds them.
    if (Trim(line.text).empty() || Blocked(line.sender)) continue;
    shown.push_back(line.sender + ": " + line.text);
  }
  if (CurrentChannelText) {
    // The lines are other players' words, so markup is switched off to show them as typed.
    CurrentChannelText->markup = false;
    CurrentChannelText->text = fmt::format("{}", fmt::join(shown, "\n"));
    // The newest line is the one in view.
    if (const Ref<ScrollView> view = CurrentChannelText->object().GetInParents<ScrollView>())
      view->position.y = 0;
  }
  if (!MiniChat_Panel || shown.empty()) return;
  const std::string& last = shown.back();
  // Splits at the first ": ", so "Ann: note: left" gives "Ann" and "note: left"; the 2 skips the
  // colon and the blank.
  const size_t split = last.find(": ");
  Bubble(last.substr(0, split), last.substr(split + 2));
}

// The newest few stand under the chat window; a burst pushes the oldest out.
Object& ChatGui::NewBubble() {
  // Stops at one below the limit, which leaves room for the bubble about to be added. Each old one
  // is detached before Destroy so that the child count falls at once and the loop ends.
  while (MiniChat_Panel->ChildCount() >= kMostBubbles) {
    Object& oldest = MiniChat_Panel->Child(0);
    oldest.SetParent(nullptr);
    oldest.Destroy();
  }
  return world().Instantiate(*MiniChat_BUBBLE, {.parent = MiniChat_Panel});
}

void ChatGui::Bubble(const std::string& sender, const std::string& message) {
  if (Blocked(sender) || !MiniChat_BUBBLE) return;
  Object& bubble = NewBubble();
  // The template's child 1 holds the text and child 2 the avatar; the size checks let a template
  // with fewer children work without them.
  if (bubble.children().size() > 2) {
    const Ref<BaseRaceMP> room = world().FindFirst<BaseRaceMP>();
    Object& avatar = bubble.Child(2);
    if (room) UpdateAvatar(avatar, room->GetPlayerAvatarIDByNickname(sender));
    const std::string id = room ? room->GetPlayerIDByNickname(sender).value_or("") : "";
    // Without an account id there is no profile to open, so the button gets no action.
    if (const Ref<Button> button = avatar.Get<Button>(); button && !id.empty())
      button->on_click.Listen(*this, [room, id] {
        // The bubble can be clicked long after it was made, so the room is tested again at that
        // time.
        if (room) room->ViewProfile(id);
      });
  }
  if (bubble.children().size() > 1)
    if (const Ref<Text> label = bubble.Child(1).GetInChildren<Text>()) {
      label->markup = false;
      label->text = sender + ": " + message;
    }
  LogInfo("MiniChat Sender: {}", sender);
  LogInfo("MiniChat Message: {}", message);
}

// This bubble is made on this device alone; nothing is sent to the channel.
void ChatGui::WarnSpam() {
  if (!MiniChat_Panel || !MiniChat_BUBBLE) return;
  Object& bubble = NewBubble();
  if (bubble.children().size() > 1)
    if (const Ref<Text> label = bubble.Child(1).GetInChildren<Text>())
      label->text = "Too many messages at once. Please wait before sending more.";
}

// Counts the messages of the last SpamWindow seconds, this one included, and sends only while
// there are fewer than MaxMessages. With a limit of 5, four go out and the fifth is refused and
// starts a block of Timeout seconds.
void ChatGui::TrySendMessage(const std::string& text) {
  const float now = static_cast<float>(clock().time);
  // This is tested before the time is recorded, so attempts during a block do not lengthen it.
  if (now < spamBlockUntil) return WarnSpam();
  if (text.empty()) return;
  messageTimestamps.push_back(now);
  while (!messageTimestamps.empty() && now - messageTimestamps.front() > SpamWindow)
    messageTimestamps.pop_front();
  if (static_cast<int>(messageTimestamps.size()) < MaxMessages) {
    SendChatMessage(text);
    if (InputFieldChat) InputFieldChat->text.clear();
    return;
  }
  spamBlockUntil = now + Timeout;
  // The count starts from nothing after the block; old times still inside the window would
  // otherwise bring on the next one early.
  messageTimestamps.clear();
  WarnSpam();
}

void ChatGui::OnClickSend() {
  if (!InputFieldChat) return;
  TrySendMessage(InputFieldChat->text);
  // The field is emptied here even if the spam limit refused the line.
  InputFieldChat->text.clear();
  // A line sent with Return gives the keys back to the bike: a field that kept the focus would start a new
  // line with the next letter, and the bike would hear nothing until the player clicked elsewhere.
  Ui& ui = Use<Ui>();
  if (ui.Selected().get() == &InputFieldChat->object()) ui.Select(nullptr);
}

void ChatGui::OnEnterSend() {
  const Input& input = Use<Input>();
  // A call that comes while neither Return key is held sends nothing, so leaving the field in
  // another way does not post a half-written line.
  if (input.Held(Key::kReturn) || input.Held(Key::kKeypadEnter)) OnClickSend();
}

std::string ChatGui::Filtered(const std::string& text) { return WordFilter::ReplaceAll(resources(), text); }

void ChatGui::SendChatMessage(const std::string& raw) {
  if (!chat_) return;
  // The filter runs before commands are recognised, so the text of a \msg is filtered too.
  const std::string text = Filtered(raw);
  if (text.empty()) return;
  if (text == "test") chat_->SendPrivateBytes(UserName, std::string(TestLength, '\0'));
  if (text.starts_with('\\')) return RunCommand(text);
  if (chat_->IsPrivate(selectedChannelName)) {
    // The partner's name is what follows the first colon: "me:Ann" gives "Ann". A name without a
    // colon would be used whole, because npos + 1 is 0.
    chat_->SendPrivate(selectedChannelName.substr(selectedChannelName.find(':') + 1), text);
  } else {
    chat_->Publish(selectedChannelName, text);
  }
}

namespace {

// Blanks and commas both separate, and runs of them yield no empty names: "a, b,,c" gives a, b and
// c.
std::vector<std::string> SplitNames(std::string_view text) {
  std::vector<std::string> names;
  std::string current;
  for (const char c : text) {
    if (c == ' ' || c == ',') {
      if (!current.empty()) names.push_back(std::exchange(current, ""));
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) names.push_back(current);
  return names;
}

}  // namespace

void ChatGui::RunCommand(const std::string& text) {
  const size_t blank = text.find(' ');
  // With no blank the position is npos, and substr then takes the whole text as the word.
  const std::string word = text.substr(0, blank);
  const std::string argument = blank == text.npos ? "" : std::string(Trim(text.substr(blank + 1)));
  const std::vector<std::string> names = SplitNames(argument);
  if (word == "\\help") {
    if (CurrentChannelText) CurrentChannelText->text += std::string("\n") + HelpText;
    return;
  }
  if (word == "\\state") {
    const std::vector<std::string> parts = SplitNames(argument);
    // Only digits are accepted, so "3a" or "-1" is ignored. SplitNames gives no empty parts, so
    // there is at least one digit for atoi.
    if (parts.empty() || !std::ranges::all_of(parts[0], ::isdigit)) return;
    const int state = std::atoi(parts[0].c_str());
    // "\state 3 lunch" sets status 3 with the message "i am state 3 lunch"; words after the second
    // are dropped.
    return chat_->SetStatus(state, "i am state " + parts[0] + (parts.size() > 1 ? " " + parts[1] : ""));
  }
  if ((word == "\\subscribe" || word == "\\s") && !names.empty())
    return chat_->Subscribe(names, HistoryLengthToFetch);
  if ((word == "\\unsubscribe" || word == "\\u") && !names.empty()) return chat_->Unsubscribe(names);
  if (word == "\\clear") {
    // A private conversation is dropped altogether, while a channel only has its lines cleared.
    return chat_->IsPrivate(selectedChannelName) ? chat_->DropPrivate(selectedChannelName)
                                                 : chat_->ClearChannel(selectedChannelName);
  }
  if (word == "\\msg" && !argument.empty()) {
    const size_t split = argument.find_first_of(" ,");
    if (split == argument.npos) return;
    // The name ends at the first blank or comma and the rest is sent as one piece: "\msg Ann see
    // you" sends "see you" to Ann.
    const std::string message(Trim(argument.substr(split + 1)));
    if (!message.empty()) chat_->SendPrivate(argument.substr(0, split), message);
    return;
  }
  if ((word == "\\join" || word == "\\j") && !names.empty()) {
    // A channel already joined is only brought into view; a new one is shown by OnSubscribed once
    // the service confirms it.
    return channelToggles.contains(names[0]) ? ShowChannel(names[0])
                                             : chat_->Subscribe({names[0]}, HistoryLengthToFetch);
  }
  // A known command that lacks its names, such as a bare \join, ends up here too.
  LogInfo("The command '{}' is invalid.", word);
}

// The room's tabs and lines go with it, so that the next room's chat begins clean.
void ChatGui::DisconectFromChat() {
  if (chat_) chat_->Disconnect();
  // With the flag cleared, the next InitChatConnection connects anew instead of only showing the
  // window.
  connected = false;
  for (auto& [channel, tab] : channelToggles)
    if (tab) tab->Destroy();
  channelToggles.clear();
  selectedChannelName.clear();
  if (CurrentChannelText) CurrentChannelText->text.clear();
  if (ChatWindow) ChatWindow->SetActive(false);
  LogInfo("CHAT WINDOW DISABLED");
}

void ChatGui::OnFrame() {
  // The client is driven from here once a frame, so a chat that has handed its client on no longer
  // services it.
  if (chat_) chat_->Service();
  if (StateText) StateText->object().SetActive(ShowState);
}

void ChatGui::OnDestroy() {
  // Closes the connection only if this object still holds the client; after a takeover it belongs
  // to the new chat.
  if (chat_) chat_->Disconnect();
  connected = false;
}

}  // namespace zav
