#pragma once

#include <optional>
#include <string>

namespace zav {

// "version.json" in an installed mod's folder: which file of the mod is installed, and the mod's date on the
// service at the time. The update test compares the service's current file with it.
struct LocalModInfoJson {
  int id = 0;
  int date_updated = 0;
  std::string file_name;
  std::string file_version;
};

// Nothing when the folder has no record, or one that cannot be read.
std::optional<LocalModInfoJson> LoadLocalModInfo(const std::string& dir);
// Gives the reason if it failed, and an empty text if not.
std::string WriteLocalModInfo(const std::string& dir, const LocalModInfoJson& info);

// Whether the service has a newer file than the one installed: the mod is dated later there, and the current
// file differs by name or version.
bool NeedsUpdate(const std::optional<LocalModInfoJson>& local,
                 const std::optional<LocalModInfoJson>& remote_file,
                 std::optional<int64_t> remote_date_updated);

// Unpacks a downloaded archive into a new folder beside the install folder and, only if all of it came out,
// puts that folder in the old one's place and writes the version record into it. A failure leaves the old
// install as it was. The archive is removed either way. Gives the reason if it
// failed, and an empty text if not.
std::string InstallArchive(const std::string& archive, const std::string& install_folder,
                           const LocalModInfoJson& info);

// The folders that an install keeps beside a mod's own while it works: never a mod themselves.
bool IsInstallLeftover(const std::string& folder_name);
// Finishes or undoes, in the install root, each install that was cut short (the game killed while it
// unpacked or swapped): a new folder that is whole, with its record, takes the mod's place if that is empty;
// else the old one goes back there; whatever is left over goes.
void TidyInterruptedInstalls(const std::string& root);

}  // namespace zav
