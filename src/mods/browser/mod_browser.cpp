#include "mods/browser/mod_browser.h"

#include <fmt/core.h>

#include <chrono>

#include "mods/browser/featured_mods.h"
#include "mods/browser/mod_pictures.h"
#include "mods/browser/mod_window_ui.h"
#include "mods/mod_manager.h"
#include "platform/hosted/backend.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

constexpr int kAllPages = 100;
constexpr float kPatience = 8;     // Seconds for one request.
constexpr double kQuietTime = 30;  // Seconds without asking a service that did not answer.

double RealTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ZAV_COMPONENT(ModBrowser) {
  ZAV_FIELDS(has_all_mods_load, has_all_popularmods_load, sort_by, SortBy_Popular, Terms_Window,
             Browser_List_View_UI, Mod_UI_item_Template, CatEntry_Title_Text_UI, Search_InputField,
             Search_InputField_2, currentPage, currentTag, Mod_Window, Cache, Featured_UI_Buttons,
             Popular_UI_Buttons, Newest_Mod_Window, JsonUrl, Download_UI, Download_Progress_Prafab,
             modmanager);
  ZAV_ACTIONS(initallmods, UpdateMod, GetTerms, AcceptTerms, LoadFirstPage, LoadCurrentPage, NextPage,
              PreviousPage, UpdateSorting, SetSortByPopular, SetTag, RemoveTag, SearchSubmit, Search,
              InitPopularModsUI, InitFeaturedModsUI, InitShowcases);
}

std::string ModBrowser::ApiBase() {
  const Settings& settings = Use<Settings>();
  const std::string path = "/v1/games/" + settings.Get("mod_game_id");
  const std::string& address = settings.Get("mod_service_address");
  return address.empty() ? Use<Backend>().Address(path)
                         : address.substr(0, address.find_last_not_of('/') + 1) + path;
}

// Waits for the reply, as the service's client does; the frame waits with it. A service that did not answer
// is not asked again for a while, so that a scan of many mods does not wait for each of them in turn.
HttpReply ModBrowser::Request(const std::string& path, const std::string& query) {
  if (RealTime() < silent_until_) return {.error = "the mod service does not answer"};
  HttpRequest request{
      .url = fmt::format("{}{}?{}{}api_key={}", ApiBase(), path, query, query.empty() ? "" : "&",
                         EscapeUrl(Use<Settings>().Get("mod_api_key"))),
      .headers = {{"X-Modio-Platform", "android"}, {"X-Modio-Portal", "google"}}};
  request.timeout = kPatience;
  Http& http = Use<Http>();
  const Pending<HttpReply> reply = http.Send(request);
  while (!reply.done()) {
    http.WaitForReplies(request.timeout + 1);
    http.BeginFrame();
  }
  if (reply.value().status == 0) silent_until_ = RealTime() + kQuietTime;
  return reply.value();
}

void ModBrowser::InitMods(const std::string& sortby, bool poplist, int limit, int page) {
  const bool all_pages = limit == kAllPages && page <= 1;
  int offset = limit * (std::max(page, 1) - 1);
  List<Mod> result;
  for (;;) {
    const HttpReply reply =
        Request("/mods", fmt::format("_sort=-{}&_offset={}&_limit={}", EscapeUrl(sortby), offset, limit));
    if (!reply.ok()) {
      LogError("Error fetching mods: {}", reply.error);
      break;
    }
    const std::optional<ZavModIo::ModListResponse> list = ZavModIo::ReadModList(reply.body);
    if (!list || list->data.empty()) break;
    result.insert(result.end(), list->data.begin(), list->data.end());
    // A reply that claims no mods would never move the offset on.
    if (!all_pages || list->result_count <= 0) break;
    offset += list->result_count;
    if (offset >= list->result_total) break;
  }
  LogInfo("Loaded total {} mods (limit={}, page={}).", result.size(), limit, page);
  (poplist ? PopularList : modList) = std::move(result);
}

void ModBrowser::initallmods() {
  if (!SortBy_Popular && !has_all_mods_load) {
    InitMods(sort_by, false, kAllPages, 1);
    has_all_mods_load = true;
  } else if (SortBy_Popular && !has_all_popularmods_load) {
    InitMods(sort_by, true, kAllPages, 1);
    has_all_popularmods_load = true;
  }
}

const ModBrowser::Mod* ModBrowser::GetModsInfo(int index) const {
  return modList.Has(index) ? &modList[index] : nullptr;
}
const ModBrowser::Mod* ModBrowser::GetPopularModsInfo(int index) const {
  return PopularList.Has(index) ? &PopularList[index] : nullptr;
}

std::optional<ModBrowser::Mod> ModBrowser::GetModsInfoByModID(int id) const {
  const auto found = std::ranges::find(modList, id, &Mod::id);
  return found == modList.end() ? std::nullopt : std::optional(*found);
}

std::optional<ModBrowser::Mod> ModBrowser::GetModInfoByModIDDirectly(int id) {
  return has_all_mods_load ? GetModsInfoByModID(id) : GetModInfoFromWeb(id);
}

std::optional<ModBrowser::Mod> ModBrowser::GetModInfoFromWeb(int id) {
  const HttpReply reply = Request(fmt::format("/mods/{}", id));
  if (reply.ok() && reply.body.empty()) {
    LogWarning("Mod with ID {} not found.", id);
    return std::nullopt;
  }
  std::optional<Mod> mod = reply.ok() ? ZavModIo::ReadMod(reply.body) : std::nullopt;
  if (!mod) LogError("Error fetching mod ID {}: {}", id, reply.ok() ? "the reply is not a mod" : reply.error);
  return mod;
}

std::optional<LocalModInfoJson> ModBrowser::GetModFileVersionByModId(int id) {
  const HttpReply reply = Request(fmt::format("/mods/{}/files", id));
  const std::optional<ZavModIo::ModfileResponse> files =
      reply.ok() ? ZavModIo::ReadModfiles(reply.body) : std::nullopt;
  if (!files) {
    LogError("Error fetching modfiles: {}", reply.ok() ? "the reply is not a list of files" : reply.error);
    return std::nullopt;
  }
  const ZavModIo::Modfile* current = ZavModIo::CurrentFile(files->data);
  if (!current) return std::nullopt;
  return LocalModInfoJson{.file_name = current->filename, .file_version = current->version};
}

void ModBrowser::Pop(const std::string& text) {
  if (const Ref<NotificationsExtended> notifications = world().FindFirst<NotificationsExtended>())
    notifications->NotificationPop(text);
}

}  // namespace zav
