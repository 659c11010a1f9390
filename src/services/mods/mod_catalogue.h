#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/mods/mod_pictures.h"

namespace zav {

class ModStore;
struct ModFileRecord;

// Adds `count` generated mods after the highest id in the store, their zips written beside it. The same seed
// gives the same mods. Each kind of mod comes once among the first of them, broken and hostile ones too.
// Gives the reason if it failed, and an empty text if not.
std::string GenerateCatalogue(ModStore& store, int count, uint32_t seed, int64_t now);

// The bytes of a stored file; a file of the generated catalogue is made when first asked for.
std::optional<std::string> ModFileBytes(ModStore& store, const ModFileRecord& file);

// Publishes `file` ("@" for the mod's newest file once more) as a new version of a mod; gives the reason if
// it failed, and an empty text if not.
std::string PublishModFile(ModStore& store, int64_t mod_id, const std::string& file,
                           const std::string& version, int64_t now);

// What the pictures of a mod show, by what its first file was made as.
ModSubject SubjectOf(ModStore& store, int64_t mod_id);

// Removes a mod with its files.
bool RemoveMod(ModStore& store, int64_t mod_id);

}  // namespace zav
