// Downloading a mod's current file, unpacking it beside the installed one, and the update test.
#include <sys/stat.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "mods/browser/mod_browser.h"
#include "mods/mod_manager.h"
#include "platform/assets/bundle.h"
#include "platform/assets/resources.h"
#include "platform/net/http.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/digests.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"

namespace zav {
namespace fs = std::filesystem;
namespace {

constexpr uint8_t kUnixHost = 3;
// 512 MiB, for the sizes of the entries added together and not for one file.
constexpr uint64_t kLargestUnpacked = 512ull << 20;
constexpr zip_int64_t kMostEntries = 10000;

bool IsLinkOrDevice(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // An entry whose attributes cannot be read is treated like a link, and so refused.
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
  // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 gives octal 120777,
  // a symbolic link.
  const mode_t mode = attributes >> 16;
  // A mode without type bits passes, because some tools store only the permissions or nothing.
  return system == kUnixHost && (mode & S_IFMT) && !S_ISREG(mode) && !S_ISDIR(mode);
}

// Stops at the first bad entry and says why in error. Files written before that stay in the
// folder, so the caller has to discard it after a failure.
bool Unpack(zip_t* archive, const fs::path& folder, std::string& error) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || count > kMostEntries) return (error = "too many entries"), false;
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, i, 0, &stat) != 0) return (error = "an entry cannot be read"), false;
    const std::string name = stat.name;
    // Tested before the path is joined, because an absolute name or one with ".." would lead out
    // of folder. One refused entry refuses the whole archive.
    if (!Bundle::IsSafeEntryName(name) || IsLinkOrDevice(archive, i))
      return (error = "the entry \"" + name + "\" is refused"), false;
    // Counted before the buffer for the entry is made. Entries of 300 and 250 MiB fail at the
    // second, with 550 in total.
    if ((total += stat.size) > kLargestUnpacked) return (error = "it is too large"), false;
    const fs::path target = folder / name;
    // A name ending in a slash is a folder and has no bytes to read.
    if (name.ends_with('/')) {
      fs::create_directories(target);
      continue;
    }
    // Looks at the name itself without following a link. The folder starts out empty, so a file
    // already there comes from an earlier entry.
    if (fs::exists(fs::symlink_status(target))) return (error = "\"" + name + "\" is there twice"), false;
    // An archive need not list the folders its files are in.
    fs::create_directories(target.parent_path());
    // Closes the entry on each way out of the loop body; a null entry is not passed to zip_fclose.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, i, 0), zip_fclose);
    std::string bytes(stat.size, '\0');
    // The count has to match the stated size exactly: a damaged entry gives -1 or too few bytes.
    if (!entry ||
        zip_fread(entry.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
      return (error = "\"" + name + "\" is cut short"), false;
    if (const std::string failed = ReplaceFile(target.string(), bytes, {.sync = false}); !failed.empty())
      return (error = failed), false;
  }
  return true;
}

}  // namespace

