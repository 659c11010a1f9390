#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class Button;
class ModBrowser_Cache;
class Sprite;

// A suit of the mod service that is not installed, offered among the rider page's suits.
class Suit_Mod_item : public Component {
 public:
  Ref<Sprite> Mod_Preview;
  Ref<Button> DownloadModButton;
  Ref<Object> Mod_loading;
  Ref<ModBrowser_Cache> Cache;

  void SetModPreview(const std::string& url);
};

class ModBrowser;
class Template;

// Puts a suit tile for each suit mod of the service that is not installed after the suits of the list that
// carries it, each time the list is shown.
class SuitModOffers : public Component {
 public:
  Ref<ModBrowser> browser;
  Asset<Template> Suit_Mod_item_Prefab;

  void OnActivate() override;
};

}  // namespace zav
