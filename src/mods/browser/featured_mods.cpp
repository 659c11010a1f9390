/*
 * Fills the browser's showcases: the large tiles and the window of the newest mod. InitShowcases
 * starts it all once: it loads the browse and popular lists first, then has the popular tiles and
 * the window read them. The featured tiles are filled later, when WebFeaturedMods has its JSON.
 * Tiles of both sorts pass through InitUI, which keeps the mod in ModInfo, and the buttons act on
 * whatever ModInfo holds when clicked.
 */
#include "mods/browser/featured_mods.h"

#include <nlohmann/json.hpp>

#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_pictures.h"
#include "mods/mod_manager.h"
#include "platform/assets/image.h"
#include "platform/hosted/backend.h"
#include "platform/net/http.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/storage/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace zav {
namespace {

// The longest text that reduce_string_lenght gives back, the three dots included.
constexpr size_t kShortest = 50;
constexpr Vec2 kTilePicture{640, 360};
constexpr Vec2 kPanelPicture{800, 450};

// The match is exact, case included: "2 stroke" would not count as a sound.
bool IsSound(const std::string& tag) { return tag == "Other" || tag == "2 Stroke" || tag == "4 Stroke"; }

}  // namespace

ZAV_COMPONENT(Featured_mod_big_item) {
  ZAV_FIELDS(custom_id, Custom_Title, Custom_Picture, item_id, mod_io_id, Mod_Preview, Mod_Name, Mod_Tag,
             Mod_Author, Mod_Description, Loading_UI, MainButton, DownloadModButton, DeleteModButton,
             modmanager, modBrowser, Cache);
  ZAV_ACTIONS(ReloadElement, CheckModStatusFile, DownloadingTrigger);
}
ZAV_COMPONENT(NewModWindow) {
  ZAV_FIELDS(modbrowser, Preview_Mod_Image, Mod_Type_Label, Mod_Name_Label, Mod_Author_Label, Loading_UI);
  ZAV_ACTIONS(Show, ShowModWindowUI);
}

// Works in two passes. Line breaks go first and leave no blank behind, then each run of white
// space becomes one blank: "Loud  pipe\r\nset" gives "Loud pipeset".
std::string reduce_string_lenght(const std::string& text) {
  std::string joined;
  for (const char c : text) {
    if (c != '\r' && c != '\n') joined += c;
  }
  std::string single;
  for (const char c : joined) {
    // The cast is needed because isspace is undefined for negative values, which bytes above 127
    // are where char is signed.
    const bool blank = std::isspace(static_cast<unsigned char>(c));
    // An empty result counts like a trailing blank here, so leading blanks are dropped too.
    if (blank && (single.empty() || single.back() == ' ')) continue;
    single += blank ? ' ' : c;
  }
  while (!single.empty() && single.back() == ' ') single.pop_back();
  // A text of 60 characters keeps its first 47 and gets the dots, 50 in all; one of exactly 50
  // stays whole.
  return single.size() <= kShortest ? single : single.substr(0, kShortest - 3) + "...";
}

// The emptiness tests run on the reduced text, so a summary of nothing but blanks falls through to
// the description.
std::string ShortDescription(const ZavModIo::Mod& mod) {
  std::string text = reduce_string_lenght(mod.summary);
  if (text.empty()) text = reduce_string_lenght(mod.description_plaintext);
  return text.empty() ? "Check out this mod" : text;
}

// The first tag decides; the second is looked at only with skip_safe. Tags "Safe", "Suit" give
// "Suit" with it and "Safe" without. No tags, or "Safe" alone with skip_safe, give an empty label.
std::string KindLabel(const ZavModIo::Mod& mod, bool skip_safe) {
  if (mod.tags.empty()) return "";
  if (IsSound(mod.tags[0].name)) return "Sound";
  if (skip_safe && mod.tags[0].name == "Safe") return mod.tags.size() > 1 ? mod.tags[1].name : "";
  return mod.tags[0].name;
}

