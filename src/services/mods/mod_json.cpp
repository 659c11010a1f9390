#include "services/mods/mod_json.h"

#include <nlohmann/json.hpp>

#include "services/mods/mod_store.h"

namespace zav {
namespace {

std::string Picture(const std::string& base, int64_t mod_id, const std::string& name) {
  return base + "/mods/media/" + std::to_string(mod_id) + "/" + name + ".jpg";
}

}  // namespace

nlohmann::json ModJson(const ModRecord& mod, const std::string& base, const std::string& game_id) {
  nlohmann::json images = nlohmann::json::array();
  for (int i = 1; i <= mod.images; ++i) {
    const std::string name = "image" + std::to_string(i);
    images.push_back({{"filename", name + ".jpg"},
                      {"original", Picture(base, mod.id, name + "_1920x1080")},
                      {"thumb_320x180", Picture(base, mod.id, name + "_320x180")},
                      {"thumb_1280x720", Picture(base, mod.id, name + "_1280x720")}});
  }
  nlohmann::json tags = nlohmann::json::array();
  for (const std::string& tag : mod.tags) tags.push_back({{"name", tag}, {"date_added", mod.date_added}});
  const std::string author_page = base + "/u/" + std::to_string(mod.author_id);
  return {
      {"id", mod.id},
      {"game_id", std::stoll(game_id.empty() ? "0" : game_id)},
      {"status", 1},
      {"visible", 1},
      {"submitted_by",
       {{"id", mod.author_id},
        {"name_id", mod.author},
        {"username", mod.author},
        {"date_online", mod.date_updated},
        {"date_joined", mod.date_added},
        {"avatar",
         {{"filename", "avatar.jpg"},
          {"original", Picture(base, mod.author_id, "avatar_200x200")},
          {"thumb_50x50", Picture(base, mod.author_id, "avatar_50x50")},
          {"thumb_100x100", Picture(base, mod.author_id, "avatar_100x100")}}},
        {"timezone", ""},
        {"language", "en"},
        {"profile_url", author_page}}},
      {"date_added", mod.date_added},
      {"date_updated", mod.date_updated},
      {"date_live", mod.date_added},
      {"maturity_option", 0},
      {"community_options", 0},
      {"monetisation_options", 0},
      {"price", 0},
      {"tax", 0},
      {"logo",
       {{"filename", "logo.jpg"},
        {"original", Picture(base, mod.id, "logo_1920x1080")},
        {"thumb_320x180", Picture(base, mod.id, "logo_320x180")},
        {"thumb_640x360", Picture(base, mod.id, "logo_640x360")},
        {"thumb_1280x720", Picture(base, mod.id, "logo_1280x720")}}},
      {"homepage_url", nullptr},
      {"name", mod.name},
      {"name_id", mod.name_id},
      {"summary", mod.summary},
      {"description", "<p>" + mod.description + "</p>"},
      {"description_plaintext", mod.description},
      {"metadata_blob", nullptr},
      {"profile_url", base + "/g/zav/m/" + mod.name_id},
      {"media",
       {{"youtube", nlohmann::json::array()}, {"sketchfab", nlohmann::json::array()}, {"images", images}}},
      {"tags", tags},
      {"stats", {{"downloads_today", mod.downloads_today}}},
  };
}

nlohmann::json ModFileJson(const ModFileRecord& file, const std::string& base) {
  return {{"id", file.id},
          {"mod_id", file.mod_id},
          {"filename", file.filename},
          {"version", file.version},
          {"filesize", file.size},
          {"download",
           {{"binary_url", base + "/mods/files/" + std::to_string(file.id) + "/" + file.filename},
            {"date_expires", 0}}}};
}

}  // namespace zav
