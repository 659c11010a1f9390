#include "mods/browser/mod_ui_item.h"

#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_pictures.h"
#include "mods/mod_manager.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace zav {

ZAV_COMPONENT(Mod_UI_item) {
  ZAV_FIELDS(Mod_Preview, Mod_Name, Mod_Tag, Mod_Author, Loading_UI, MainButton, DownloadModButton,
             DeleteModButton, CheckMark_Downloaded, modmanager, modbrowser, Cache, Modid);
}

std::string TagOf(const ZavModIo::Mod& mod) { return mod.tags.empty() ? "" : mod.tags.front().name; }

void Mod_UI_item::Show(const ZavModIo::Mod& mod) {
  Modid = mod.id;
  Mod_Name->text = mod.name;
  Mod_Author->text = "By: " + mod.submitted_by.username;
  Mod_Tag->text = TagOf(mod);
  if (Cache && !mod.logo.thumb_640x360.empty())
    Cache->Show(*this, mod.logo.thumb_640x360, Mod_Preview, Loading_UI, {640, 360});
  MainButton->on_click.Listen(*this, [this, mod] { modbrowser->LoadModWindow(mod); });
  DownloadModButton->on_click.Listen(
      *this, [this] { DownloadingTrigger(modbrowser->GetModfilesDataByModId(Modid)); });
  DeleteModButton->on_click.Listen(
      *this, [this, name = mod.name] { modmanager->DeleteMod(std::to_string(Modid), name); });
}

void Mod_UI_item::OnFirstFrame() {
  if (modmanager) ShowInstalled(modmanager->CheckIfModExists(std::to_string(Modid)));
}

void Mod_UI_item::DownloadingTrigger(bool started) {
  if (started) ShowInstalled(true);
}

void Mod_UI_item::ShowInstalled(bool installed) {
  DownloadModButton->object().SetActive(!installed);
  DeleteModButton->object().SetActive(installed);
  CheckMark_Downloaded->SetActive(installed);
}

}  // namespace zav