// The handlers read ModInfo at the click, not now, so they can be attached before the tile is
// filled, and a click on an unfilled tile does nothing.
void Featured_mod_big_item::OnCreate() {
  MainButton->on_click.Listen(*this, [this] {
    if (ModInfo) modBrowser->LoadModWindow(*ModInfo);
  });
  DownloadModButton->on_click.Listen(*this, [this] {
    // The buttons change only on a true result; otherwise Download stays in view.
    if (ModInfo && modBrowser->GetModfilesDataByModId(ModInfo->id)) DownloadingTrigger();
  });
  DeleteModButton->on_click.Listen(*this, [this] {
    if (ModInfo) modmanager->DeleteMod(std::to_string(ModInfo->id), ModInfo->name);
  });
}

// A featured tile is left alone here, as its mod is known only once WebFeaturedMods has run.
void Featured_mod_big_item::OnFirstFrame() {
  if (!custom_id)
    InitUI(modBrowser->GetPopularModsInfo(item_id) ? std::optional(*modBrowser->GetPopularModsInfo(item_id))
                                                   : std::nullopt);
}

// Without a mod it returns before it touches anything, so the tile keeps its former texts and
// picture.
void Featured_mod_big_item::InitUI(const std::optional<ZavModIo::Mod>& mod) {
  if (!mod)
    return LogWarning("The mod of this tile cannot be found; the mod service may not serve this platform.");
  ModInfo = mod;
  const std::string picture = custom_id ? Custom_Picture : mod->logo.thumb_640x360;
  Mod_Description->text = custom_id ? "With Mod: " + mod->name : ShortDescription(*mod);
  Mod_Name->text = custom_id ? Custom_Title : mod->name;
  Mod_Tag->text = KindLabel(*mod, false);
  Mod_Author->text = "By: " + mod->submitted_by.username;
  if (!picture.empty()) Cache->Show(*this, picture, Mod_Preview, Loading_UI, kTilePicture);
  // Must follow the assignment of ModInfo, whose number it looks up.
  CheckModStatusFile();
}

// A featured tile is looked up by mod_io_id, a popular one by its place in the list. custom_id is
// set before InitUI, which picks the title, text and picture by it.
void Featured_mod_big_item::ReloadElement(bool custom) {
  if (Loading_UI) Loading_UI->SetActive(true);
  custom_id = custom;
  if (custom) return InitUI(modBrowser->GetModInfoByModIDDirectly(mod_io_id));
  const ZavModIo::Mod* popular = modBrowser->GetPopularModsInfo(item_id);
  InitUI(popular ? std::optional(*popular) : std::nullopt);
}

// Sets both buttons from what is installed, so that just one of them shows. Mods are looked up by
// their number written as text.
void Featured_mod_big_item::CheckModStatusFile() {
  if (!modmanager || !ModInfo) return;
  const bool installed = modmanager->CheckIfModExists(std::to_string(ModInfo->id));
  DownloadModButton->object().SetActive(!installed);
  DeleteModButton->object().SetActive(installed);
}

// Shows the buttons as for an installed mod as soon as the download is accepted; a later
// CheckModStatusFile sets them by the real state.
void Featured_mod_big_item::DownloadingTrigger() {
  DownloadModButton->object().SetActive(false);
  DeleteModButton->object().SetActive(true);
}

// The first entry of the browse list is the newest only while that list is sorted by
// "date_updated", the default of sort_by.
void NewModWindow::Show() {
  if (Loading_UI) Loading_UI->SetActive(true);
  const ZavModIo::Mod* newest = modbrowser->GetModsInfo(0);
  if (!newest) return;
  // A copy, because each load replaces the list that the pointer leads into.
  mostRecentMod = *newest;
  Mod_Name_Label->text = newest->name;
  Mod_Author_Label->text = "By: " + newest->submitted_by.username;
  Mod_Type_Label->text = KindLabel(*newest, true);
  if (!newest->logo.thumb_640x360.empty()) Start(FetchPicture(newest->logo.thumb_640x360));
}

