#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The mod service's records as its replies carry them, by the service's names. A reader fills what it
// knows and ignores the rest.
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
  int result_count = 0, result_total = 0;
};
struct ModfileResponse {
  std::vector<Modfile> data;
};

// Null if the text is not such a record.
std::optional<Mod> ReadMod(const std::string& json);
std::optional<ModListResponse> ReadModList(const std::string& json);
std::optional<ModfileResponse> ReadModfiles(const std::string& json);

// The file with the highest version, compared as text: "1.9" ranks above "1.10". Null if there is none.
const Modfile* CurrentFile(const std::vector<Modfile>& files);

}  // namespace zav::ZavModIo
