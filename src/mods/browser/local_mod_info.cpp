/*
 * Keeps mod installs whole on disk. InstallArchive unpacks into a ".new" folder, writes the
 * version record there, moves the present install to ".old" and renames the new folder into place.
 * TidyInterruptedInstalls reads those same folders to repair an install that was cut short, taking
 * the record as the sign of a complete one. NeedsUpdate compares a loaded record with the
 * service's data.
 */
#include "mods/browser/local_mod_info.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/zip_unpack.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecord = "version.json";
// Both endings must have the same length: TidyInterruptedInstalls cuts either one off by the size
// of kFresh.
constexpr std::string_view kFresh = ".new", kOld = ".old";

// An empty text is no number, so a folder named just ".new" is not taken for a leftover.
bool IsNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Links are not followed, so a link to a folder does not count as one. The error code keeps a
// missing path from throwing.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error));
}

}  // namespace

// Only an unreadable file or a record that is no object gives nothing. A field that is missing or
// of the wrong type reads as 0 or empty: an id of "12" in quotes becomes 0.
std::optional<LocalModInfoJson> LoadLocalModInfo(const std::string& dir) {
  const std::optional<std::string> text = ReadWholeFile(dir + "/" + kRecord);
  if (!text) return std::nullopt;
  const nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  LocalModInfoJson info;
  const auto number = [&](const char* name) {
    const auto found = record.find(name);
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
  };
  const auto text_of = [&](const char* name) {
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  info.id = number("id");
  info.date_updated = number("date_updated");
  info.file_name = text_of("file_name");
  info.file_version = text_of("file_version");
  return info;
}

std::string WriteLocalModInfo(const std::string& dir, const LocalModInfoJson& info) {
  // The ordered kind writes the fields in the order set here; the plain one would sort them by
  // name.
  nlohmann::ordered_json record;
  record["id"] = info.id;
  record["date_updated"] = info.date_updated;
  record["file_name"] = info.file_name;
  record["file_version"] = info.file_version;
  return ReplaceFile(dir + "/" + kRecord, record.dump(4));
}

// Anything unknown means no update. With a local date of 100 and a remote one of 200, version
// "1.0" on both sides gives false, while "1.1" on the service gives true. A different file under
// an equal date gives false.
bool NeedsUpdate(const std::optional<LocalModInfoJson>& local,
                 const std::optional<LocalModInfoJson>& remote_file,
                 std::optional<int64_t> remote_date_updated) {
  if (!local || !remote_file || !remote_date_updated) return false;
  return local->date_updated < *remote_date_updated &&
         (remote_file->file_name != local->file_name || remote_file->file_version != local->file_version);
}

std::string InstallArchive(const std::string& archive, const std::string& install_folder,
                           const LocalModInfoJson& info) {
  const std::string fresh = install_folder + std::string(kFresh);
  const std::string old = install_folder + std::string(kOld);
  // Files left by an earlier attempt would otherwise mix with the new ones.
  RemovePath(fresh);
  std::string failed = FileExists(archive) ? UnpackZip(archive, fresh) : "The zip file does not exist.";
  // Written before the swap, so that the files and their record arrive under the final name
  // together.
  if (failed.empty()) failed = WriteLocalModInfo(fresh, info);
  RemovePath(archive);
  if (!failed.empty()) {
    RemovePath(fresh);
    return failed;
  }
  std::error_code error;
  // A folder cannot be renamed onto one that still holds files, so the former ".old" has to go
  // first.
  RemovePath(old);
  if (fs::exists(install_folder)) fs::rename(install_folder, old, error);
  if (!error) fs::rename(fresh, install_folder, error);
  // If the first rename failed, the install still stands and nothing moves back; if the second
  // did, its place is empty and the old folder returns.
  if (error) {
    // Back as it was.
    if (!fs::exists(install_folder) && fs::exists(old)) fs::rename(old, install_folder, error);
    RemovePath(fresh);
    return "cannot put the new files in place";
  }
  // Kept until the new folder is in place, as it is the only copy to go back to.
  RemovePath(old);
  return "";
}

// Only downloads install, into folders named by the mod's number, so a folder that a player put in by hand
// keeps its name whatever it is.
bool IsInstallLeftover(const std::string& folder_name) {
  // "123.new" and "123.old" match; "bike.old" and "123" do not.
  return std::ranges::any_of(
      std::initializer_list<std::string_view>{kFresh, kOld}, [&](std::string_view end) {
        return folder_name.ends_with(end) && IsNumber(folder_name.substr(0, folder_name.size() - end.size()));
      });
}

// Must not run during an install, whose working folders it would move or remove.
void TidyInterruptedInstalls(const std::string& root) {
  // A set, because "12.new" and "12.old" both yield 12, which is then handled once.
  std::set<std::string> cut_short;
  for (const std::string& name : ListFolder(root))
    if (IsInstallLeftover(name)) cut_short.insert(name.substr(0, name.size() - kFresh.size()));
  for (const std::string& id : cut_short) {
    const std::string mod = root + "/" + id, fresh = mod + std::string(kFresh), old = mod + std::string(kOld);
    std::error_code error;
    // A link standing in the mod's place counts as present even if its target is gone, so nothing
    // is moved onto it.
    if (!fs::exists(fs::symlink_status(mod, error))) {
      // Killed between the two steps of the swap: the new folder if it came out whole, else the old one.
      const std::string& back = IsFolder(fresh) && FileExists(fresh + "/" + kRecord) ? fresh : old;
      // The old folder may be missing too, as when a first install was killed while unpacking;
      // then nothing is moved and the partial folder is removed below.
      if (IsFolder(back)) {
        fs::rename(back, mod, error);
        LogWarning("The install of mod {} was cut short; the {} files are kept", id,
                   &back == &fresh ? "new" : "old");
      }
    }
    // A folder moved into place no longer has this name, so only what was not chosen is left to
    // remove.
    RemovePath(fresh);
    RemovePath(old);
  }
}

}  // namespace zav
