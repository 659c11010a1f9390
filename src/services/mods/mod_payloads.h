#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/mods/zip_writer.h"

namespace zav {

// What the generated mods hold, kind by kind: the service only serves them, the game's mod manager tells
// them apart by their files.
enum class ModKind {
  kMap,
  kScriptedMap,
  kCanvasMap,
  kGarageNamedMap,
  kSuit,
  kSuitWithNormal,
  kHelmet,
  kHelmetWithNormal,
  kBikeSkin,
  kEngineSound,
  kModel,
  kTrack,
  kTrackExtended,
  kEditorMap,
  kIncompatible,
  // Broken and hostile ones.
  kNoFiles,
  kCorruptZip,
  kEscapingEntry,
  kLinkEntry,
};
inline constexpr int kModKinds = static_cast<int>(ModKind::kLinkEntry) + 1;

struct ModKindInfo {
  const char* name;  // As the operator names it.
  std::vector<std::string> tags;
};
const ModKindInfo& InfoOf(ModKind kind);

// The entries of a mod's zip, all in the one folder `top`.
std::vector<ZipEntry> ModPayload(ModKind kind, int64_t mod_id, const std::string& top);

// A map bundle holding one scene of that name; `scripted` and `canvas` put in what the game must refuse or
// strip.
std::string MapBundle(const std::string& scene, bool scripted, bool canvas);

}  // namespace zav
