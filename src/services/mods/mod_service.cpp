/*
 * Answers GET requests about the mods in a ModStore with JSON, pictures, zip downloads and a web
 * page. Each route set up in Mount goes through Serve, which runs the handler, turns an exception
 * into a 500, settles the status, applies the "cut_reply" switch and logs the outcome. The
 * handlers under "/v1/games/" call Admit before anything else; Admit and FindMod write the refusal
 * themselves, so a handler just returns when they fail. The service holds no state of its own
 * between requests: the catalogue, the switches and the log all lie in the store.
 */
#include "services/mods/mod_service.h"

#include <httplib.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "services/mods/mod_catalogue.h"
#include "services/mods/mod_json.h"
#include "services/mods/mod_pictures.h"
#include "services/mods/mod_store.h"
#include "services/mods/request_address.h"

namespace zav {
namespace {

// A list request with a larger _offset gets a 400 and never reaches the store's query.
constexpr int64_t kLargestOffset = 10'000'000;

// Unix time in whole seconds, the unit in which the store compares its dates and download times.
int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// What the request asked for, without its key.
std::string Described(const httplib::Request& request) {
  std::string what = request.path;
  char separator = '?';
  for (const auto& [name, value] : request.params) {
    // The result is stored in the request log, so the key has to be left out here, before the text
    // is put together.
    if (name == "api_key") continue;
    // Each value is cut to 64 bytes, and the whole text to 300 below, so that one long request
    // cannot swell the log.
    what += separator + name + "=" + value.substr(0, 64);
    separator = '&';
  }
  return what.substr(0, 300);
}

// Replaces whatever body the handler had set, and repeats the status as "code" inside the JSON. It
// returns nothing, which lets void handlers write "return Refuse(...)".
void Refuse(httplib::Response& response, int status, const std::string& message) {
  response.status = status;
  response.set_content(nlohmann::json{{"error", {{"code", status}, {"message", message}}}}.dump(),
                       "application/json");
}

// Sends only the first half of the body and then drops the connection, as a network cut short would.
void CutShort(httplib::Response& response) {
  // The content provider runs after this function has returned, while the reply is being written,
  // so the lambda shares ownership of this copy of the body.
  const auto body = std::make_shared<std::string>(response.body);
  const std::string type = response.get_header_value("Content-Type");
  response.body.clear();
  // The full size is announced although only half is sent, which is how the client can tell that
  // something is missing.
  response.set_content_provider(body->size(), type.empty() ? "application/octet-stream" : type,
                                [body](size_t offset, size_t, httplib::DataSink& sink) {
                                  // For a body of 1000 bytes the first call, at offset 0, writes
                                  // 500 and returns true; the next call comes with offset 500 and
                                  // returns false, which makes the server give up the reply.
                                  if (offset == 0) sink.write(body->data(), body->size() / 2);
                                  return offset == 0;
                                });
}

// Accepts plain digits only: "-5", "+5", " 5" and an empty text give nothing, while "007" gives 7.
// Both bounds are included.
std::optional<int64_t> Number(const std::string& text, int64_t lowest, int64_t highest) {
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != text.npos)
    return std::nullopt;
  // With at most 12 digits the value fits an int64_t, so stoll cannot throw here.
  const int64_t value = std::stoll(text);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// The handlers registered by Mount capture `this`, so the object must live as long as the server
// may call them; MountModService sees to that.
class ModService {
 public:
  ModService(std::shared_ptr<ModStore> store, ModServiceSettings settings)
      : keep_(std::move(store)), store_(*keep_), settings_(std::move(settings)) {}

  // Each pattern must match the whole path, so the list's pattern does not catch the address of a
  // single mod. Under "/v1/games/" the first capture is the game and the second the mod; in the
  // other routes the first capture is the id or name itself.
  void Mount(httplib::Server& server) {
    const std::string games = "/v1/games/([^/]{1,20})/mods";
    Serve(server, games, [this](const httplib::Request& r, httplib::Response& s) { List(r, s); });
    Serve(server, games + "/([^/]{1,20})",
          [this](const httplib::Request& r, httplib::Response& s) { OneMod(r, s); });
    Serve(server, games + "/([^/]{1,20})/files",
          [this](const httplib::Request& r, httplib::Response& s) { Files(r, s); });
    // The limit of 12 digits lets Picture and Download call stoll without a range check. The
    // picture's name can hold no slash or dot, which matters because it becomes part of a file
    // name in the cache folder.
    Serve(server, "/mods/media/([0-9]{1,12})/([a-z0-9_]{1,40})\\.jpg",
          [this](const httplib::Request& r, httplib::Response& s) { Picture(r, s); });
    // The last part of the address is not captured: the number alone chooses the file.
    Serve(server, "/mods/files/([0-9]{1,12})/[^/]{1,200}",
          [this](const httplib::Request& r, httplib::Response& s) { Download(r, s); });
    Serve(server, "/g/zav/m/([a-z0-9-]{1,120})",
          [this](const httplib::Request& r, httplib::Response& s) { Page(r, s); });
    Serve(server, "/json/zav_featured_mods.json",
          [this](const httplib::Request& r, httplib::Response& s) { Featured(r, s); });
  }