// Deletes the whole folder around the archive, after a failure as well, so the archive must lie in
// a folder of its own. Only when the file is missing does it return without deleting.
bool ModBrowser::UnzipAndDelete(const std::string& zipFilePath, const std::string& extractDirectory) {
  if (!FileExists(zipFilePath)) {
    LogWarning("The zip file does not exist.");
    return false;
  }
  int code = 0;
  // The consistency check makes libzip compare the archive's headers on opening, so many damaged
  // files fail here before anything is written.
  zip_t* archive = zip_open(zipFilePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  std::string error = archive ? "" : "it is not a whole zip";
  const bool unpacked = archive && Unpack(archive, extractDirectory, error);
  // Frees the archive without writing to it.
  if (archive) zip_discard(archive);
  RemovePath(fs::path(zipFilePath).parent_path().string());
  LogInfo("Deleted cache folder: {}", fs::path(zipFilePath).parent_path().string());
  if (!unpacked) {
    LogError("Error unzipping the file: {}", error);
    return false;
  }
  LogInfo("Unzipped and deleted {}", zipFilePath);
  return true;
}

bool ModBrowser::GetModfilesDataByModId(int modId) {
  const HttpReply reply = Request(fmt::format("/mods/{}/files", modId));
  if (!reply.ok()) {
    LogError("Error fetching modfiles: {}", reply.error);
    Pop("Failed to get file");
    return false;
  }
  const std::optional<ZavModIo::ModfileResponse> files = ZavModIo::ReadModfiles(reply.body);
  // Points into files->data, so files has to outlive it.
  const ZavModIo::Modfile* current = files ? ZavModIo::CurrentFile(files->data) : nullptr;
  if (!current) {
    LogWarning("No modfiles found for this mod.");
    Pop("No mod files found for this mod");
    return false;
  }
  LogInfo("Most recent modfile download URL: {}", current->download.binary_url);
  Pop("Downloading: " + current->filename);
  DownloadModfile(current->download.binary_url, current->filename, modId, current->version);
  return true;
}

void ModBrowser::UpdateMod(int modid) {
  Pop("Updating mod!");
  GetModfilesDataByModId(modid);
}

void ModBrowser::DownloadModfile(const std::string& downloadUrl, const std::string& filename, int modid,
                                 const std::string& version) {
  // Both would write the same file.
  if (transfers_.contains(modid)) return Pop("Error downloading mod: it is being downloaded already");
  // The folder belongs to this mod alone, because UnzipAndDelete later removes it with all it
  // holds.
  const std::string folder = Use<DataFolder>().PathOf("Cache/Downloads/" + Md5Hex(std::to_string(modid)));
  const std::string path = folder + "/" + Md5Hex(filename) + fs::path(filename).extension().string();
  if (!MakeFolders(folder)) return Pop("Error downloading mod: cannot make " + folder);
  // The entry has to be in transfers_ before the continuation is attached, since Finish looks it
  // up with at(), which throws for a missing id.
  Transfer& transfer = transfers_[modid] = {modid, filename, version, path};
  transfer.download = Use<Http>().Download({.url = downloadUrl}, path);
  if (Download_UI && Download_Progress_Prafab) {
    Download_UI->SetActive(true);
    Object& bar = world().Instantiate(*Download_Progress_Prafab, {.parent = Download_UI});
    bar.SetLocalPose({}, {});
    transfer.bar = bar;
  }
  // Holds the id and not the reference, because Finish erases the entry.
  transfer.download->finished.Then(*this, [this, modid](const HttpReply& reply) { Finish(modid, reply); });
}

void ModBrowser::OnFrame() {
  for (const auto& [id, transfer] : transfers_) {
    // Without a progress area or template the transfer has no bar and runs unseen.
    if (!transfer.bar) continue;
    if (const Ref<Sprite> fill = transfer.bar->Child(0).Get<Sprite>())
      fill->amount = transfer.download->progress;
  }
}

void ModBrowser::Finish(int mod_id, const HttpReply& reply) {
  // A copy, because the next line destroys the entry while the rest still needs its bar, names and
  // path. Erasing it at once also lets the mod be downloaded again if the install fails.
  const Transfer transfer = transfers_.at(mod_id);
  transfers_.erase(mod_id);
  if (transfer.bar) transfer.bar->Destroy();
  if (!reply.ok()) {
    LogError("Download failed: {}", reply.error);
    return Pop("Download failed: " + reply.error);
  }
  Pop("Download completed: " + transfer.file_name);
  LogInfo("Download completed: {}", transfer.download_path);
  Install(transfer);
}

// Into a new folder first: a broken archive leaves the installed mod as it was, and it still counts as what
// its record says.
void ModBrowser::Install(const Transfer& transfer) {
  // For mod 42 these are "42" under the install root, "Cache/Installing/42" for the new files and
  // "Cache/Installing/42.old" for the ones being replaced.
  const std::string installed = modmanager->InstallRoot() + "/" + std::to_string(transfer.mod_id);
  const std::string fresh = Use<DataFolder>().PathOf("Cache/Installing/" + std::to_string(transfer.mod_id));
  const std::string old = fresh + ".old";
  // An install that was broken off may have left both folders. Unpack refuses files that are
  // already there, so the new folder has to start empty.
  RemovePath(fresh);
  RemovePath(old);
  MakeFolders(fresh);
  if (!UnzipAndDelete(transfer.download_path, fresh)) {
    RemovePath(fresh);
    return Pop("Error unzipping the file: the mod was not changed");
  }
  std::error_code error;
  // The old folder is moved aside first, since a rename cannot replace a folder that holds files.
  // A first install has nothing to move, and error stays clear for the next step.
  if (fs::exists(installed)) fs::rename(installed, old, error);
  if (!error) fs::rename(fresh, installed, error);
  if (error) {
    // Puts the old mod back when the second rename failed. If the first one failed, the mod is
    // still in its place and there is nothing to undo.
    if (fs::exists(old) && !fs::exists(installed)) fs::rename(old, installed, error);
    LogError("Error installing the mod: {}", error.message());
    return Pop("Error installing the mod");
  }
  // The old files are given up only once the new ones are in place.
  RemovePath(old);
  // Written after the move and before the reload, into the final folder, where it replaces a
  // version.json that came with the archive.
  WriteLocalModInfo(transfer.mod_id, installed, transfer.version, transfer.file_name);
  Pop("Mod installed successfully");
  modmanager->ReloadModsFinal_Submit();
}

void ModBrowser::WriteLocalModInfo(int modid, const std::string& dir, const std::string& file_version,
                                   const std::string& file_name) {
  const std::optional<Mod> mod = GetModInfoByModIDDirectly(modid);
  // Without the mod's data the date is 0. Any dated mod is then newer in isModRequiresUpdate, and
  // the file's name and version alone decide.
  const nlohmann::ordered_json record = {{"id", modid},
                                         {"date_updated", mod ? mod->date_updated : 0},
                                         {"file_name", file_name},
                                         {"file_version", file_version}};
  if (const std::string error = ReplaceFile(dir + "/version.json", record.dump(4)); !error.empty())
    LogError("{}", error);
}

// A missing file, broken text and JSON that is no object all count as no record; a missing key
// gets 0 or an empty text.
std::optional<LocalModInfoJson> ModBrowser::LoadLocalModInfo(const std::string& dir) {
  const std::optional<std::string> text = ReadWholeFile(dir + "/version.json");
  if (!text) return std::nullopt;
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  LocalModInfoJson record;
  record.id = json.value("id", 0);
  record.date_updated = json.value("date_updated", int64_t{0});
  record.file_name = json.value("file_name", "");
  record.file_version = json.value("file_version", "");
  return record;
}

bool ModBrowser::isModRequiresUpdate(int modid) {
  const std::optional<LocalModInfoJson> local =
      LoadLocalModInfo(modmanager->InstallRoot() + "/" + std::to_string(modid));
  // A mod without a record is never reported as outdated, and no request is made for it.
  if (!local) return false;
  const std::optional<LocalModInfoJson> remote = GetModFileVersionByModId(modid);
  // Asked only when remote is there, which saves a request. It also means that a mod found here
  // guarantees remote for the comparison below.
  const std::optional<Mod> mod = remote ? GetModInfoByModIDDirectly(modid) : std::nullopt;
  // Both have to hold, a newer date and another file: dates 100 and 200 with the same file name
  // and version need no update, as when only the mod's page was edited.
  return mod && local->date_updated < mod->date_updated &&
         (remote->file_name != local->file_name || remote->file_version != local->file_version);
}

}  // namespace zav
