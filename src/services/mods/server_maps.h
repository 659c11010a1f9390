#pragma once

#include <string>

namespace zav {

class ModStore;

// Offers `file` on the map server as `entry`; an entry ending with ".txt" is served as the address of the
// file. Gives the reason if it failed, and an empty text if not.
std::string AddServerMap(ModStore& store, const std::string& entry, const std::string& file);
bool RemoveServerMap(ModStore& store, const std::string& entry);
// Two maps of the first catalogue, one of them behind a ".txt" entry.
std::string AddSampleServerMaps(ModStore& store);

}  // namespace zav
