#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace zav {

class Database;
class Resources;

// The stand-in for the hosted services. It serves the files of one folder, and at /remote-settings the
// values of that folder's remote-settings.json. A page "name.html" is served as "name.de.html" where the
// request asks for German and the folder holds that. It answers on its own threads for as long as it lives.
class ServiceServer {
 public:
  struct Options {
    std::string folder;
    std::string pictures;  // Baked content whose pictures are served where `folder` has no such file.
    std::string version;   // Published as the newest, unless the folder names another.
    std::string host = "127.0.0.1";
    int port = 0;  // 0 for any that is free.
    // Where the services keep what lasts: the database "services.db" and the files beside it. Without one,
    // only the folder's files are served.
    std::string data_folder;
    std::string api_key;             // What the web service's callers must send.
    std::function<int64_t()> clock;  // Seconds since 1970, UTC; the system's when unset.
    // The game that the mod service serves, and the key its requests must carry.
    std::string mod_game_id;
    std::string mod_api_key;
  };

  // Throws if it cannot listen.
  explicit ServiceServer(Options options);
  ~ServiceServer();

  // "http://host:port".
  std::string address() const { return "http://" + options_.host + ":" + std::to_string(options_.port); }
  const Options& options() const { return options_; }
  // Nullptr without a data folder.
  Database* database();

 private:
  struct Running;

  Options options_;
  std::unique_ptr<Running> running_;
};

// Adds the stand-ins that answer requests, each at its own paths, to a server whose database is open.
void MountServices(httplib::Server& server, Database& database, const ServiceServer::Options& options);

// The folder "Served" of the game's content.
std::string ServedFolder(Resources& content);
// The folder of the baked content, whose pictures the news shows.
std::string BakedPictures(Resources& content);

}  // namespace zav
