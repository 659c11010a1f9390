#include "services/mods/mod_catalogue.h"

#include <random>

#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "services/mods/mod_payloads.h"
#include "services/mods/mod_store.h"
#include "services/mods/stored_files.h"

namespace zav {
namespace {

constexpr const char* kFirstWords[] = {"Dusty",  "Red",    "Alpine", "Night",  "Muddy",
                                       "Golden", "Rapid",  "Wild",   "Frozen", "Coastal",
                                       "Iron",   "Silent", "Rocky",  "Neon",   "Old"};
constexpr const char* kSecondWords[] = {"Ridge",  "Valley",  "Rider", "Track", "Quarry", "Dunes", "Forest",
                                        "Canyon", "Circuit", "Trail", "Pass",  "Works",  "Line",  "Bowl"};
constexpr const char* kAuthors[] = {"Bmxer",     "ridgeline", "KTMfan",     "mudlark", "Petra_V", "holeshot",
                                    "twostroke", "Jonas",     "scrub_king", "Lena.M",  "whoops",  "Ozzy77"};
constexpr const char* kFeaturedTitles[] = {"Ride of the week", "Fresh gear", "Sunday map", "Made by a friend",
                                           "Try this one"};
constexpr const char* kSummaries[] = {
    "Made over many evenings.", "A quick one for the weekend.", "",
    "Tested with every bike in the garage, and with a few friends riding together on a Sunday afternoon.",
    "Fresh colours."};

std::string NameIdOf(const std::string& name, int64_t id) {
  std::string slug;
  for (char c : ToLower(name)) slug += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '-';
  return slug + "-" + std::to_string(id);
}

// Every kind among the first mods, then mostly the kinds that players download.
ModKind KindOf(int index, std::mt19937& random) {
  if (index < kModKinds) return static_cast<ModKind>(index);
  static constexpr ModKind kCommon[] = {
      ModKind::kMap,         ModKind::kSuit,         ModKind::kHelmet,         ModKind::kBikeSkin,
      ModKind::kEngineSound, ModKind::kMap,          ModKind::kSuitWithNormal, ModKind::kEditorMap,
      ModKind::kModel,       ModKind::kTrackExtended};
  return kCommon[random() % std::size(kCommon)];
}

ModRecord MakeRecord(int64_t id, int index, ModKind kind, std::mt19937& random, int64_t now) {
  ModRecord mod;
  mod.id = id;
  mod.name = index == 0 ? "bmx park"
                        : std::string(kFirstWords[random() % std::size(kFirstWords)]) + " " +
                              kSecondWords[random() % std::size(kSecondWords)] + " " + std::to_string(id);
  mod.name_id = NameIdOf(mod.name, id);
  mod.author_id = 1 + random() % std::size(kAuthors);
  mod.author = kAuthors[mod.author_id - 1];
  mod.summary = kSummaries[random() % std::size(kSummaries)];
  mod.description =
      mod.summary.empty() ? "" : mod.summary + "\n\nEnjoy the ride, and tell me what to change.";
  mod.date_added = now - 400 * 86400 + static_cast<int64_t>(random() % (300 * 86400));
  mod.date_updated = mod.date_added + static_cast<int64_t>(random() % (90 * 86400));
  if (index == 0) mod.date_updated = now - 3600;  // The first is among the newest, for players to find.
  mod.tags = InfoOf(kind).tags;
  if (index % 37 == 5) mod.tags.clear();
  if (index % 11 == 3) mod.tags.push_back("BMX");
  if (kind == ModKind::kEngineSound && index % 2) mod.tags = {random() % 2 ? "2 Stroke" : "Other"};
  mod.images = static_cast<int>(random() % 4);
  mod.downloads_base = static_cast<int64_t>(random() % 500);
  return mod;
}

std::string TopFolderOf(const std::string& name) {
  std::string top;
  for (char c : name) top += c == ' ' ? '_' : c;
  return top;
}

std::optional<ModKind> KindNamed(const std::string& name) {
  for (int kind = 0; kind < kModKinds; ++kind)
    if (name == InfoOf(static_cast<ModKind>(kind)).name) return static_cast<ModKind>(kind);
  return std::nullopt;
}

std::string MakeZip(const std::string& path, ModKind kind, int64_t mod_id, const std::string& name) {
  if (kind == ModKind::kCorruptZip) return StoreFile(path, "PK\x03\x04 this archive was cut short");
  return WriteZip(path, ModPayload(kind, mod_id, name));
}

}  // namespace

std::string GenerateCatalogue(ModStore& store, int count, uint32_t seed, int64_t now) {
  if (count < 0 || count > 100'000) return "from 0 to 100,000 mods at a time";
  std::mt19937 random(seed);
  const int64_t first = std::max<int64_t>(store.HighestId(), 1000) + 1;
  std::vector<ModRecord> mods;
  std::vector<ModFileRecord> files;
  for (int index = 0; index < count; ++index) {
    const ModKind kind = KindOf(index, random);
    mods.push_back(MakeRecord(first + index, index, kind, random, now));
    if (kind == ModKind::kNoFiles) continue;
    // Some mods carry several versions; the newest by its text is the current one.
    for (const char* version : index % 7 == 2 ? std::vector{"1.0", "1.10", "1.9"} : std::vector{"1.0"}) {
      files.push_back({.mod_id = index,
                       .filename = TopFolderOf(mods.back().name) + ".zip",
                       .version = version,
                       .stored = "files/" + std::to_string(first + index) + "_" + version + ".zip",
                       .recipe = InfoOf(kind).name});
    }
  }
  store.Add(mods, files);
  if (store.Featured().empty()) {
    std::vector<FeaturedEntry> featured;
    for (int64_t id = first; id < first + std::min(count, 5); ++id)
      featured.push_back({id, kFeaturedTitles[id - first], id == first ? "original" : ""});
    store.SetFeatured(featured);
  }
  return "";
}

std::optional<std::string> ModFileBytes(ModStore& store, const ModFileRecord& file) {
  const std::string path = store.folder() + "/" + file.stored;
  if (std::optional<std::string> bytes = ReadWholeFile(path)) return bytes;
  const std::optional<ModKind> kind = KindNamed(file.recipe);
  const std::optional<ModRecord> mod = store.Find(file.mod_id, 0);
  if (!kind || !mod || !MakeZip(path, *kind, mod->id, mod->name).empty()) return std::nullopt;
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (bytes) store.SetSize(file.id, static_cast<int64_t>(bytes->size()));
  return bytes;
}

std::string PublishModFile(ModStore& store, int64_t mod_id, const std::string& file,
                           const std::string& version, int64_t now) {
  if (!store.Find(mod_id, now)) return "no mod " + std::to_string(mod_id);
  if (version.empty() || version.size() > 32) return "a version of 1 to 32 characters";
  // "@" stands for the mod's newest file, published again under the new version.
  std::optional<std::string> bytes;
  std::string name = file.substr(file.find_last_of('/') + 1);
  if (file == "@") {
    const std::vector<ModFileRecord> files = store.Files(mod_id);
    if (files.empty()) return "mod " + std::to_string(mod_id) + " has no file to publish again";
    bytes = ModFileBytes(store, files.back());
    name = files.back().filename;
  } else {
    bytes = ReadWholeFile(file);
  }
  if (!bytes) return "cannot read " + file;
  const std::string stored = "files/" + std::to_string(mod_id) + "_published_" + std::to_string(now) + ".zip";
  if (std::string failed = StoreFile(store.folder() + "/" + stored, *bytes); !failed.empty()) return failed;
  store.AddFile({.mod_id = mod_id,
                 .filename = name,
                 .version = version,
                 .stored = stored,
                 .size = static_cast<int64_t>(bytes->size())});
  store.Touch(mod_id, now);
  return "";
}

ModSubject SubjectOf(ModStore& store, int64_t mod_id) {
  const std::vector<ModFileRecord> files = store.Files(mod_id);
  const std::optional<ModKind> kind = files.empty() ? std::nullopt : KindNamed(files.front().recipe);
  switch (kind.value_or(ModKind::kMap)) {
    case ModKind::kSuit:
    case ModKind::kSuitWithNormal:
    case ModKind::kEscapingEntry: return ModSubject::kSuit;
    case ModKind::kHelmet:
    case ModKind::kHelmetWithNormal: return ModSubject::kHelmet;
    default: return ModSubject::kScene;
  }
}

bool RemoveMod(ModStore& store, int64_t mod_id) {
  const std::vector<ModFileRecord> files = store.Files(mod_id);
  if (!store.Remove(mod_id)) return false;
  for (const ModFileRecord& file : files) RemoveStored(store.folder() + "/" + file.stored);
  return true;
}

}  // namespace zav
