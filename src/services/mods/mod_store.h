#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zav {

class Database;

// What the mod service keeps: its mods with their uploaded files, the downloads counted per day, the maker's
// featured list, the maps of the map server, the operator's test switches and the log of requests. The
// files themselves lie beside the database, in `folder`.
struct ModRecord {
  int64_t id = 0;
  std::string name;
  std::string name_id;
  std::string summary;
  std::string description;
  std::string author;
  int64_t author_id = 0;
  int64_t date_added = 0;
  int64_t date_updated = 0;
  std::vector<std::string> tags;
  int images = 0;  // Gallery pictures, 0 to 3.
  int64_t downloads_base = 0;
  int64_t downloads_today = 0;  // Read only: the base and the downloads of the last day.
};

struct ModFileRecord {
  int64_t id = 0;
  int64_t mod_id = 0;
  std::string filename;
  std::string version;
  std::string stored;  // The file's name in the store's folder.
  int64_t size = 0;
  // For a file of the generated catalogue, the kind of mod it holds: the zip is made when first asked for.
  std::string recipe;
};

struct FeaturedEntry {
  int64_t mod_id = 0;
  std::string title;
  std::string thumbnail;  // An address, or "original".
};

enum class ModSort { kDateUpdated, kDownloadsToday };

class ModStore {
 public:
  ModStore(Database& database, std::string folder);

  Database& database() { return database_; }
  const std::string& folder() const { return folder_; }

  // Mods with their files, all at once; a file's `mod_id` is its mod's index in `mods`.
  void Add(const std::vector<ModRecord>& mods, const std::vector<ModFileRecord>& files);
  // Gives the new file's id; the file must already lie in the folder under `stored`, unless made by recipe.
  int64_t AddFile(const ModFileRecord& file);
  int64_t HighestId();
  // The generated zip of a file is written.
  void SetSize(int64_t file_id, int64_t size);
  bool Remove(int64_t mod_id);
  // Makes the mod count as updated now.
  void Touch(int64_t mod_id, int64_t now);

  int64_t Count();
  std::vector<ModRecord> List(ModSort sort, int64_t offset, int64_t limit, int64_t now);
  std::optional<ModRecord> Find(int64_t mod_id, int64_t now);
  std::optional<ModRecord> FindByNameId(const std::string& name_id, int64_t now);
  std::vector<ModFileRecord> Files(int64_t mod_id);
  std::optional<ModFileRecord> File(int64_t file_id);
  void CountDownload(int64_t file_id, int64_t now);

  std::vector<FeaturedEntry> Featured();
  void SetFeatured(const std::vector<FeaturedEntry>& entries);

  // The map server's entries, in their order, and the stored file of each.
  std::vector<std::pair<std::string, std::string>> ServerMaps();
  void AddServerMap(const std::string& entry, const std::string& stored);
  bool RemoveServerMap(const std::string& entry);

  // Test switches, shared with the operator's commands in another process.
  int64_t Switch(const std::string& name);
  void SetSwitch(const std::string& name, int64_t value);
  // Takes one from a positive switch and tells whether it was positive.
  bool TakeSwitch(const std::string& name);

  void LogRequest(int64_t now, const std::string& what, int status);
  std::vector<std::string> Requests();

 private:
  Database& database_;
  std::string folder_;
};

}  // namespace zav
