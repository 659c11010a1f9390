/*
 * Answers HTTP requests from the files of one folder and, when a data folder is set, from services
 * mounted over a database. The constructor registers the routes, binds the port and only then
 * starts the listening thread, which the destructor stops and joins. httplib takes the first GET
 * pattern that matches, so the catch-all file route is registered after the others. Request
 * handlers read options_ from the server's threads, so it must not change once listening has
 * begun.
 */
#include "services/service_server.h"

#include <httplib.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "services/account/web_service.h"
#include "services/database.h"
#include "services/mods/mod_shop.h"

namespace zav {
namespace {

namespace fs = std::filesystem;

// Nothing unless, with ".." and links resolved, it is a file inside the folder.
std::optional<std::string> ReadInside(const std::string& folder, const std::string& path) {
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  // The system's file calls stop at a zero byte, so a path that holds one could be checked under
  // one name and opened under another.
  if (error || path.find('\0') != path.npos) return std::nullopt;
  // relative_path drops the leading slash; joined with it, "/a.html" would replace the root
  // instead of extending it.
  const fs::path file = fs::canonical(root / fs::path(path).relative_path(), error);
  // The root is compared with a slash at its end, so that "/srv/web2/a" does not count as inside
  // "/srv/web".
  if (error || !file.string().starts_with((root / "").string()) || !fs::is_regular_file(file, error))
    return std::nullopt;
  return ReadWholeFile(file);
}

std::string RemoteSettingsText(const ServiceServer::Options& options) {
  // With exceptions off, text that does not parse gives a discarded value, which is no object. A
  // missing or broken file thus ends as an empty object below.
  auto values =
      nlohmann::json::parse(ReadInside(options.folder, "remote-settings.json").value_or(""), nullptr, false);
  if (!values.is_object()) values = nlohmann::json::object();
  // emplace leaves a key that exists alone, so a version named in the file wins over the option.
  values.emplace("LatestApplicationVersion", options.version);
  return values.dump();
}

// The page in the first language that the request asks for, "terms.de.html" for "terms.html", if the
// folder holds one.
std::optional<std::string> ReadInLanguage(const std::string& folder, const httplib::Request& request,
                                          std::string& language) {
  const std::string& path = request.path;
  // "de-DE,en;q=0.8" gives "de"; weights and later languages are not looked at.
  const std::string wanted = ToLower(request.get_header_value("Accept-Language").substr(0, 2));
  // The header becomes part of a file name, so only two letters from a to z get through.
  const bool plain =
      wanted.size() == 2 && std::ranges::all_of(wanted, [](char c) { return c >= 'a' && c <= 'z'; });
  if (!plain || !path.ends_with(".html")) return std::nullopt;
  std::optional<std::string> bytes =
      ReadInside(folder, path.substr(0, path.size() - 5) + "." + wanted + ".html");
  if (bytes) language = wanted;
  return bytes;
}

}  // namespace

void MountServices(httplib::Server& server, Database& database, const ServiceServer::Options& options) {
  MountWebService(server, database, {options.api_key, options.clock ? options.clock : [] {
                                       return int64_t(std::time(nullptr));
                                     }});
  MountModShop(server, database, options);
}

// Members are destroyed in reverse order, so the server and its handlers go before the database
// that the mounted services were given.
struct ServiceServer::Running {
  std::unique_ptr<Database> database;
  httplib::Server server;
  std::thread thread;
};

ServiceServer::ServiceServer(Options options)
    : options_(std::move(options)), running_(std::make_unique<Running>()) {
  httplib::Server& server = running_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(4); };
  server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the program.
  // 1 << 20 is 1,048,576 bytes; httplib refuses a larger body.
  server.set_payload_max_length(1 << 20);
  // Without the library's default of sharing the port, so that a second server is told that it is taken.
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (!options_.data_folder.empty()) {
    std::error_code error;
    fs::create_directories(options_.data_folder, error);
    running_->database = std::make_unique<Database>(options_.data_folder + "/services.db");
    MountServices(server, *running_->database, options_);
  }
  server.Get("/remote-settings", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(RemoteSettingsText(options_), "application/json");
  });
  // The pattern must match the whole path, so "/" alone and anything over 200 characters after the
  // slash find no route here.
  server.Get("/.{1,200}", [this](const httplib::Request& request, httplib::Response& response) {
    std::string language;
    std::optional<std::string> bytes = ReadInLanguage(options_.folder, request, language);
    // A folder's address serves its feed, as a blog's does.
    if (!bytes)
      bytes = ReadInside(options_.folder, request.path + (request.path.ends_with('/') ? "index.xml" : ""));
    if (!bytes && !options_.pictures.empty() &&
        (request.path.ends_with(".jpg") || request.path.ends_with(".png")))
      bytes = ReadInside(options_.pictures, request.path);
    response.status = bytes ? 200 : 404;
    // Set for the plain page and for a 404 too, since the answer depended on the header either way
    // and a cache must keep the languages apart.
    if (request.path.ends_with(".html")) response.set_header("Vary", "Accept-Language");
    if (!language.empty()) response.set_header("Content-Language", language);
    if (bytes)
      response.set_content(
          *bytes, request.path.ends_with(".html") ? "text/html; charset=utf-8" : "application/octet-stream");
  });

  // Kept apart because options_.port is overwritten with the port really bound, which address()
  // then reports; bind_to_any_port gives a negative number on failure.
  const int wanted = options_.port;
  if (wanted == 0) options_.port = server.bind_to_any_port(options_.host);
  if (wanted == 0 ? options_.port < 0 : !server.bind_to_port(options_.host, wanted)) {
    throw std::runtime_error("cannot listen on " + options_.host + ", port " + std::to_string(wanted));
  }
  // Started last: if the constructor threw with the thread running, the destructor would not run
  // to join it, and destroying a joinable thread ends the program.
  running_->thread = std::thread([&server] { server.listen_after_bind(); });
  // A server that has yet to start would miss the call to stop.
  while (!server.is_running()) std::this_thread::yield();
}

Database* ServiceServer::database() { return running_->database.get(); }

ServiceServer::~ServiceServer() {
  // Makes listen_after_bind return; without it the join would wait forever.
  running_->server.stop();
  running_->thread.join();
}

std::string ServedFolder(Resources& content) {
  return fs::path(content.FindFile("Served/terms", ".html").value_or("")).parent_path();
}

// Goes up two levels, past the picture's own folder: a file found at "/baked/UI/Logo.png" gives
// "/baked", under which a request for "/UI/Logo.png" finds it again.
std::string BakedPictures(Resources& content) {
  return fs::path(content.FindFile("UI/Logo", ".png").value_or("")).parent_path().parent_path();
}

}  // namespace zav
