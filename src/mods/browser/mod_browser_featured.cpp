/*
 * Fills the featured tiles from a JSON list fetched over HTTP, and the popular list from the mod
 * service. WebFeaturedMods runs as a routine: it settles the address once, waits for the reply,
 * has ParseFeatured read it and pairs the entries with Featured_UI_Buttons by position. The list
 * gives only an id, a title and a picture; the rest of a mod's data is looked up by its id.
 */
#include <nlohmann/json.hpp>

#include "mods/browser/featured_mod_big_item.h"
#include "mods/browser/mod_browser.h"
#include "platform/hosted/backend.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"
#include "platform/ui/widgets/button.h"

namespace zav {
namespace {

struct WebMods {
  int id = 0;
  std::string title;
  std::string thumbnail;
};

std::optional<std::vector<WebMods>> ParseFeatured(const std::string& text) {
  // With exceptions off, broken text gives a discarded value, which is no object and so ends in
  // nullopt below.
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (!file.is_object() || !file.contains("mods") || !file["mods"].is_array()) return std::nullopt;
  std::vector<WebMods> mods;
  for (const nlohmann::json& entry : file["mods"]) {
    // A skipped entry leaves no gap: an object, a number and an object give two mods. An object
    // with missing or mistyped fields keeps its place with the defaults.
    if (!entry.is_object()) continue;
    WebMods& mod = mods.emplace_back();
    if (entry.contains("id") && entry["id"].is_number_integer()) mod.id = entry["id"].get<int>();
    if (entry.contains("title") && entry["title"].is_string()) mod.title = entry["title"];
    if (entry.contains("thumbnail") && entry["thumbnail"].is_string()) mod.thumbnail = entry["thumbnail"];
  }
  return mods;
}

}  // namespace

// The limit of 5 makes InitMods stop after one request; true directs the result to PopularList.
void ModBrowser::InitPopularModsUI() { InitMods("downloads_today", true, 5, 1); }

void ModBrowser::InitFeaturedModsUI() { Start(WebFeaturedMods()); }

Routine ModBrowser::WebFeaturedMods() {
  if (KestrinAPI_Featured_Mods_android_JSON.empty()) {
    const std::string& server = Use<Settings>().Get("maker_server");
    const std::string path = "/json/zav_featured_mods.json";
    // Slashes at the end of the setting are cut because path starts with one: "host//" gives
    // "host/json/zav_featured_mods.json".
    KestrinAPI_Featured_Mods_android_JSON = server.empty()
                                                ? Use<Backend>().Address(path)
                                                : server.substr(0, server.find_last_not_of('/') + 1) + path;
  }
  JsonUrl = KestrinAPI_Featured_Mods_android_JSON;
  LogInfo("Corantine Started...");
  LogInfo("Attempting to fetch JSON from URL: {}", JsonUrl);
  const Pending<HttpReply> fetch = Use<Http>().Send({.url = JsonUrl, .timeout = 10});
  const HttpReply reply = co_await fetch;
  const std::optional<std::vector<WebMods>> entries = reply.ok() ? ParseFeatured(reply.body) : std::nullopt;
  if (!entries) {
    LogError("Failed to load JSON: {}", reply.ok() ? "the file cannot be read" : reply.error);
    co_return;
  }
  // The shorter of the two lists sets the end; tiles beyond the entries stay as they are.
  for (size_t i = 0; i < entries->size() && i < Featured_UI_Buttons.size(); ++i) {
    const Ref<Object>& button = Featured_UI_Buttons[i];
    const Ref<Featured_mod_big_item> tile = button ? button->Get<Featured_mod_big_item>() : nullptr;
    // A missing tile uses up its entry, so the later pairs do not shift.
    if (!tile) continue;
    const WebMods& entry = (*entries)[i];
    // Unless the whole list is loaded, this is a blocking request for each tile.
    const std::optional<ZavModIo::Mod> mod = GetModInfoByModIDDirectly(entry.id);
    tile->mod_io_id = entry.id;
    tile->ModInfo = mod;
    tile->Custom_Title = entry.title;
    tile->Custom_Picture = entry.thumbnail == "original" && mod ? mod->logo.thumb_640x360 : entry.thumbnail;
    if (tile->MainButton) {
      // Cleared first, so that running the routine again does not leave two listeners on one
      // button. The new listener holds its own copy of mod, which ends with this pass of the loop.
      tile->MainButton->on_click.Clear();
      tile->MainButton->click = {};
      // Without its mod the tile keeps its look and its button does nothing.
      tile->MainButton->on_click.Listen(*this, [this, mod] {
        if (mod) LoadModWindow(*mod);
      });
    }
    tile->InitUI(mod);
  }
}

}  // namespace zav