void NewModWindow::ShowModWindowUI() {
  if (mostRecentMod) modbrowser->LoadModWindow(*mostRecentMod);
}

// The address is taken by value: the routine goes on after Show has returned, and a reference
// could outlive its text.
Routine NewModWindow::FetchPicture(std::string url) {
  const Pending<HttpReply> request = Use<Http>().Send({.url = url});
  const HttpReply reply = co_await request;
  // A failed request and an undecodable body both end as no image; the log line tells them apart
  // by the reply.
  std::optional<Image> image = reply.ok() ? DecodeImage(reply.body) : std::nullopt;
  if (!image) co_return LogError("Error downloading image: {}", reply.ok() ? "not a picture" : reply.error);
  const Vec2 size = FitInside(image->width, image->height, kPanelPicture.x, kPanelPicture.y);
  Preview_Mod_Image->picture = MakeAsset<Picture>(image->Resized(size.x, size.y));
  if (Loading_UI) Loading_UI->SetActive(false);
}

// The maker's choice of mods, paired with the featured tiles in order.
Routine ModBrowser::WebFeaturedMods() {
  JsonUrl =
      Use<Backend>().Address(Use<Settings>().Get("maker_server").empty()
                                 ? "/json/zav_featured_mods.json"
                                 : Use<Settings>().Get("maker_server") + "/json/zav_featured_mods.json");
  LogInfo("Attempting to fetch JSON from URL: {}", JsonUrl);
  const Pending<HttpReply> request = Use<Http>().Send({.url = JsonUrl});
  const HttpReply reply = co_await request;
  if (!reply.ok()) co_return LogError("Failed to load JSON: {}", reply.error);
  // With exceptions switched off, malformed text gives a discarded value, which fails the
  // is_object test below.
  const nlohmann::json file = nlohmann::json::parse(reply.body, nullptr, false);
  if (!file.is_object() || !file.contains("mods") || !file["mods"].is_array())
    co_return LogError("Failed to load JSON: it holds no mods");
  // Counts tiles used, not entries read: an entry that is no object is skipped without leaving a
  // gap, so the entry after it takes the next tile.
  size_t tile = 0;
  for (const nlohmann::json& entry : file["mods"]) {
    if (tile >= Featured_UI_Buttons.size()) break;
    if (!entry.is_object()) continue;
    Featured_mod_big_item& item = *Featured_UI_Buttons[tile++];
    const int id = entry.value("id", 0);
    const std::optional<Mod> mod = GetModInfoByModIDDirectly(id);
    const std::string thumbnail = entry.value("thumbnail", "");
    item.mod_io_id = id;
    item.ModInfo = mod;
    item.Custom_Title = entry.value("title", "");
    // "original" stands for the mod's own logo, and gives no picture if the mod was not found;
    // other texts are used as the picture's address.
    item.Custom_Picture = thumbnail == "original" ? (mod ? mod->logo.thumb_640x360 : "") : thumbnail;
    // Comes last, since it reads the title and picture set above.
    item.InitUI(mod);
  }
}

void ModBrowser::InitPopularModsUI() { InitMods("downloads_today", true, 5, 1); }
void ModBrowser::InitFeaturedModsUI() { Start(WebFeaturedMods()); }

// Fills the showcases once, when the browser first opens.
void ModBrowser::InitShowcases() {
  // Sets the flag and reads its former value in one step, so a second call leaves before any
  // request.
  if (std::exchange(showcases_filled_, true)) return;
  // One mod is enough here, as the window below reads only the first entry.
  InitMods(sort_by, false, 1, 1);
  InitPopularModsUI();
  InitFeaturedModsUI();
  // Needs the popular list loaded above; the service's requests block, so it is complete by now.
  for (const Ref<Featured_mod_big_item>& popular : Popular_UI_Buttons) popular->ReloadElement(false);
  if (Newest_Mod_Window) Newest_Mod_Window->Show();
}

}  // namespace zav
