/*
 * Drives the browser's screens: terms, paging, sorting, tag filter and search. The actions set
 * currentPage, currentTag or SortBy_Popular, have the lists loaded where needed, and end in
 * LoadModsToUI or LoadModsBySearch. These two clear the tiles, get the index range from PageRange,
 * and pass each matching mod to DisplayMod. Filters work within one page of the list, so a page
 * can show fewer tiles than it spans.
 */
#include "mods/browser/mod_browser.h"
#include "platform/render/picture.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"

#include "mods/browser/mod_browser_cache.h"
#include "mods/browser/mod_ui_item.h"
#include "mods/browser/mod_window_ui.h"
#include "mods/mod_manager.h"
#include "platform/assets/text.h"
#include "platform/hosted/backend.h"
#include "platform/log/log.h"
#include "platform/net/http.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/text_field.h"
#include "shell/notifications/notifications.h"

namespace zav {

ZAV_COMPONENT(ModBrowser) {
  ZAV_FIELDS(has_all_mods_load, has_all_popularmods_load, sort_by, SortBy_Popular, Download_UI,
             Download_Progress_Prafab, Notifications, modmanager, Terms_Window, Browser_List_View_UI,
             Mod_UI_item_Prefab, CatEntry_Title_Text_UI, Search_InputField, Search_InputField_2, currentPage,
             Mod_Window, Cache, KestrinAPI_Featured_Mods_android_JSON, JsonUrl, Featured_UI_Buttons);
  ZAV_ACTIONS(initallmods, UpdateMod, GetTerms, AcceptTerms, LoadFirstPage, LoadCurrentPage, NextPage,
              PreviousPage, UpdateSorting, SetSortByPopular, SetTag, RemoveTag, SearchSubmit, SearchSubmit2,
              Search, SetCatEntryTitle, InitPopularModsUI, InitFeaturedModsUI, ComeFrom, GoBack);
}

// Asks for a single mod only; LoadFirstPage and the searches call initallmods before they read the
// list.
void ModBrowser::OnCreate() {
  // Downloads that a kill or the garage's end cut short; none of this browser's runs yet.
  RemovePath(Use<DataFolder>().PathOf("Cache/Downloads"));
  GetTerms();
  InitMods(sort_by, false, 1, 1);
}

// The window shows for any stored answer other than "true".
void ModBrowser::GetTerms() {
  if (Terms_Window) Terms_Window->SetActive(Use<Preferences>().GetText(kTermsKey) != "true");
}

void ModBrowser::AcceptTerms() {
  Use<Preferences>().SetText(kTermsKey, "true");
  Use<Preferences>().Save();
  if (Terms_Window) Terms_Window->SetActive(false);
}

// Keeps the tag and the choice between the popular and the browse list; only the page starts over.
void ModBrowser::LoadFirstPage() {
  // Where the pages start again: Next goes on from the page shown.
  currentPage = 1;
  initallmods();
  LoadModsToUI(1, currentTag, SortBy_Popular);
}

void ModBrowser::LoadCurrentPage() { LoadModsToUI(currentPage, currentTag, SortBy_Popular); }

// With 500 mods page 1 is the last, since 1 * 500 >= 500; with 501 the step to page 2 is allowed.
void ModBrowser::NextPage() {
  // Counts the browse list, whichever list is shown.
  if (currentPage * kPageSize >= static_cast<int>(modList.size())) return;
  ++currentPage;
  LoadCurrentPage();
}

// Page 1 is the lowest; PageRange would turn down anything below it.
void ModBrowser::PreviousPage() {
  if (currentPage <= 1) return;
  --currentPage;
  LoadCurrentPage();
}

// The tiles follow the order of the list and nothing here sorts it, so a new order means loading
// the list again.
void ModBrowser::UpdateSorting(const std::string& sort) {
  sort_by = sort;
  has_all_mods_load = true;
  InitMods(sort, false, 100, 1);
  initallmods();
  LoadModsToUI(1, currentTag, SortBy_Popular);
}

// Reads the first field and copies its text to the second, so both show the same search;
// SearchSubmit2 does the reverse. A missing field counts as an empty text, which matches every mod
// on the page.
void ModBrowser::SearchSubmit() {
  initallmods();
  const std::string text = Search_InputField ? Search_InputField->text : "";
  if (Search_InputField_2) Search_InputField_2->SetText(text);
  LoadModsBySearch(1, text);
}

void ModBrowser::SearchSubmit2() {
  initallmods();
  const std::string text = Search_InputField_2 ? Search_InputField_2->text : "";
  if (Search_InputField) Search_InputField->SetText(text);
  LoadModsBySearch(1, text);
}

// For a search that comes from neither field: both are set to the given text.
void ModBrowser::Search(const std::string& entry) {
  initallmods();
  LoadModsBySearch(1, entry);
  if (Search_InputField) Search_InputField->SetText(entry);
  if (Search_InputField_2) Search_InputField_2->SetText(entry);
}

void ModBrowser::SetCatEntryTitle(const std::string& text) {
  if (CatEntry_Title_Text_UI) CatEntry_Title_Text_UI->text = text;
}

void ModBrowser::ClearTiles() {
  if (Browser_List_View_UI) Browser_List_View_UI->DestroyChildren();
}

// The first index of the page, or nothing for a page beyond the list; `last` is one past its end.
std::optional<int> ModBrowser::PageRange(int page, size_t count, int& last) {
  // Pages count from 1. With 1200 mods page 2 covers indexes 500 to 999 and page 3 covers 1000 to
  // 1199. Page 0 gives -500 and is turned down, as is page 1 of an empty list.
  const int first = page * kPageSize - kPageSize;
  if (first < 0 || first >= static_cast<int>(count)) {
    LogWarning("Invalid page number. No mods to display.");
    return std::nullopt;
  }
  last = std::min(page * kPageSize, static_cast<int>(count));
  // Logged as counted from one: first 500 and last 1000 read "Mods 501 to 1000".
  LogInfo("Displaying page {}: Mods {} to {}", page, first + 1, last);
  return first;
}

// The tag may be several names parted by commas, and a mod with any one of them is shown. For a
// page out of range the tiles are already cleared, but the title stays as it was.
void ModBrowser::LoadModsToUI(int page, const std::optional<std::string>& tag, bool popular) {
  const std::vector<ZavModIo::Mod>& list = popular ? PopularList : modList;
  ClearTiles();
  int last = 0;
  const std::optional<int> first = PageRange(page, list.size(), last);
  if (!first) return;
  std::vector<std::string> filter;
  if (tag)
    for (std::string_view name : Split(*tag, ',')) filter.emplace_back(name);
  for (int i = *first; i < last; ++i) {
    const ZavModIo::Mod& mod = list[i];
    // A mod without tags cannot match a filter; it shows only when no tag is set.
    if (tag && mod.tags.empty()) {
      LogInfo("Nothing with tags {} found", *tag);
      continue;
    }
    // Names are compared whole and with their case, unlike in the search.
    const bool shown = !tag || std::ranges::any_of(mod.tags, [&](const ZavModIo::ModTag& t) {
      return std::ranges::find(filter, t.name) != filter.end();
    });
    if (shown) DisplayMod(mod);
  }
  if (!tag) {
    SetCatEntryTitle(popular ? "Trending" : "Most Recent");
  } else if (filter.size() > 1) {
    SetCatEntryTitle(filter.front() + " And More");
  } else {
    // Only the title changes to "Gear"; the filter still looks for "Suit".
    SetCatEntryTitle(filter.front() == "Suit" ? "Gear" : filter.front());
  }
}

// Goes through the browse list even while the popular one is chosen, and pays no heed to
// currentTag. The text may stand anywhere in the mod's name, its author's name or a tag, whatever
// the case: "exh" finds "Loud Exhaust".
void ModBrowser::LoadModsBySearch(int page, const std::string& search) {
  ClearTiles();
  int last = 0;
  const std::optional<int> first = PageRange(page, modList.size(), last);
  if (!first) return;
  // Lowered once, ahead of the loop; the mod's texts are lowered as they are compared.
  const std::string wanted = ToLower(search);
  const auto contains = [&](const std::string& text) {
    return ToLower(text).find(wanted) != std::string::npos;
  };
  for (int i = *first; i < last; ++i) {
    const ZavModIo::Mod& mod = modList[i];
    const bool shown =
        wanted.empty() || contains(mod.name) || contains(mod.submitted_by.username) ||
        std::ranges::any_of(mod.tags, [&](const ZavModIo::ModTag& tag) { return contains(tag.name); });
    if (shown) DisplayMod(mod);
  }
  // The title takes the search as it was typed; an empty one leaves the title alone.
  if (!search.empty()) SetCatEntryTitle(search);
}

// Does nothing without a tile template or a list to put the tile in.
void ModBrowser::DisplayMod(const ZavModIo::Mod& mod) {
  if (!Mod_UI_item_Prefab || !Browser_List_View_UI) return;
  Object& tile = world().Instantiate(*Mod_UI_item_Prefab);
  tile.SetName(mod.name);
  // The tile's pose is kept relative to its parent, so it takes its place in the list rather than
  // staying where it was in the world.
  tile.SetParent(Browser_List_View_UI, Keep::kLocalPose);
  const Ref<Mod_UI_item> item = tile.Get<Mod_UI_item>();
  if (!item) return;
  // These references are set before Fill, so that the tile has them while it is being filled.
  item->Cache = Cache;
  item->modbrowser = *this;
  item->modmanager = modmanager;
  item->Fill(mod);
}

// The opener is forgotten once used, so leaving again without a new ComeFrom leads to `home`.
void ModBrowser::GoBack(Ref<Object> home) {
  const Ref<Object> page = opener_ ? opener_ : home;
  opener_ = nullptr;
  if (page) page->SetActive(true);
}

// The showcase tiles and the newest mod's window open their mods through here too.
void ModBrowser::LoadModWindow(const ZavModIo::Mod& mod) {
  if (Mod_Window) Mod_Window->Show(mod);
}

std::string ModBrowser::ModPageAddress(const ZavModIo::Mod& mod) {
  const std::string& site = Use<Settings>().Get("mod_web_site");
  // Slashes at the end of the site are cut off, because the path added below starts with its own.
  // Without the setting, the service's own host is used.
  const std::string base = site.empty() ? ApiHost() : site.substr(0, site.find_last_not_of('/') + 1);
  return base + "/g/zav/m/" + mod.name_id;
}

}  // namespace zav
