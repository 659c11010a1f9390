#pragma once

#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class KestrinAPI_User;
class MarketplaceScript;
class NotificationsExtended;
class Template;

// The players whom this one blocked, each with a switch to unblock and block again.
class ListBlockedUsers : public Component {
 public:
  Asset<Template> BlockedUserTemplate;
  Ref<Object> InstantiateToListUI;
  Ref<KestrinAPI_User> ApiUserScript;

  void OnActivate() override;

 private:
  void Toggle(Object& row, int id, bool block);
};

// The avatar picker. An avatar is a store item, bought in the garage before it can be worn.
class AvatarsUI : public Component {
 public:
  Ref<MarketplaceScript> Mkt;
  Ref<NotificationsExtended> nt;
  Ref<KestrinAPI_User> user;
  Ref<Object> Buying_Panel;
  Ref<Object> IAPShop_Panel;

  // "number, item id".
  void SelectAvatar(const std::string& text);
  void Return();
  // Leaving the picker sends the avatar chosen.
  void OnDeactivate() override;
};

}  // namespace zav
