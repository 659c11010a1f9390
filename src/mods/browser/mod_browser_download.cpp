/*
 * Brings a mod from the choice of its current file to its installed folder, and tells whether an
 * installed one is outdated. GetModfilesDataByModId picks the file and DownloadModfile starts the
 * transfer, lists it in downloads_ and starts Watch. Watch moves the bar frame by frame and passes
 * the outcome to Complete, which installs on success and refreshes the screens either way.
 * downloads_ is the shared state: it blocks a second download of the same mod and decides when the
 * progress area is hidden.
 */
#include <filesystem>

#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_ui_item.h"
#include "mods/browser/mod_window_ui.h"
#include "mods/mod_manager.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/digests.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"
#include "shell/notifications/notifications.h"

namespace zav {

// One download, from its start until its completion.
struct ModBrowser::Running {
  // The name the service gives, used in messages and in the install record; on disk the file has a
  // hashed name.
  std::string file_name;
  std::string version;
  int mod_id = 0;
  std::string install_folder;
  std::string downloaded_file;
  // The bar and its fill stay empty when the scene has no progress area or template, so they are
  // tested before use.
  Ref<Object> bar;
  Ref<Sprite> fill;
  std::shared_ptr<const HttpDownload> transfer;
};

std::string ModBrowser::DownloadFolderOf(int modid) const {
  // One folder for each mod, so Install can remove it whole without touching another mod's
  // download.
  return Use<DataFolder>().PathOf("Cache/Downloads/" + Md5Hex(std::to_string(modid)));
}

std::string ModBrowser::DownloadedFileOf(int modid, const std::string& filename) const {
  // Only the extension of the service's name reaches the path as it is: "suit.v2.zip" becomes the
  // hash of the full name plus ".zip".
  return DownloadFolderOf(modid) + "/" + Md5Hex(filename) +
         std::filesystem::path(filename).extension().string();
}

std::string ModBrowser::InstallFolderOf(int modid) const {
  return modmanager->InstallRoot() + "/" + std::to_string(modid);
}

bool ModBrowser::IsDownloading(int modid) const {
  return std::ranges::any_of(downloads_, [&](const auto& running) { return running->mod_id == modid; });
}

void ModBrowser::Pop(const std::string& text) {
  if (Notifications) Notifications->NotificationPop(text);
}

bool ModBrowser::GetModfilesDataByModId(int modId) {
  std::string failure;
  const std::optional<std::vector<ZavModIo::Modfile>> files = Modfiles(modId, failure);
  if (!files) {
    LogError("Error fetching modfiles: {}", failure);
    Pop("Failed to get file");
    return false;
  }
  // Points into files, so files has to live as long as current is used.
  const ZavModIo::Modfile* current = CurrentFile(*files);
  if (!current) {
    LogWarning("No modfiles found for this mod.");
    Pop("No mod files found for this mod");
    return false;
  }
  // Both would write the same file.
  if (IsDownloading(modId)) {
    Pop("This mod is downloading already");
    return false;
  }
  LogInfo("Most recent modfile download URL: {}", current->download.binary_url);
  Pop("Downloading: " + current->filename);
  DownloadModfile(current->download.binary_url, current->filename, modId, current->version);
  // True means that a file was found and handed on; DownloadModfile reports its own failures with
  // a message.
  return true;
}

void ModBrowser::UpdateMod(int modid) {
  Pop("Updating mod!");
  GetModfilesDataByModId(modid);
}

Object* ModBrowser::MakeProgressBar() {
  if (!Download_UI || !Download_Progress_Prafab) return nullptr;
  Download_UI->SetActive(true);
  Object& bar = world().Instantiate(*Download_Progress_Prafab);
  bar.SetParent(Download_UI, Keep::kLocalPose);
  return &bar;
}

void ModBrowser::DownloadModfile(const std::string& downloadUrl, const std::string& filename, int modid,
                                 const std::string& version) {
  // Shared because both downloads_ and the Watch routine hold it while the transfer runs.
  const auto running = std::make_shared<Running>();
  running->file_name = filename;
  running->version = version;
  running->mod_id = modid;
  running->install_folder = InstallFolderOf(modid);
  running->downloaded_file = DownloadedFileOf(modid, filename);
  // Tested before anything is started or listed, so a refusal leaves neither a bar nor an entry
  // behind. The prefix "http" also lets "https" through.
  if (!MakeFolders(DownloadFolderOf(modid)) || !downloadUrl.starts_with("http")) {
    const std::string message = "Error downloading mod: cannot download " + filename;
    Pop(message);
    LogError("{}", message);
    return;
  }
  running->transfer = Use<Http>().Download({.url = downloadUrl, .timeout = 20}, running->downloaded_file);
  if (Object* bar = MakeProgressBar()) {
    running->bar = *bar;
    // The bar's first child is the sprite that fills up; without one the download runs with a bar
    // that does not move.
    if (bar->ChildCount() > 0) running->fill = bar->Child(0).Get<Sprite>();
  }
  // Listed before the routine starts, because Watch takes the entry out again when the transfer
  // ends.
  downloads_.push_back(running);
  Start(Watch(running));
}

// The pointer is taken by value so that the routine owns a share across its waits; a reference
// could outlive the caller's variable.
Routine ModBrowser::Watch(std::shared_ptr<Running> download) {
  while (!download->transfer->finished.done()) {
    if (download->fill) download->fill->amount = download->transfer->progress;
    co_await NextFrame{};
  }
  const HttpReply& reply = download->transfer->finished.value();
  // Taken out before Complete, which hides the progress area only when the list is empty. With two
  // downloads, the first to end leaves one entry and the area stays.
  std::erase(downloads_, download);
  Complete(*download, reply.ok() ? "" : reply.error);
}

void ModBrowser::Complete(const Running& download, const std::string& failure) {
  if (download.bar) download.bar->Destroy();
  if (Download_UI && downloads_.empty()) Download_UI->SetActive(false);
  if (failure.empty()) {
    Install(download);
  } else {
    Pop("Download failed: " + failure);
    LogError("Download failed: {}", failure);
  }
  // Also after a failure, since the screens may still show the mod as on its way.
  ShowInstallState(download.mod_id);
}

void ModBrowser::Install(const Running& download) {
  Pop("Download completed: " + download.file_name);
  LogInfo("Download completed: {}", download.downloaded_file);
  // If the mod's data cannot be had, the install goes on and the record gets the date 0.
  const std::optional<ZavModIo::Mod> mod = GetModInfoByModIDDirectly(download.mod_id);
  const LocalModInfoJson info{.id = download.mod_id,
                              .date_updated = mod ? static_cast<int>(mod->date_updated) : 0,
                              .file_name = download.file_name,
                              .file_version = download.version};
  // A failed install keeps the old mod and writes no record, so that a broken download never counts as
  // current.
  const std::string failed = InstallArchive(download.downloaded_file, download.install_folder, info);
  // Removed whether the install worked or not, so the next attempt starts with a new download.
  RemovePath(DownloadFolderOf(download.mod_id));
  if (!failed.empty()) {
    Pop("Error unzipping the file: " + failed);
    LogError("Error unzipping the file: {}", failed);
    return;
  }
  LogInfo("Deleted cache folder: {}", DownloadFolderOf(download.mod_id));
  Pop("Mod installed successfully");
  LogInfo("Unzipped and deleted {}", download.downloaded_file);
  if (modmanager) modmanager->ReloadModsFinal_Submit();
}

// The screens that showed the mod as on its way show what came of it.
void ModBrowser::ShowInstallState(int mod_id) {
  // The window is refreshed only while it is open on this very mod.
  if (Mod_Window && Mod_Window->object().active() && Mod_Window->ModInfo && Mod_Window->ModInfo->id == mod_id)
    Mod_Window->CheckIfDownloaded();
  if (!Browser_List_View_UI) return;
  for (int i = 0; i < Browser_List_View_UI->ChildCount(); ++i) {
    const Ref<Mod_UI_item> tile = Browser_List_View_UI->Child(i).Get<Mod_UI_item>();
    if (tile && tile->Modid == mod_id) tile->CheckIfInstalled();
  }
}

bool ModBrowser::isModRequiresUpdate(int modid) {
  const std::optional<LocalModInfoJson> local = LoadLocalModInfo(InstallFolderOf(modid));
  if (!local) return false;  // Nothing to compare, and no need to ask the service.
  const std::optional<LocalModInfoJson> remote = GetModFileVersionByModId(modid);
  const std::optional<ZavModIo::Mod> mod = GetModInfoByModIDDirectly(modid);
  // A mod that could not be fetched is passed as no date, which differs from a date of 0.
  return NeedsUpdate(local, remote, mod ? std::optional<int64_t>(mod->date_updated) : std::nullopt);
}

}  // namespace zav
