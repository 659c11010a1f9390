/*
 * Asks the mod service for lists, single mods and their files, and keeps the lists in modList and
 * PopularList. The calls block and go through Request, which builds the address and, after an
 * unanswered request, refuses further ones for a while. InitMods replaces one list, and
 * initallmods loads the one the sorting needs once. has_all_mods_load then decides whether
 * GetModInfoByModIDDirectly searches modList or asks the service.
 */
#include <chrono>

#include "mods/browser/mod_browser.h"
#include "platform/hosted/backend.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"

namespace zav {
namespace {

// Seconds that a blocking request may hold the game before it counts as failed.
constexpr float kRequestTimeout = 5;
// After a request that got no answer, the service counts as out of reach for this long (real seconds), so
// that a scan of many mods does not hold the garage once for each.
constexpr double kOutOfReachFor = 30;

// A steady clock, so changing the device's time neither lengthens nor shortens the pause. Only
// differences between its values mean anything.
double RealNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string ModBrowser::ApiHost() {
  const std::string& address = Use<Settings>().Get("mod_service_address");
  const std::string host = address.empty() ? Use<Backend>().Address("/") : address;
  // Cuts the slashes at the end, since Request adds a path that starts with one: "host//" becomes
  // "host".
  return host.substr(0, host.find_last_not_of('/') + 1);
}

std::string ModBrowser::GameId() { return Use<Settings>().Get("mod_game_id"); }

// A key set on the component goes before the one in the settings.
std::string ModBrowser::Key() { return api_key.empty() ? Use<Settings>().Get("mod_api_key") : api_key; }

// A failed request gives a reply whose error tells why; nothing only when there is no service to ask.
HttpReply ModBrowser::Request(const std::string& path_and_query) {
  // A failure at second 100 refuses requests until second 130. A refusal returns before the time
  // is set below, so it does not prolong the pause.
  if (RealNow() < out_of_reach_until_) return {.error = "Network Error: the mod service is out of reach"};
  HttpRequest request;
  request.url = ApiHost() + "/v1/games/" + EscapeUrl(GameId()) + path_and_query;
  request.headers = {{"X-Modio-Platform", "android"}, {"X-Modio-Portal", "google"}};
  request.timeout = kRequestTimeout;
  HttpReply reply = Use<Http>().SendAndWait(request);
  // Status 0 means no HTTP answer came at all; an error status such as 404 shows that the service
  // is there and starts no pause.
  if (reply.status == 0) out_of_reach_until_ = RealNow() + kOutOfReachFor;
  return reply;
}

void ModBrowser::InitMods(const std::string& sortby, bool poplist, int limit, int page) {
  // Pages count from 1: page 3 with a limit of 5 starts at 10. Page 0 would give -5, which the
  // request raises to 0.
  int offset = limit * (page - 1);
  // A limit of 100 from the first page stands for the whole list; other calls get a single page.
  const bool all_pages = limit == 100 && page <= 1;
  // Collected apart and moved into the list at the end. After an error the list holds the pages
  // that came before it, or nothing if the first one failed.
  std::vector<ZavModIo::Mod> result;
  while (true) {
    const HttpReply reply =
        Request(fmt::format("/mods?_sort=-{}&_offset={}&_limit={}&api_key={}", EscapeUrl(sortby),
                            std::max(offset, 0), limit, EscapeUrl(Key())));
    if (!reply.ok()) {
      LogError("Error fetching mods: {}", reply.error);
      break;
    }
    const std::optional<ZavModIo::ModListResponse> list = ZavModIo::ParseModList(reply.body);
    if (!list || !list->has_data || list->data.empty()) break;
    result.insert(result.end(), list->data.begin(), list->data.end());
    // A reply that counts nothing would never move the offset on.
    if (!all_pages || list->result_count <= 0) break;
    // Moves on by what the reply counted. 250 mods are asked for at offsets 0, 100 and 200; the
    // last reply counts 50, and 250 ends the loop.
    offset += list->result_count;
    if (offset >= list->result_total) break;
  }
  // Read before the move, after which result no longer has a dependable size.
  const size_t loaded = result.size();
  (poplist ? PopularList : modList) = std::move(result);
  LogInfo("Loaded total {} mods (limit={}, page={}).", loaded, limit, page);
}

// The flags are set whatever InitMods got, so a list is not asked for again here while its flag
// stands.
void ModBrowser::initallmods() {
  if (!SortBy_Popular && !has_all_mods_load) {
    InitMods(sort_by, false, 100, 1);
    has_all_mods_load = true;
  } else if (SortBy_Popular && !has_all_popularmods_load) {
    InitMods(sort_by, true, 100, 1);
    has_all_popularmods_load = true;
  }
}

// The pointer leads into modList and is valid only until InitMods replaces that list; an index out
// of range gives nullptr.
const ZavModIo::Mod* ModBrowser::GetModsInfo(int index) const {
  return index >= 0 && index < static_cast<int>(modList.size()) ? &modList[index] : nullptr;
}

const ZavModIo::Mod* ModBrowser::GetPopularModsInfo(int index) const {
  return index >= 0 && index < static_cast<int>(PopularList.size()) ? &PopularList[index] : nullptr;
}

std::optional<ZavModIo::Mod> ModBrowser::GetModsInfoByModID(int id) const {
  for (const ZavModIo::Mod& mod : modList)
    if (mod.id == id) return mod;
  return std::nullopt;
}

std::optional<ZavModIo::Mod> ModBrowser::FetchMod(int id) {
  const HttpReply reply = Request(fmt::format("/mods/{}?api_key={}", id, EscapeUrl(Key())));
  // An empty body in a good reply counts as an unknown mod and is only warned about; an unreadable
  // one is logged as an error below.
  if (reply.ok() && reply.body.empty()) {
    LogWarning("Mod with ID {} not found.", id);
    return std::nullopt;
  }
  std::optional<ZavModIo::Mod> mod = reply.ok() ? ZavModIo::ParseMod(reply.body) : std::nullopt;
  if (!mod)
    LogError("Error fetching mod ID {}: {}", id, reply.ok() ? "the reply cannot be read" : reply.error);
  return mod;
}

std::optional<ZavModIo::Mod> ModBrowser::GetModInfoByModIDDirectly(int id) {
  // Once the whole list is loaded, an id that is not in it gives nothing, without a request.
  return has_all_mods_load ? GetModsInfoByModID(id) : FetchMod(id);
}

std::optional<ZavModIo::Mod> ModBrowser::GetModInfoFromWeb(int id) { return FetchMod(id); }

std::optional<std::vector<ZavModIo::Modfile>> ModBrowser::Modfiles(int id, std::string& failure) {
  const HttpReply reply = Request(fmt::format("/mods/{}/files?api_key={}", id, EscapeUrl(Key())));
  std::optional<std::vector<ZavModIo::Modfile>> files =
      reply.ok() ? ZavModIo::ParseModfiles(reply.body) : std::nullopt;
  // Written only when nothing is returned, so callers read it only then.
  if (!files) failure = reply.ok() ? "the reply cannot be read" : reply.error;
  return files;
}

const ZavModIo::Modfile* ModBrowser::CurrentFile(const std::vector<ZavModIo::Modfile>& files) {
  const ZavModIo::Modfile* current = nullptr;
  // Of files with equal versions the first one stays. An empty list gives nullptr, and otherwise
  // the result points into files.
  for (const ZavModIo::Modfile& file : files)
    if (!current || file.version > current->version) current = &file;
  return current;
}

std::optional<LocalModInfoJson> ModBrowser::GetModFileVersionByModId(int id) {
  std::string failure;
  const std::optional<std::vector<ZavModIo::Modfile>> files = Modfiles(id, failure);
  if (!files) LogError("Error fetching modfiles: {}", failure);
  const ZavModIo::Modfile* current = files ? CurrentFile(*files) : nullptr;
  if (!current) return std::nullopt;
  // Only the file's name and version are filled in; the id and the date keep their defaults.
  return LocalModInfoJson{.file_name = current->filename, .file_version = current->version};
}

}  // namespace zav
