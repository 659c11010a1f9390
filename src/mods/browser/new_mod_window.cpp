/*
 * Fills a panel with the browser's first mod and opens that mod's window on demand. OnCreate
 * raises the loading overlay, and OnFirstFrame reads the mod, sets the labels and starts the
 * picture, which takes the overlay down when shown. A second component asks the browser to set up
 * its featured and popular lists.
 */
#include "mods/browser/new_mod_window.h"
#include "mods/browser/mod_browser_cache.h"
#include "mods/browser/mod_window_ui.h"
#include "mods/mod_manager.h"
#include "platform/render/picture.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

#include "mods/browser/featured_mod_big_item.h"
#include "mods/browser/mod_browser.h"
#include "mods/browser/preview_picture.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"

namespace zav {

ZAV_COMPONENT(NewModWindow) {
  ZAV_FIELDS(modbrowser, Preview_Mod_Image, Mod_Type_Label, Mod_Name_Label, Mod_Author_Label, Loading_UI);
  ZAV_ACTIONS(ShowModWindowUI);
}

ZAV_COMPONENT(Featured_Mods_Init) { ZAV_FIELDS(md_browser); }

void NewModWindow::OnCreate() {
  if (Loading_UI) Loading_UI->SetActive(true);
}

void NewModWindow::OnFirstFrame() {
  const ZavModIo::Mod* mod = modbrowser ? modbrowser->GetModsInfo(0) : nullptr;
  if (!mod) return;  // The loading overlay stays.
  // Copied so that ShowModWindowUI does not depend on the browser's list staying unchanged.
  mostRecentMod = *mod;
  if (Mod_Name_Label) Mod_Name_Label->text = mod->name;
  if (Mod_Author_Label) Mod_Author_Label->text = "By: " + mod->submitted_by.username;
  std::string kind = KindLabelOf(*mod);
  // A kind of "Safe" gives way to the second tag's name: tags A and B show B, and a single tag
  // leaves the label empty.
  if (kind == "Safe") kind = mod->tags.size() > 1 ? mod->tags[1].name : "";
  if (Mod_Type_Label) Mod_Type_Label->text = kind;
  // The empty braces pass no cache, so the picture is downloaded anew each time and not kept on
  // disk.
  Start(
      ShowPreview(PreviewFor(*this, mod->logo.thumb_640x360, {800, 450}, {}, Preview_Mod_Image, Loading_UI)));
}

void NewModWindow::ShowModWindowUI() {
  if (mostRecentMod && modbrowser) modbrowser->LoadModWindow(*mostRecentMod);
}

void Featured_Mods_Init::OnFirstFrame() {
  if (!md_browser) return;
  md_browser->InitFeaturedModsUI();
  md_browser->InitPopularModsUI();
}

}  // namespace zav
