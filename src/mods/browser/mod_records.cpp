/*
 * Turns the mod service's JSON replies into plain structs. The three public readers first pass the
 * text through Parse, which accepts just a JSON object, and then fill a record with Take for
 * single values, Member for nested objects and Array for lists. Missing or mistyped fields are not
 * errors: they leave the struct's defaults, so only text that fails Parse gives null. CurrentFile
 * then picks one entry from the files that ReadModfiles returned.
 */
#include "mods/browser/mod_records.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zav::ZavModIo {
namespace {

using Json = nlohmann::json;

// Wrong types read as the defaults, as a lenient reader of plain records does.
template <class T>
void Take(const Json& object, const char* name, T& value) {
  // A missing name leaves the value untouched, so the caller's default survives.
  const auto found = object.find(name);
  if (found == object.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (found->is_string()) value = found->template get<std::string>();
  } else {
    // Only JSON integers count here: 5 is taken, while 5.0, "5" and true leave the default.
    if (found->is_number_integer()) value = found->template get<T>();
  }
}

// Gives back a shared empty object when the member is missing or not an object, so callers can
// chain Take without checks. It is static because the returned reference must outlive the call.
const Json& Member(const Json& object, const char* name) {
  static const Json kNone = Json::object();
  const auto found = object.find(name);
  return found != object.end() && found->is_object() ? *found : kNone;
}

// A missing or non-array member gives an empty list. Items are passed to the reader whatever their
// type, so the list keeps the array's length: [3, {"id": 7}] read with ModFrom gives two mods,
// with ids 0 and 7.
template <class T, class Read>
std::vector<T> Array(const Json& object, const char* name, Read read) {
  std::vector<T> items;
  const auto found = object.find(name);
  if (found == object.end() || !found->is_array()) return items;
  for (const Json& item : *found) items.push_back(read(item));
  return items;
}

Mod ModFrom(const Json& json) {
  Mod mod;
  if (!json.is_object()) return mod;
  // The table pairs JSON names with pointers into the local mod. Its pointers share one type, int,
  // so the 64-bit dates below are read separately.
  for (const auto& [name, field] : {std::pair("id", &mod.id),
                                    {"game_id", &mod.game_id},
                                    {"status", &mod.status},
                                    {"visible", &mod.visible},
                                    {"maturity_option", &mod.maturity_option},
                                    {"community_options", &mod.community_options},
                                    {"monetisation_options", &mod.monetisation_options},
                                    {"price", &mod.price},
                                    {"tax", &mod.tax}}) {
    Take(json, name, *field);
  }
  Take(json, "date_added", mod.date_added);
  Take(json, "date_updated", mod.date_updated);
  Take(json, "date_live", mod.date_live);
  for (const auto& [name, field] : {std::pair("name", &mod.name),
                                    {"name_id", &mod.name_id},
                                    {"summary", &mod.summary},
                                    {"description", &mod.description},
                                    {"description_plaintext", &mod.description_plaintext},
                                    {"profile_url", &mod.profile_url}}) {
    Take(json, name, *field);
  }
  // Without a submitted_by object this is the empty one, and the author keeps id 0 and empty
  // names.
  const Json& author = Member(json, "submitted_by");
  Take(author, "id", mod.submitted_by.id);
  Take(author, "name_id", mod.submitted_by.name_id);
  Take(author, "username", mod.submitted_by.username);
  Take(author, "profile_url", mod.submitted_by.profile_url);
  const Json& logo = Member(json, "logo");
  for (const auto& [name, field] : {std::pair("filename", &mod.logo.filename),
                                    {"original", &mod.logo.original},
                                    {"thumb_320x180", &mod.logo.thumb_320x180},
                                    {"thumb_640x360", &mod.logo.thumb_640x360},
                                    {"thumb_1280x720", &mod.logo.thumb_1280x720}}) {
    Take(logo, name, *field);
  }
  mod.media.images = Array<Image>(Member(json, "media"), "images", [](const Json& item) {
    Image image;
    if (!item.is_object()) return image;
    Take(item, "filename", image.filename);
    Take(item, "original", image.original);
    Take(item, "thumb_320x180", image.thumb_320x180);
    Take(item, "thumb_1280x720", image.thumb_1280x720);
    return image;
  });
  mod.tags = Array<ModTag>(json, "tags", [](const Json& item) {
    ModTag tag;
    if (!item.is_object()) return tag;
    Take(item, "name", tag.name);
    Take(item, "date_added", tag.date_added);
    return tag;
  });
  return mod;
}

std::optional<Json> Parse(const std::string& text) {
  // The false turns exceptions off: broken text comes back as a discarded value, which the next
  // line turns into null.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

}  // namespace

std::optional<Mod> ReadMod(const std::string& text) {
  const std::optional<Json> json = Parse(text);
  return json ? std::optional(ModFrom(*json)) : std::nullopt;
}

// An object without the expected fields still counts as a list: "{}" gives no mods and both counts
// 0, not null.
std::optional<ModListResponse> ReadModList(const std::string& text) {
  const std::optional<Json> json = Parse(text);
  if (!json) return std::nullopt;
  ModListResponse list;
  list.data = Array<Mod>(*json, "data", ModFrom);
  Take(*json, "result_count", list.result_count);
  Take(*json, "result_total", list.result_total);
  return list;
}

std::optional<ModfileResponse> ReadModfiles(const std::string& text) {
  const std::optional<Json> json = Parse(text);
  if (!json) return std::nullopt;
  ModfileResponse files;
  files.data = Array<Modfile>(*json, "data", [](const Json& item) {
    Modfile file;
    if (!item.is_object()) return file;
    Take(item, "id", file.id);
    Take(item, "filename", file.filename);
    Take(item, "version", file.version);
    // The address sits one level down, in the item's download object; without that object
    // binary_url stays empty.
    Take(Member(item, "download"), "binary_url", file.download.binary_url);
    return file;
  });
  return files;
}

// The pointer leads into the caller's vector, so it holds only while that vector lives and is not
// changed. Among equal versions the first wins: for "1.2", "1.3", "1.3" it is the second entry.
const Modfile* CurrentFile(const std::vector<Modfile>& files) {
  const auto newest = std::ranges::max_element(files, {}, &Modfile::version);
  return newest == files.end() ? nullptr : &*newest;
}

}  // namespace zav::ZavModIo
