// The browser's list: pages of its mods, the tag filter, the search and the sorting.
#include "mods/browser/mod_browser.h"
#include "mods/browser/mod_pictures.h"
#include "mods/browser/mod_ui_item.h"
#include "mods/browser/mod_window_ui.h"
#include "mods/mod_manager.h"
#include "platform/assets/text.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {
namespace {

constexpr int kPageSize = 500;
constexpr const char* kTermsKey = "user-generated-content-terms";

std::vector<std::string> SplitTags(const std::string& tags) {
  std::vector<std::string> names;
  // The end itself is included so that an empty last piece counts: "a,,b" gives "a", "" and "b",
  // and "a," gives "a" and "". The step past the last comma or the end makes the loop stop.
  for (size_t start = 0; start <= tags.size();) {
    const size_t comma = std::min(tags.find(',', start), tags.size());
    names.push_back(tags.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

}  // namespace

void ModBrowser::GetTerms() {
  // Shown until the stored answer is exactly "true", so also on a first start, when there is none.
  if (Terms_Window) Terms_Window->SetActive(Use<Preferences>().GetText(kTermsKey) != "true");
}

void ModBrowser::AcceptTerms() {
  Use<Preferences>().SetText(kTermsKey, "true");
  Use<Preferences>().Save();
}

void ModBrowser::LoadFirstPage() {
  // Comes first because LoadModsToUI only draws from the lists already in memory.
  initallmods();
  LoadModsToUI(1, currentTag, SortBy_Popular);
}

void ModBrowser::LoadCurrentPage() { LoadModsToUI(currentPage, currentTag, SortBy_Popular); }

void ModBrowser::NextPage() {
  // With 500 mods page 1 is the last, since 500 >= 500; with 501 there is a page 2.
  if (currentPage * kPageSize >= static_cast<int>(modList.size())) return;
  ++currentPage;
  LoadCurrentPage();
}

void ModBrowser::PreviousPage() {
  if (currentPage <= 1) return;
  --currentPage;
  LoadCurrentPage();
}

void ModBrowser::UpdateSorting(const std::string& sort) {
  sort_by = sort;
  // Set before initallmods, which would otherwise load modList a second time. With the popular
  // sorting, initallmods still loads PopularList if that has not been done.
  has_all_mods_load = true;
  InitMods(sort, false, 100, 1);
  initallmods();
  LoadModsToUI(1, currentTag, SortBy_Popular);
}

void ModBrowser::SearchSubmit() {
  initallmods();
  Search_InputField_2->text = Search_InputField->text;
  LoadModsBySearch(1, Search_InputField->text);
}

void ModBrowser::Search(const std::string& entry) {
  initallmods();
  LoadModsBySearch(1, entry);
  Search_InputField->text = Search_InputField_2->text = entry;
}

// Tiles for the mods of a page that `show` lets through; false if the page is beyond the list.
template <class Show>
bool ModBrowser::ShowPage(const List<Mod>& list, int page, Show show) {
  // The old tiles go before the page is checked, so a page beyond the list leaves the view empty.
  Browser_List_View_UI->DestroyChildren();
  const int first = page * kPageSize - kPageSize;
  if (first < 0 || first >= list.Count()) {
    LogWarning("Invalid page number. No mods to display.");
    return false;
  }
  // One past the last index: with 1200 mods, page 3 runs from 1000 up to but not including 1200,
  // and the log names them 1001 to 1200.
  const int last = std::min(page * kPageSize, list.Count());
  LogInfo("Displaying page {}: Mods {} to {}", page, first + 1, last);
  for (int i = first; i < last; ++i) {
    // The filter works inside the page: mods it holds back are not made up for from the next page,
    // so a page may show few tiles or none.
    if (show(list[i])) DisplayMod(list[i]);
  }
  return true;
}

void ModBrowser::LoadModsToUI(int page, const std::string& tag, bool popular) {
  // SplitTags would turn an empty tag into one empty name, so an empty tag gets an empty filter,
  // which lets everything through.
  const std::vector<std::string> filter = tag.empty() ? std::vector<std::string>() : SplitTags(tag);
  const bool shown = ShowPage(popular ? PopularList : modList, page, [&](const Mod& mod) {
    if (filter.empty()) return true;
    if (mod.tags.empty()) {
      LogInfo("Nothing with tags {} found", tag);
      return false;
    }
    // One matching tag is enough, and the names have to match exactly, including case.
    return std::ranges::any_of(
        mod.tags, [&](const ZavModIo::ModTag& t) { return std::ranges::count(filter, t.name) > 0; });
  });
  if (!shown) return;
  // Several tags show the first: "Suit,Map" gives "Suit And More", while "Suit" alone gives
  // "Gear". The count is tested before the name for that reason.
  SetCatEntryTitle(filter.empty()        ? (popular ? "Trending" : "Most Recent")
                   : filter.size() > 1   ? filter.front() + " And More"
                   : filter[0] == "Suit" ? "Gear"
                                         : filter[0]);
}

void ModBrowser::LoadModsBySearch(int page, const std::string& search) {
  // Both sides are lowered, so case does not matter. The text may stand anywhere in the mod's
  // name, its author's name or one of its tags.
  const std::string wanted = ToLower(search);
  const bool shown = ShowPage(modList, page, [&](const Mod& mod) {
    if (wanted.empty()) return true;
    const auto has = [&](const std::string& text) { return ToLower(text).find(wanted) != std::string::npos; };
    return has(mod.name) || has(mod.submitted_by.username) ||
           std::ranges::any_of(mod.tags, [&](const ZavModIo::ModTag& t) { return has(t.name); });
  });
  // An empty search shows the whole page and leaves the title as it was.
  if (shown && !search.empty()) SetCatEntryTitle(search);
}

void ModBrowser::SetCatEntryTitle(const std::string& text) {
  if (CatEntry_Title_Text_UI) CatEntry_Title_Text_UI->text = text;
}

void ModBrowser::DisplayMod(const Mod& mod) {
  Object& tile = world().Instantiate(*Mod_UI_item_Template, {.parent = Browser_List_View_UI});
  tile.SetLocalScale(Vec3(1));
  // The template has to carry a Mod_UI_item, since the result is used without a test.
  Mod_UI_item& item = *tile.Get<Mod_UI_item>();
  // The tile gets its links to the cache, the browser and the manager before Show, so that they
  // are in place when it fills itself.
  item.Cache = Cache;
  item.modbrowser = *this;
  item.modmanager = modmanager;
  item.Show(mod);
}

void ModBrowser::LoadModWindow(const Mod& mod) {
  if (Mod_Window) Mod_Window->Load(mod);
}

}  // namespace zav
