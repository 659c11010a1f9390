#include "mods/browser/mod_window_ui.h"

#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_pictures.h"
#include "mods/browser/mod_ui_item.h"
#include "mods/mod_manager.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"

namespace zav {
namespace {

constexpr Vec2 kPictureBox{640, 360};

}  // namespace

ZAV_COMPONENT(ModWindowUI) {
  ZAV_FIELDS(modmanager, modBrowser, Cache, Scroll_Beh, Images_Parent, Large_Image, Thumbnail_1, Thumbnail_2,
             Thumbnail_3, Mod_Name, Mod_Tag, Mod_Author, Mod_Description, Mod_Summary, DownloadModButton,
             DeleteModButton, UpdateModButton, UpdateModButton_Inactive, Loading_Main_Image,
             Loading_Gallery_1_Image, Loading_Gallery_2_Image, Loading_Gallery_3_Image);
  ZAV_ACTIONS(CheckIfDownloaded, DownloadButton, UpdateButton, DeleteButton);
}

void ModWindowUI::Load(const ZavModIo::Mod& mod) {
  object().SetActive(true);
  ModInfo = mod;
  Mod_Name->text = mod.name;
  Mod_Author->text = "By: " + mod.submitted_by.username;
  Mod_Tag->text = TagOf(mod);
  Mod_Summary->text = mod.summary;
  Mod_Description->text = mod.description_plaintext;
  Cache->Show(*this, mod.logo.thumb_1280x720, Large_Image, Loading_Main_Image, kPictureBox);
  const Ref<Sprite> thumbnails[] = {Thumbnail_1, Thumbnail_2, Thumbnail_3};
  const Ref<Object> loading[] = {Loading_Gallery_1_Image, Loading_Gallery_2_Image, Loading_Gallery_3_Image};
  for (size_t k = 0; k < std::size(thumbnails); ++k) {
    Object& frame = *thumbnails[k]->object().parent();
    const bool shown = k < mod.media.images.size();
    // A gallery has as many pages as the mod has pictures.
    frame.SetParent(shown ? Images_Parent : Ref<Object>(object()), Keep::kLocalPose);
    frame.SetActive(shown);
    if (shown) Cache->Show(*this, mod.media.images[k].thumb_1280x720, thumbnails[k], loading[k], kPictureBox);
  }
  for (size_t k = 0; k < std::size(thumbnails); ++k) {
    if (k < mod.media.images.size())
      thumbnails[k]->object().parent()->SetSiblingIndex(static_cast<int>(k) + 1);
  }
  Scroll_Beh->GoTo(0);
  CheckIfDownloaded();
}

void ModWindowUI::OnActivate() {
  if (ModInfo) CheckIfDownloaded();
}

void ModWindowUI::CheckIfDownloaded() {
  if (!modmanager || !ModInfo) return;
  const bool installed = modmanager->CheckIfModExists(std::to_string(ModInfo->id));
  const bool stale = installed && modBrowser->isModRequiresUpdate(ModInfo->id);
  DownloadModButton->SetActive(!installed);
  DeleteModButton->SetActive(installed);
  UpdateModButton->SetActive(stale);
  UpdateModButton_Inactive->SetActive(installed && !stale);
}

void ModWindowUI::DownloadButton() {
  const bool started = modBrowser->GetModfilesDataByModId(ModInfo->id);
  DownloadModButton->SetActive(!started);
  DeleteModButton->SetActive(started);
}

void ModWindowUI::UpdateButton() { modBrowser->UpdateMod(ModInfo->id); }

void ModWindowUI::DeleteButton() { modmanager->DeleteMod(std::to_string(ModInfo->id), ModInfo->name); }

}  // namespace zav
