#pragma once

#include <map>
#include <memory>
#include <optional>

#include "mods/browser/mod_records.h"
#include "platform/scene/component.h"

namespace zav {

class Featured_mod_big_item;
class ModBrowser_Cache;
class NewModWindow;
class ModManager;
class ModWindowUI;
class Text;
class TextField;
struct HttpDownload;
struct HttpReply;
class Template;

// The version record "version.json" in an installed mod's folder.
struct LocalModInfoJson {
  int id = 0;
  int64_t date_updated = 0;
  std::string file_name;
  std::string file_version;
};

// The client of the mod service, on the garage's camera: its lists of mods, the lookups by id, and the
// download, install and update test of a mod. Its requests wait for their replies.
class ModBrowser : public Component {
 public:
  using Mod = ZavModIo::Mod;

  List<Mod> modList;      // The browse list.
  List<Mod> PopularList;  // The popular list.
  bool has_all_mods_load = false;
  bool has_all_popularmods_load = false;
  std::string sort_by = "date_updated";
  bool SortBy_Popular = false;

  // The screens.
  Ref<Object> Terms_Window;
  Ref<Object> Browser_List_View_UI;
  Asset<Template> Mod_UI_item_Template;  // A list tile.
  Ref<Text> CatEntry_Title_Text_UI;
  Ref<TextField> Search_InputField, Search_InputField_2;
  int currentPage = 1;
  std::string currentTag;  // Tag names joined by ","; empty for none.
  Ref<ModWindowUI> Mod_Window;
  Ref<ModBrowser_Cache> Cache;

  // The showcases: the maker's featured mods, today's most downloaded, and the newest.
  List<Ref<Featured_mod_big_item>> Featured_UI_Buttons, Popular_UI_Buttons;
  Ref<NewModWindow> Newest_Mod_Window;
  std::string JsonUrl;

  Ref<Object> Download_UI;  // Holds a progress bar for each download.
  Asset<Template> Download_Progress_Prafab;
  Ref<ModManager> modmanager;

  void InitPopularModsUI();
  void InitFeaturedModsUI();
  void InitShowcases();
  void GetTerms();
  void AcceptTerms();
  void LoadFirstPage();
  void LoadCurrentPage();
  void NextPage();
  void PreviousPage();
  void UpdateSorting(const std::string& sort);
  void SetSortByPopular(bool flag) { SortBy_Popular = flag; }
  void SetTag(const std::string& tag) { currentTag = tag; }
  void RemoveTag() { currentTag.clear(); }
  void SearchSubmit();
  void Search(const std::string& entry);
  void SetCatEntryTitle(const std::string& text);
  void LoadModsToUI(int page, const std::string& tag, bool popular);
  void LoadModsBySearch(int page, const std::string& search);
  void LoadModWindow(const Mod& mod);

  void InitMods(const std::string& sortby, bool poplist, int limit, int page);
  void initallmods();
  const Mod* GetModsInfo(int index) const;
  const Mod* GetPopularModsInfo(int index) const;
  std::optional<Mod> GetModsInfoByModID(int id) const;
  std::optional<Mod> GetModInfoByModIDDirectly(int id);
  std::optional<Mod> GetModInfoFromWeb(int id);
  std::optional<LocalModInfoJson> GetModFileVersionByModId(int id);

  bool GetModfilesDataByModId(int modId);
  void UpdateMod(int modid);
  void DownloadModfile(const std::string& downloadUrl, const std::string& filename, int modid,
                       const std::string& version);
  // Unpacks into `extractDirectory`, which must not hold anything yet, and removes the archive. Gives
  // whether every entry was unpacked; an entry that is absolute, leaves the folder or is a link fails it.
  static bool UnzipAndDelete(const std::string& zipFilePath, const std::string& extractDirectory);
  void WriteLocalModInfo(int modid, const std::string& dir, const std::string& file_version,
                         const std::string& file_name);
  static std::optional<LocalModInfoJson> LoadLocalModInfo(const std::string& dir);
  bool isModRequiresUpdate(int modid);

  void OnFrame() override;

 private:
  struct Transfer {
    int mod_id;
    std::string file_name, version, download_path;
    std::shared_ptr<const HttpDownload> download;
    Ref<Object> bar;
  };

  Routine WebFeaturedMods();
  template <class Show>
  bool ShowPage(const List<Mod>& list, int page, Show show);
  void DisplayMod(const Mod& mod);
  // GET of a path below "/v1/games/<game>", with the key and the service's headers.
  HttpReply Request(const std::string& path, const std::string& query = "");
  std::string ApiBase();
  void Pop(const std::string& text);
  void Finish(int mod_id, const HttpReply& reply);
  void Install(const Transfer& transfer);

  std::map<int, Transfer> transfers_;
  double silent_until_ = 0;  // Real time.
  bool showcases_filled_ = false;
};

}  // namespace zav
