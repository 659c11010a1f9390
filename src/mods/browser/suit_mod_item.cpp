/*
 * Fills a list with tiles for the service's suit mods that are not installed, and does so afresh
 * on each activation. SuitModOffers removes the earlier tiles, has the browser prepare its mods
 * and makes a tile per match, whose Suit_Mod_item then starts the routine that brings the picture.
 * The item must get the browser's cache before its picture is asked for, since the request takes
 * the cache along at that moment.
 */
#include "mods/browser/suit_mod_item.h"

#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_browser_cache.h"
#include "mods/browser/preview_picture.h"
#include "mods/mod_manager.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(Suit_Mod_item) { ZAV_FIELDS(Mod_Preview, DownloadModButton, Mod_loading, Cache); }
ZAV_COMPONENT(SuitModOffers) { ZAV_FIELDS(browser, Suit_Mod_item_Prefab); }

void Suit_Mod_item::SetModPreview(const std::string& url) {
  Start(ShowPreview(PreviewFor(*this, url, {200, 200}, Cache, Mod_Preview, Mod_loading)));
}

void SuitModOffers::OnActivate() {
  if (!browser || !browser->modmanager || !Suit_Mod_item_Prefab) return;
  Object& list =
      object().ChildCount() > 0 && object().Child(0).name() == "Content" ? object().Child(0) : object();
  // Counting down keeps the indices still to come right even if a child leaves the list at once.
  // Children without a Suit_Mod_item stay.
  for (int i = static_cast<int>(list.ChildCount()) - 1; i >= 0; --i)
    if (list.Child(i).Get<Suit_Mod_item>()) list.Child(i).Destroy();
  browser->initallmods();
  for (const ZavModIo::Mod& mod : browser->modList) {
    const bool suit =
        std::ranges::any_of(mod.tags, [](const ZavModIo::ModTag& tag) { return tag.name == "Suit"; });
    if (!suit || browser->modmanager->CheckIfModExists(std::to_string(mod.id))) continue;
    Object& tile = world().Instantiate(*Suit_Mod_item_Prefab);
    tile.SetName(mod.name);
    tile.SetParent(list, Keep::kLocalPose);
    const Ref<Suit_Mod_item> item = tile.Get<Suit_Mod_item>();
    if (!item) continue;
    item->Cache = browser->Cache;
    if (tile.ChildCount() > 1)
      if (const Ref<Text> label = tile.Child(1).GetInChildren<Text>(Search::kHiddenToo))
        label->text = mod.name;
    item->SetModPreview(mod.logo.thumb_640x360);
    if (item->DownloadModButton) {
      // The id and the tile are captured by value, as the loop's variables are gone by the time of
      // a click. The tile stays when the call returns false, so the button can be tried again.
      item->DownloadModButton->on_click.Listen(*this, [this, id = mod.id, tile = Ref<Object>(tile)] {
        if (browser->GetModfilesDataByModId(id) && tile) tile->Destroy();
      });
    }
  }
}

}  // namespace zav
