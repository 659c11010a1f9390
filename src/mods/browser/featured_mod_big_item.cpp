/*
 * Fills one large tile of the mod browser and keeps its buttons in step with what is installed. A
 * trending tile takes the popular mod at place item_id; a custom tile looks up mod_io_id and shows
 * its own title and picture. Either way the mod goes through InitUI, which stores it in ModInfo,
 * and the button handlers read ModInfo when clicked, so they follow a later reload. The labels and
 * buttons are optional, and each is checked before use.
 */
#include "mods/browser/featured_mod_big_item.h"
#include "mods/browser/mod_window_ui.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_browser_cache.h"
#include "mods/browser/mod_ui_item.h"
#include "mods/browser/preview_picture.h"
#include "mods/mod_manager.h"
#include "platform/assets/text.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(Featured_mod_big_item) {
  ZAV_FIELDS(custom_id, Custom_Title, Custom_Picture, item_id, mod_io_id, Mod_Preview, Mod_Name, Mod_Tag,
             Mod_Author, Mod_Description, Loading_UI, MainButton, DownloadModButton, DeleteModButton,
             modmanager, modBrowser, Cache, Custom_Picture_Cache, Trending_Picture_Cache);
  ZAV_ACTIONS(ReloadElement, CheckModStatusFile, DownloadingTrigger);
}

// Engine sound mods are tagged by engine type, so these tags share one label; other tags are shown
// as they are.
std::string KindLabelOf(const ZavModIo::Mod& mod) {
  const std::string first = FirstTagOf(mod);
  return first == "Other" || first == "2 Stroke" || first == "4 Stroke" ? "Sound" : first;
}

std::string reduce_string_lenght(const std::string& text) {
  std::string joined;
  for (const char c : text)
    if (c != '\r' && c != '\n') joined += c;
  std::string reduced;
  for (std::string_view word : Words(joined)) reduced += (reduced.empty() ? "" : " ") + std::string(word);
  // The result has at most 50 characters including the dots: a text of 50 is kept whole, one of 51
  // is cut to 47 plus three dots.
  return reduced.size() <= 50 ? reduced : reduced.substr(0, 47) + "...";
}

void Featured_mod_big_item::SetModName(const std::string& text) {
  if (Mod_Name) Mod_Name->text = text;
}
void Featured_mod_big_item::SetModDescription(const std::string& text) {
  if (Mod_Description) Mod_Description->text = text;
}
void Featured_mod_big_item::SetModTag(const std::string& text) {
  if (Mod_Tag) Mod_Tag->text = text;
}
void Featured_mod_big_item::SetModAuthor(const std::string& text) {
  if (Mod_Author) Mod_Author->text = "By: " + text;
}

void Featured_mod_big_item::InitUI(const std::optional<ZavModIo::Mod>& mod) {
  // Stored even when empty, so that after a failed lookup the buttons do not act on the mod shown
  // before.
  ModInfo = mod;
  if (!mod) {
    LogInfo("The mod of this tile cannot be found, perhaps for an issue of the mod service's platform");
    return;
  }
  if (custom_id) {
    SetModPreview(Custom_Picture);
    SetModDescription("With Mod: " + mod->name);
    SetModName(Custom_Title);
  } else {
    std::string description = reduce_string_lenght(mod->summary);
    // The summary is preferred, then the long description; the fixed sentence is used when both
    // come out empty.
    if (description.empty()) description = reduce_string_lenght(mod->description_plaintext);
    SetModDescription(description.empty() ? "Check out this mod" : description);
    SetModPreview(mod->logo.thumb_640x360);
    SetModName(mod->name);
    if (MainButton) {
      // InitUI runs again on each reload, so the old listener is removed first; otherwise one
      // click would open the window several times.
      MainButton->on_click.Forget(*this);
      MainButton->on_click.Listen(*this, [this] {
        if (ModInfo && modBrowser) modBrowser->LoadModWindow(*ModInfo);
      });
    }
  }
  SetModTag(KindLabelOf(*mod));
  SetModAuthor(mod->submitted_by.username);
  CheckModStatusFile();
}

// Relies on custom_id being set already, as it chooses which preset picture applies. A preset wins
// over the address and spares the download.
void Featured_mod_big_item::SetModPreview(const std::string& url) {
  if (Loading_UI) Loading_UI->SetActive(true);
  const Asset<Picture>& preset = custom_id ? Custom_Picture_Cache : Trending_Picture_Cache;
  if (preset) {
    if (Mod_Preview) Mod_Preview->picture = preset;
    if (Loading_UI) Loading_UI->SetActive(false);
    return;
  }
  // Runs on after this method returns; the loading sign is handed over with it, because it is
  // still showing here.
  Start(ShowPreview(PreviewFor(*this, url, {640, 360}, Cache, Mod_Preview, Loading_UI)));
}

void Featured_mod_big_item::ReloadElement(bool custom) {
  if (Loading_UI) Loading_UI->SetActive(true);
  // Set before InitUI, which decides by it between the custom and the trending content.
  custom_id = custom;
  if (!modBrowser) return;
  if (custom) {
    InitUI(modBrowser->GetModInfoByModIDDirectly(mod_io_id));
  } else if (const ZavModIo::Mod* mod = modBrowser->GetPopularModsInfo(item_id)) {
    InitUI(*mod);
  }
}

// Shows exactly one of the two buttons: delete for an installed mod, download otherwise.
void Featured_mod_big_item::CheckModStatusFile() {
  if (!modmanager || !ModInfo) return;
  const bool installed = modmanager->CheckIfModExists(std::to_string(ModInfo->id));
  if (DownloadModButton) DownloadModButton->object().SetActive(!installed);
  if (DeleteModButton) DeleteModButton->object().SetActive(installed);
}

// Swaps the buttons as soon as a download has been started, without waiting for the files;
// CheckModStatusFile later sets them by what is really there.
void Featured_mod_big_item::DownloadingTrigger() {
  if (DownloadModButton) DownloadModButton->object().SetActive(false);
  if (DeleteModButton) DeleteModButton->object().SetActive(true);
}

void Featured_mod_big_item::OnFirstFrame() {
  if (DownloadModButton)
    DownloadModButton->on_click.Listen(*this, [this] {
      // The buttons change only if the browser accepts the request, so after a refusal the player
      // can press download again.
      if (ModInfo && modBrowser && modBrowser->GetModfilesDataByModId(ModInfo->id)) DownloadingTrigger();
    });
  if (DeleteModButton)
    DeleteModButton->on_click.Listen(*this, [this] {
      if (ModInfo && modmanager) modmanager->DeleteMod(std::to_string(ModInfo->id), ModInfo->name);
    });
  // A custom tile is not filled here; it waits for a call of ReloadElement.
  if (custom_id || !modBrowser) return;
  if (const ZavModIo::Mod* mod = modBrowser->GetPopularModsInfo(item_id)) InitUI(*mod);
}

}  // namespace zav
