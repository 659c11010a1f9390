/*
 * Turns the service's JSON replies into plain records without throwing on a malformed reply. Each
 * public parser first has ParseObject refuse text that is no JSON object, then copies fields one
 * by one through Read, Object and EachOf. These three treat a missing field and one of the wrong
 * type alike, so a damaged entry costs only its own value and the rest of the reply is still read.
 */
#include "mods/browser/zav_mod_io.h"

#include <nlohmann/json.hpp>

namespace zav::ZavModIo {
namespace {

using nlohmann::json;

// A field of the wanted type, or the start value: a reply with a field of another type is read around it.
template <typename T>
void Read(const json& from, const char* name, T& into) {
  const auto found = from.find(name);
  if (found == from.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (found->is_string()) into = found->get<std::string>();
  } else if constexpr (std::is_integral_v<T>) {
    // A quoted "5" or a 5.0 is no integer here and leaves the field alone. The range test guards
    // the narrowing below: 3000000000 is above an int's 2147483647, so an int keeps its start
    // value, while an int64_t takes the number.
    if (found->is_number_integer()) {
      const auto value = found->get<int64_t>();
      if (value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max())
        into = static_cast<T>(value);
    }
  }
}

// Gives a shared empty object when the field is missing or no object, so that reads can be
// chained: without "submitted_by", the avatar is looked up in the empty object and each of its
// reads finds nothing. Otherwise the result points into `from`, which must outlive it.
const json& Object(const json& from, const char* name) {
  static const json kNone = json::object();
  const auto found = from.find(name);
  return found != from.end() && found->is_object() ? *found : kNone;
}

// Runs zero times for a missing field or one that is no array. Numbers, nulls and nested arrays
// are dropped here, but objects and strings both get through, so each callback has to test for the
// kind it wants.
template <typename F>
void EachOf(const json& from, const char* name, F&& each) {
  const auto found = from.find(name);
  if (found == from.end() || !found->is_array()) return;
  for (const json& item : *found)
    if (item.is_object() || item.is_string()) each(item);
}

Mod ReadMod(const json& from) {
  Mod mod;
  Read(from, "id", mod.id);
  Read(from, "game_id", mod.game_id);
  Read(from, "status", mod.status);
  Read(from, "visible", mod.visible);
  const json& by = Object(from, "submitted_by");
  Read(by, "id", mod.submitted_by.id);
  Read(by, "name_id", mod.submitted_by.name_id);
  Read(by, "username", mod.submitted_by.username);
  Read(by, "date_online", mod.submitted_by.date_online);
  Read(by, "date_joined", mod.submitted_by.date_joined);
  const json& avatar = Object(by, "avatar");
  Read(avatar, "filename", mod.submitted_by.avatar.filename);
  Read(avatar, "original", mod.submitted_by.avatar.original);
  Read(avatar, "thumb_50x50", mod.submitted_by.avatar.thumb_50x50);
  Read(avatar, "thumb_100x100", mod.submitted_by.avatar.thumb_100x100);
  Read(by, "timezone", mod.submitted_by.timezone);
  Read(by, "language", mod.submitted_by.language);
  Read(by, "profile_url", mod.submitted_by.profile_url);
  Read(from, "date_added", mod.date_added);
  Read(from, "date_updated", mod.date_updated);
  Read(from, "date_live", mod.date_live);
  Read(from, "maturity_option", mod.maturity_option);
  Read(from, "community_options", mod.community_options);
  Read(from, "monetisation_options", mod.monetisation_options);
  Read(from, "price", mod.price);
  Read(from, "tax", mod.tax);
  const json& logo = Object(from, "logo");
  Read(logo, "filename", mod.logo.filename);
  Read(logo, "original", mod.logo.original);
  Read(logo, "thumb_320x180", mod.logo.thumb_320x180);
  Read(logo, "thumb_640x360", mod.logo.thumb_640x360);
  Read(logo, "thumb_1280x720", mod.logo.thumb_1280x720);
  Read(from, "name", mod.name);
  Read(from, "name_id", mod.name_id);
  Read(from, "summary", mod.summary);
  Read(from, "description", mod.description);
  Read(from, "description_plaintext", mod.description_plaintext);
  Read(from, "profile_url", mod.profile_url);
  const json& media = Object(from, "media");
  EachOf(media, "youtube", [&](const json& item) {
    // The push converts the JSON value to std::string, which throws for an object, so the test has
    // to come first.
    if (item.is_string()) mod.media.youtube.push_back(item);
  });
  EachOf(media, "sketchfab", [&](const json& item) {
    if (item.is_string()) mod.media.sketchfab.push_back(item);
  });
  EachOf(media, "images", [&](const json& item) {
    if (!item.is_object()) return;
    Image& image = mod.media.images.emplace_back();
    Read(item, "filename", image.filename);
    Read(item, "original", image.original);
    Read(item, "thumb_320x180", image.thumb_320x180);
    Read(item, "thumb_1280x720", image.thumb_1280x720);
  });
  // [{"name": "Suit"}] gives one tag; a bare ["Suit"] gives none. An object without a name still
  // adds a tag, with the name left empty.
  EachOf(from, "tags", [&](const json& item) {
    if (!item.is_object()) return;
    ModTag& tag = mod.tags.emplace_back();
    Read(item, "name", tag.name);
    Read(item, "date_added", tag.date_added);
  });
  return mod;
}

// With its last argument false, the parser reports bad text as a discarded value instead of an
// exception. That value is no object, so broken text and valid JSON such as [1] both end as
// nothing.
std::optional<json> ParseObject(std::string_view text) {
  json parsed = json::parse(text, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

// An object with none of the known fields still counts as a mod: "{}" gives one whose id is 0.
std::optional<Mod> ParseMod(std::string_view text) {
  const std::optional<json> parsed = ParseObject(text);
  if (!parsed) return std::nullopt;
  return ReadMod(*parsed);
}

std::optional<ModListResponse> ParseModList(std::string_view text) {
  const std::optional<json> parsed = ParseObject(text);
  if (!parsed) return std::nullopt;
  ModListResponse list;
  // True only when "data" is an array: {"data": []} gives true with an empty list, {"data": null}
  // gives false. `contains` must come first, because indexing a const object with a missing key is
  // undefined.
  list.has_data = parsed->contains("data") && (*parsed)["data"].is_array();
  EachOf(*parsed, "data", [&](const json& item) {
    if (item.is_object()) list.data.push_back(ReadMod(item));
  });
  // The counts are the reply's own and are not adjusted to `data`, which can be shorter when
  // entries were skipped.
  Read(*parsed, "result_count", list.result_count);
  Read(*parsed, "result_total", list.result_total);
  return list;
}

// Unlike ParseModList, this does not tell a missing "data" from an empty one: both give an empty
// vector.
std::optional<std::vector<Modfile>> ParseModfiles(std::string_view text) {
  const std::optional<json> parsed = ParseObject(text);
  if (!parsed) return std::nullopt;
  std::vector<Modfile> files;
  EachOf(*parsed, "data", [&](const json& item) {
    if (!item.is_object()) return;
    Modfile& file = files.emplace_back();
    Read(item, "id", file.id);
    Read(item, "filename", file.filename);
    Read(item, "version", file.version);
    Read(Object(item, "download"), "binary_url", file.download.binary_url);
  });
  return files;
}

}  // namespace zav::ZavModIo
