#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the mod-hosting service, by their names on the wire. The reader fills what it finds and
// leaves the rest at its start value; fields that it never fills carry no type.
namespace zav::ZavModIo {

struct Avatar {
  std::string filename, original, thumb_50x50, thumb_100x100;
};

struct SubmittedBy {
  int id = 0;
  std::string name_id, username;
  int64_t date_online = 0, date_joined = 0;
  Avatar avatar;
  std::string timezone, language, profile_url;
};

struct Logo {
  std::string filename, original, thumb_320x180, thumb_640x360, thumb_1280x720;
};

struct Image {
  std::string filename, original, thumb_320x180, thumb_1280x720;
};

struct Media {
  std::vector<std::string> youtube, sketchfab;
  std::vector<Image> images;
};

struct ModTag {
  std::string name;
  int64_t date_added = 0;
};

struct Mod {
  int id = 0;
  int game_id = 0, status = 0, visible = 0;
  SubmittedBy submitted_by;
  int64_t date_added = 0, date_updated = 0, date_live = 0;
  int maturity_option = 0, community_options = 0, monetisation_options = 0, price = 0, tax = 0;
  Logo logo;
  std::string name, name_id, summary, description, description_plaintext, profile_url;
  Media media;
  std::vector<ModTag> tags;
};

struct Download {
  std::string binary_url;
};

struct Modfile {
  int id = 0;
  std::string filename, version;
  Download download;
};

struct ModListResponse {
  std::vector<Mod> data;
  bool has_data = false;  // Whether the reply had `data` at all.
  int result_count = 0, result_total = 0;
};

// Nothing when the text is no JSON object.
std::optional<Mod> ParseMod(std::string_view text);
std::optional<ModListResponse> ParseModList(std::string_view text);
std::optional<std::vector<Modfile>> ParseModfiles(std::string_view text);

}  // namespace zav::ZavModIo
