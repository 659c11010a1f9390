/*
 * Drives the window of a single mod. Show copies the record into ModInfo, fills the texts, starts
 * the picture routines, arranges the gallery frames, and ends by choosing the buttons. The button
 * actions later read ModInfo, so they do nothing until Show has run once. CheckIfDownloaded
 * derives the buttons from the manager and the browser, and runs again on each activation, since
 * the installed state can change while the window is closed.
 */
#include "mods/browser/mod_window_ui.h"
#include "mods/browser/mod_browser_cache.h"
#include "platform/render/picture.h"
#include "platform/scene/template.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

#include "account/links/redirect_window.h"
#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_ui_item.h"
#include "mods/browser/preview_picture.h"
#include "mods/mod_manager.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "shell/interface/text_fitting.h"

namespace zav {

ZAV_COMPONENT(ModWindowUI) {
  ZAV_FIELDS(modmanager, modBrowser, Cache, Scroll_Beh, Images_Parent, Large_Image, Thumbnail_1, Thumbnail_2,
             Thumbnail_3, Mod_Name, Mod_Tag, Mod_Author, Mod_Description, Mod_Summary, DownloadModButton,
             DeleteModButton, UpdateModButton, UpdateModButton_Inactive, Loading_Main_Image,
             Loading_Gallery_1_Image, Loading_Gallery_2_Image, Loading_Gallery_3_Image, ReportModButton,
             RedirectWindow, ReportModHelpUI);
  ZAV_ACTIONS(CheckIfDownloaded, DownloadButton, UpdateButton, DeleteButton, ReportButton, UpdateScroll);
}

namespace {

void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Call this after the text is set, since the height is fitted to the text the label holds. Labels
// without a scaler keep their height.
void FitHeight(const Ref<Text>& label) {
  if (!label) return;
  if (const auto scaler = label->object().Get<TextAutoScaler>()) scaler->AdjustHeightToFitText();
}

}  // namespace

void ModWindowUI::SetModName(const std::string& text) { SetLabel(Mod_Name, text); }
void ModWindowUI::SetModAuthor(const std::string& text) { SetLabel(Mod_Author, "By: " + text); }
void ModWindowUI::SetModTag(const std::string& text) { SetLabel(Mod_Tag, text); }
void ModWindowUI::SetModSummary(const std::string& text) {
  SetLabel(Mod_Summary, text);
  FitHeight(Mod_Summary);
}
void ModWindowUI::SetModDescription(const std::string& text) {
  SetLabel(Mod_Description, text);
  FitHeight(Mod_Description);
}

void ModWindowUI::Show(const ZavModIo::Mod& mod) {
  object().SetActive(true);
  // The overlays go up before the pictures are asked for; ShowPreview takes one down when its
  // picture is shown.
  for (const Ref<Object>& overlay :
       {Loading_Main_Image, Loading_Gallery_1_Image, Loading_Gallery_2_Image, Loading_Gallery_3_Image})
    if (overlay) overlay->SetActive(true);
  // A copy, because the buttons use it long after the caller's record may be gone.
  // CheckIfDownloaded below needs the new id, so this must come first.
  ModInfo = mod;
  SetModName(mod.name);
  SetModAuthor(mod.submitted_by.username);
  SetModTag(FirstTagOf(mod));
  SetModSummary(mod.summary);
  SetModDescription(mod.description_plaintext);
  GetImages(mod.logo.thumb_1280x720, "Main_Image");
  const Ref<Sprite> thumbnails[] = {Thumbnail_1, Thumbnail_2, Thumbnail_3};
  for (size_t k = 0; k < std::size(thumbnails); ++k) {
    if (!thumbnails[k] || !Images_Parent) continue;
    // The frame is what moves, not the thumbnail, so the thumbnail's parent is still its frame at
    // the next Show.
    Object& frame = *thumbnails[k]->object().parent();
    // With two images, k = 0 and 1 are shown under Images_Parent, while the third frame is moved
    // to the window itself and hidden. A later mod with three images brings it back.
    const bool shown = mod.media.images.size() > k;
    // Slots count from 1: k = 0 asks for "Gallery_1". The name must match the table in GetImages.
    if (shown) GetImages(mod.media.images[k].thumb_1280x720, "Gallery_" + std::to_string(k + 1));
    frame.SetParent(shown ? Images_Parent : Ref<Object>(object()), Keep::kLocalPose);
    frame.SetActive(shown);
  }
  // Runs after the frames are in place, so the gallery starts at its first page whatever the
  // previous mod left.
  UpdateScroll();
  CheckIfDownloaded();
}

// Finds the sprite and overlay by slot name and starts one preview routine owned by this window.
// An unknown name matches no row, and nothing is loaded.
void ModWindowUI::GetImages(const std::string& url, const std::string& slot) {
  const struct {
    const char* name;
    Ref<Sprite> picture;
    Ref<Object> overlay;
  } slots[] = {{"Main_Image", Large_Image, Loading_Main_Image},
               {"Gallery_1", Thumbnail_1, Loading_Gallery_1_Image},
               {"Gallery_2", Thumbnail_2, Loading_Gallery_2_Image},
               {"Gallery_3", Thumbnail_3, Loading_Gallery_3_Image}};
  for (const auto& [name, picture, overlay] : slots) {
    if (slot != name) continue;
    Start(ShowPreview(PreviewFor(*this, url, {640, 360}, Cache, picture, overlay)));
  }
}

void ModWindowUI::UpdateScroll() {
  if (!Scroll_Beh) return;
  Scroll_Beh->GoTo(0);
}

void ModWindowUI::ShowButtons(bool download, bool remove) {
  if (DownloadModButton) DownloadModButton->object().SetActive(download);
  if (DeleteModButton) DeleteModButton->object().SetActive(remove);
}

// Not installed shows download alone; installed shows delete plus one of the two update buttons,
// the active one if the browser reports an update and the inactive one if not. Without a manager
// or a mod the buttons stay as they are.
void ModWindowUI::CheckIfDownloaded() {
  if (!modmanager || !ModInfo) return;
  const bool installed = modmanager->CheckIfModExists(std::to_string(ModInfo->id));
  ShowButtons(!installed, installed);
  const bool update = installed && modBrowser && modBrowser->isModRequiresUpdate(ModInfo->id);
  if (UpdateModButton) UpdateModButton->object().SetActive(update);
  if (UpdateModButton_Inactive) UpdateModButton_Inactive->object().SetActive(installed && !update);
}

void ModWindowUI::OnActivate() { CheckIfDownloaded(); }

void ModWindowUI::DownloadButton() {
  if (ModInfo && modBrowser) DownloadingTrigger(modBrowser->GetModfilesDataByModId(ModInfo->id));
}

// Unlike a tile's, this also handles false: a download that did not start shows the download
// button again and hides delete.
void ModWindowUI::DownloadingTrigger(bool started) { ShowButtons(!started, started); }

void ModWindowUI::UpdateButton() {
  if (ModInfo && modBrowser) modBrowser->UpdateMod(ModInfo->id);
}

void ModWindowUI::DeleteButton() {
  if (!ModInfo || !modmanager) return;
  object().SetActive(false);  // The question comes up where the window was.
  modmanager->DeleteMod(std::to_string(ModInfo->id), ModInfo->name);
}

void ModWindowUI::ReportButton() {
  if (!ModInfo || !modBrowser) return;
  if (ReportModHelpUI) ReportModHelpUI->SetActive(true);
  // The help's own button opens the outside-link window, which gets the page now.
  if (!RedirectWindow) return;
  // The zav:: is needed: inside this class the plain name RedirectWindow means the member, which
  // hides the type. The window is given the address now, before the player opens it from the help.
  if (const auto window = RedirectWindow->Get<zav::RedirectWindow>())
    window->RedirectTo(modBrowser->ModPageAddress(*ModInfo));
}

}  // namespace zav
