/*
 * Carries the saved jersey name to the scene's chat panel as its user name, starts the connection,
 * and then stores the name that was used.
 */
#include "account/kestrin_api_user.h"
#include "multiplayer/chat/chat_gui.h"
#include "platform/assets/text.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "shell/consent/consent_manager.h"

namespace zav {

ZAV_COMPONENT(ChatStart) { ZAV_ACTIONS(EnterChat); }

// The race canvas's tests hold here too: no chat for a child or a player banned from it.
void ChatStart::EnterChat() {
  using Standing = SignedInUser::AccountStanding;
  const Standing standing = KestrinAPI_User::user.account_standing;
  if (ConsentManager::isUserChild(world()) || standing == Standing::banned_chat ||
      standing == Standing::banned_online || standing == Standing::banned_full)
    return;
  Preferences& preferences = Use<Preferences>();
  // Only a stored name is capitalised, and the blanks go later: " rider " connects as "RIDER",
  // while a missing key gives "Anon" as written.
  const std::string name =
      preferences.Has("JerseyName") ? ToUpper(preferences.GetText("JerseyName")) : std::string("Anon");
  const Ref<ChatGui> chat = world().FindFirst<ChatGui>();
  // With no panel to connect, NamePickUserName keeps its earlier value.
  if (!chat) return;
  chat->UserName = std::string(Trim(name));
  chat->Connect();
  preferences.SetText("NamePickUserName", chat->UserName);
  preferences.Save();
}

}  // namespace zav