 private:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // Every request is logged, and may be cut short or fail by the operator's switches.
  void Serve(httplib::Server& server, const std::string& pattern, Handler handler) {
    // The handler is captured by value because the server calls it long after Serve has returned.
    server.Get(pattern, [this, handler](const httplib::Request& request, httplib::Response& response) {
      try {
        handler(request, response);
      } catch (const std::exception& error) {
        // The client gets a fixed text; what the exception says is not passed on.
        Refuse(response, 500, "the service failed");
      }
      // httplib leaves the status at -1 until someone sets it. Settling it here makes the log show
      // 200 for a plain success.
      if (response.status == -1) response.status = 200;
      // Each reply uses up one count of the switch, refusals included: set to 3, it cuts the next
      // three replies.
      if (store_.TakeSwitch("cut_reply")) CutShort(response);
      // A failure to write the log is swallowed, so that the reply already made still goes out.
      try {
        store_.LogRequest(Now(), Described(request), response.status);
      } catch (const std::exception&) {
      }
    });
  }

  // The checks that every request of the interface passes, in this order; false once refused.
  bool Admit(const httplib::Request& request, httplib::Response& response) {
    // The order decides which error a client sees: missing headers give 400 even when the key is
    // wrong too, and a wrong key gives 401 before the game is looked at.
    if (request.get_header_value("X-Modio-Platform").empty() ||
        request.get_header_value("X-Modio-Portal").empty()) {
      Refuse(response, 400, "the platform and portal headers are missing");
      return false;
    }
    // If no key is configured every request is refused, so that an empty api_key in the request
    // cannot match an empty setting.
    if (settings_.api_key.empty() || !request.has_param("api_key") ||
        request.get_param_value("api_key") != settings_.api_key) {
      Refuse(response, 401, "the key is wrong");
      return false;
    }
    if (request.matches[1] != settings_.game_id) {
      Refuse(response, 404, "there is no such game");
      return false;
    }
    return true;
  }

  void List(const httplib::Request& request, httplib::Response& response) {
    if (!Admit(request, response)) return;
    // A parameter that is absent takes its default, while one that is present but malformed is
    // refused below.
    const std::string sort = request.has_param("_sort") ? request.get_param_value("_sort") : "-date_updated";
    const auto offset =
        Number(request.has_param("_offset") ? request.get_param_value("_offset") : "0", 0, kLargestOffset);
    const auto limit =
        Number(request.has_param("_limit") ? request.get_param_value("_limit") : "100", 1, 100);
    if (sort != "-date_updated" && sort != "-downloads_today") return Refuse(response, 400, "no such sort");
    if (!offset) return Refuse(response, 400, "_offset must be a whole number from 0");
    if (!limit) return Refuse(response, 400, "_limit must be from 1 to 100");
    // Counts down to a lasting failure. Set to 3, two lists are answered (3 to 2, 2 to 1), and
    // from then on each list gets a 503 until the switch is changed, because 1 is not taken down
    // further. At 0 it is off. Lists refused above do not count.
    if (const int64_t left = store_.Switch("fail_after"); left > 0) {
      if (left == 1) return Refuse(response, 503, "the service is failing on purpose");
      store_.TakeSwitch("fail_after");
    }
    const int64_t now = Now();
    const std::vector<ModRecord> mods = store_.List(
        sort == "-date_updated" ? ModSort::kDateUpdated : ModSort::kDownloadsToday, *offset, *limit, now);
    nlohmann::json data = nlohmann::json::array();
    for (const ModRecord& mod : mods) data.push_back(ModJson(mod, AddressOf(request), settings_.game_id));
    // "result_count" is the size of this page and "result_total" that of the whole catalogue. An
    // offset past the end is no error: it gives an empty "data".
    const nlohmann::json reply{{"data", data},
                               {"result_count", mods.size()},
                               {"result_offset", *offset},
                               {"result_limit", *limit},
                               {"result_total", store_.Count()}};
    response.set_content(reply.dump(), "application/json");
  }

