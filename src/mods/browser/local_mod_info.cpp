#include "mods/browser/local_mod_info.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/zip_unpack.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecord = "version.json";

}  // namespace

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
  nlohmann::ordered_json record;
  record["id"] = info.id;
  record["date_updated"] = info.date_updated;
  record["file_name"] = info.file_name;
  record["file_version"] = info.file_version;
  return ReplaceFile(dir + "/" + kRecord, record.dump(4));
}

bool NeedsUpdate(const std::optional<LocalModInfoJson>& local,
                 const std::optional<LocalModInfoJson>& remote_file,
                 std::optional<int64_t> remote_date_updated) {
  if (!local || !remote_file || !remote_date_updated) return false;
  return local->date_updated < *remote_date_updated &&
         (remote_file->file_name != local->file_name || remote_file->file_version != local->file_version);
}

std::string InstallArchive(const std::string& archive, const std::string& install_folder,
                           const LocalModInfoJson& info) {
  const std::string fresh = install_folder + ".new";
  const std::string old = install_folder + ".old";
  RemovePath(fresh);
  std::string failed = FileExists(archive) ? UnpackZip(archive, fresh) : "The zip file does not exist.";
  if (failed.empty()) failed = WriteLocalModInfo(fresh, info);
  RemovePath(archive);
  if (!failed.empty()) {
    RemovePath(fresh);
    return failed;
  }
  std::error_code error;
  RemovePath(old);
  if (fs::exists(install_folder)) fs::rename(install_folder, old, error);
  if (!error) fs::rename(fresh, install_folder, error);
  if (error) {
    // Back as it was.
    if (!fs::exists(install_folder) && fs::exists(old)) fs::rename(old, install_folder, error);
    RemovePath(fresh);
    return "cannot put the new files in place";
  }
  RemovePath(old);
  return "";
}

}  // namespace zav
