/*
 * Fills one list tile from a mod record and wires its buttons. Fill stores the id, sets the
 * labels, starts the preview and adds the click handlers, which pass the work on to the browser
 * and the mod manager. On the first frame CheckIfInstalled asks the manager about Modid, so Fill
 * should have run by then. ShowInstalled is the one place that switches the buttons and the check
 * mark.
 */
#include "mods/browser/mod_ui_item.h"
#include "mods/browser/mod_window_ui.h"
#include "platform/render/picture.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_browser_cache.h"
#include "mods/browser/preview_picture.h"
#include "mods/mod_manager.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(Mod_UI_item) {
  ZAV_FIELDS(Mod_Preview, Mod_Name, Mod_Tag, Mod_Author, Loading_UI, MainButton, DownloadModButton,
             DeleteModButton, CheckMark_Downloaded, modmanager, modbrowser, Cache, Modid);
  ZAV_ACTIONS(SetModName, SetModAuthor, SetModTag, SetModPreview, DownloadingTrigger);
}

std::string FirstTagOf(const ZavModIo::Mod& mod) { return mod.tags.empty() ? "" : mod.tags.front().name; }

void Mod_UI_item::SetModName(const std::string& text) {
  if (Mod_Name) Mod_Name->text = text;
}
void Mod_UI_item::SetModAuthor(const std::string& text) {
  if (Mod_Author) Mod_Author->text = "By: " + text;
}
void Mod_UI_item::SetModTag(const std::string& text) {
  if (Mod_Tag) Mod_Tag->text = text;
}

// Returns at once: the picture arrives later through a routine that this tile owns. It comes from
// Cache if kept there, otherwise from the network, fitted into 640 x 360.
void Mod_UI_item::SetModPreview(const std::string& url) {
  Start(ShowPreview(PreviewFor(*this, url, {640, 360}, Cache, Mod_Preview, Loading_UI)));
}

void Mod_UI_item::ShowInstalled(bool installed) {
  if (DownloadModButton) DownloadModButton->object().SetActive(!installed);
  if (DeleteModButton) DeleteModButton->object().SetActive(installed);
  if (CheckMark_Downloaded) CheckMark_Downloaded->SetActive(installed);
}

// False leaves the buttons as they were, so a refused download does not hide an existing installed
// state.
void Mod_UI_item::DownloadingTrigger(bool started) {
  if (started) ShowInstalled(true);
}

void Mod_UI_item::Fill(const ZavModIo::Mod& mod) {
  Modid = mod.id;
  SetModName(mod.name);
  SetModAuthor(mod.submitted_by.username);
  SetModTag(FirstTagOf(mod));
  SetModPreview(mod.logo.thumb_640x360);
  // The handler holds its own copy of the mod, because the reference passed to Fill may be gone by
  // the time of a click.
  if (MainButton)
    MainButton->on_click.Listen(*this, [this, mod] {
      if (modbrowser) modbrowser->LoadModWindow(mod);
    });
  if (DownloadModButton)
    DownloadModButton->on_click.Listen(*this, [this, id = mod.id] {
      if (modbrowser) DownloadingTrigger(modbrowser->GetModfilesDataByModId(id));
    });
  if (DeleteModButton)
    DeleteModButton->on_click.Listen(*this, [this, id = mod.id, name = mod.name] {
      if (modmanager) modmanager->DeleteMod(std::to_string(id), name);
    });
}

// The manager looks mods up by the id as text, so id 42 is asked for as "42". Without a manager
// the buttons keep their state.
void Mod_UI_item::CheckIfInstalled() {
  if (modmanager) ShowInstalled(modmanager->CheckIfModExists(std::to_string(Modid)));
}

void Mod_UI_item::OnFirstFrame() { CheckIfInstalled(); }

}  // namespace zav