  // Sends the 404 itself when it returns nothing. A malformed id and an unknown one get the same
  // answer.
  std::optional<ModRecord> FindMod(const httplib::Request& request, httplib::Response& response) {
    const std::optional<int64_t> id = Number(request.matches[2], 1, 999'999'999'999);
    std::optional<ModRecord> mod = id ? store_.Find(*id, Now()) : std::nullopt;
    if (!mod) Refuse(response, 404, "there is no such mod");
    return mod;
  }

  void OneMod(const httplib::Request& request, httplib::Response& response) {
    if (!Admit(request, response)) return;
    if (const std::optional<ModRecord> mod = FindMod(request, response))
      response.set_content(ModJson(*mod, AddressOf(request), settings_.game_id).dump(), "application/json");
  }

  // A mod without files gets an empty list, not a 404. Nothing is paged here, so the count and the
  // total are equal.
  void Files(const httplib::Request& request, httplib::Response& response) {
    if (!Admit(request, response)) return;
    const std::optional<ModRecord> mod = FindMod(request, response);
    if (!mod) return;
    nlohmann::json data = nlohmann::json::array();
    for (const ModFileRecord& file : store_.Files(mod->id))
      data.push_back(ModFileJson(file, AddressOf(request)));
    response.set_content(
        nlohmann::json{{"data", data}, {"result_count", data.size()}, {"result_total", data.size()}}.dump(),
        "application/json");
  }

  void Picture(const httplib::Request& request, httplib::Response& response) {
    const int64_t mod_id = std::stoll(request.matches[1]);
    // A mod id outside the catalogue still gets a picture, drawn afresh each time; the 404 depends
    // on the name alone. "logo_640x360" is served, "logo_4x4" is not, as its sides are under 8.
    const std::optional<std::string> bytes =
        ModPictureFile(store_.folder() + "/pictures", mod_id, request.matches[2], SubjectOf(store_, mod_id),
                       store_.Find(mod_id, Now()).has_value());
    if (!bytes) return Refuse(response, 404, "there is no such picture");
    response.set_content(*bytes, "image/jpeg");
  }

  void Download(const httplib::Request& request, httplib::Response& response) {
    const std::optional<ModFileRecord> file = store_.File(std::stoll(request.matches[1]));
    // There may be no record, or a record whose bytes cannot be had; the client sees a 404 for
    // both.
    const std::optional<std::string> bytes = file ? ModFileBytes(store_, *file) : std::nullopt;
    if (!bytes) return Refuse(response, 404, "there is no such file");
    // Counted only once the bytes are at hand, so a failed request does not raise the mod in the
    // "-downloads_today" order.
    store_.CountDownload(file->id, Now());
    response.set_content(*bytes, "application/zip");
  }

  void Page(const httplib::Request& request, httplib::Response& response) {
    const std::optional<ModRecord> mod = store_.FindByNameId(request.matches[1], Now());
    if (!mod) return Refuse(response, 404, "there is no such mod");
    // The ampersand must be replaced first: done last, it would turn "&lt;" into "&amp;lt;".
    // Quotes stay as they are, so the result belongs between tags and not inside an attribute.
    const auto escaped = [](const std::string& text) {
      return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    };
    response.set_content(
        "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + escaped(mod->name) +
            "</title></head><body><h1>" + escaped(mod->name) + "</h1><p>By " + escaped(mod->author) +
            "</p><p>" + escaped(mod->description) +
            "</p><p>To report this mod, write to the moderators with its address.</p></body></html>",
        "text/html; charset=utf-8");
  }

  void Featured(const httplib::Request& request, httplib::Response& response) {
    nlohmann::json mods = nlohmann::json::array();
    for (const FeaturedEntry& entry : store_.Featured()) {
      // An entry without a thumbnail of its own points to this service's picture route, where
      // Picture draws it on demand.
      const std::string thumbnail =
          entry.thumbnail.empty()
              ? AddressOf(request) + "/mods/media/" + std::to_string(entry.mod_id) + "/screenshot_640x360.jpg"
              : entry.thumbnail;
      mods.push_back({{"id", entry.mod_id}, {"title", entry.title}, {"thumbnail", thumbnail}});
    }
    response.set_content(nlohmann::json{{"mods", mods}}.dump(), "application/json");
  }

  // Must be declared before store_: members are initialised in this order, and store_ refers to
  // what keep_ holds.
  std::shared_ptr<ModStore> keep_;
  ModStore& store_;
  const ModServiceSettings settings_;
};

}  // namespace

void MountModService(httplib::Server& server, std::shared_ptr<ModStore> store, ModServiceSettings settings) {
  // The server keeps its handlers for as long as it lives, and the service with them.
  auto service = std::make_shared<ModService>(std::move(store), std::move(settings));
  service->Mount(server);
  // The server tries its handlers in the order of registration, so this one has to follow Mount or
  // it would hide the routes under "/v1/". It bypasses Serve: its replies are neither logged nor
  // touched by the switches.
  server.Get("/v1/.*", [service](const httplib::Request&, httplib::Response& response) {
    Refuse(response, 404, "there is no such request");
  });
}

}  // namespace zav
