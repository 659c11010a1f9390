/*
 * Keeps the map server's files in the "maps" folder and their entries in the store, writing or
 * deleting the file before the entry changes.
 */
#include "services/mods/server_maps.h"

#include "platform/assets/resources.h"
#include "services/mods/mod_payloads.h"
#include "services/mods/mod_store.h"
#include "services/mods/stored_files.h"

namespace zav {
namespace {

bool ValidEntry(const std::string& entry) {
  // The entry becomes part of a file name, so a slash or ".." is refused.
  return !entry.empty() && entry.size() <= 80 && entry.find("..") == entry.npos &&
         entry.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.- ") ==
             entry.npos;
}

std::string StoreBytes(ModStore& store, const std::string& entry, const std::string& bytes) {
  // "Lakeside.txt" is stored as "Lakeside.bundle", while "Quarry" keeps its name.
  const std::string stored = entry.ends_with(".txt") ? entry.substr(0, entry.size() - 4) + ".bundle" : entry;
  if (std::string failed = StoreFile(store.folder() + "/maps/" + stored, bytes); !failed.empty())
    return failed;
  // Recorded only once the file is in place, so a failed write adds no entry.
  store.AddServerMap(entry, stored);
  return "";
}

}  // namespace

std::string AddServerMap(ModStore& store, const std::string& entry, const std::string& file) {
  if (!ValidEntry(entry)) return "an entry of letters, digits, blanks, \"_\", \"-\" and \".\", at most 80";
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return "cannot read " + file;
  return StoreBytes(store, entry, *bytes);
}

bool RemoveServerMap(ModStore& store, const std::string& entry) {
  // The store is asked first because the stored name can differ from the entry; an unknown entry
  // gives false and deletes nothing.
  for (const auto& [known, stored] : store.ServerMaps()) {
    if (known != entry) continue;
    RemoveStored(store.folder() + "/maps/" + stored);
    return store.RemoveServerMap(entry);
  }
  return false;
}

std::string AddSampleServerMaps(ModStore& store) {
  if (std::string failed = StoreBytes(store, "Quarry", MapBundle("ServerQuarry", false, false));
      !failed.empty())
    return failed;
  return StoreBytes(store, "Lakeside.txt", MapBundle("ServerLakeside", false, false));
}

}  // namespace zav
