#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mods/browser/local_mod_info.h"
#include "mods/browser/zav_mod_io.h"
#include "platform/scene/component.h"

namespace zav {

class BaseNotifications;
class HttpDownload;
class ModBrowser_Cache;
class ModManager;
class ModWindowUI;
class Sprite;
class Template;
class Text;
class TextField;
struct HttpReply;

// The garage's mod browser: the client of the mod-hosting service (lists, paging, one mod, its files), the
// downloads with their bars and the install that follows, the update test, and the screens that page, sort,
// filter and search the lists. Its requests block, as the service's design has it; downloads do not.
class ModBrowser : public Component {
 public:
  // The lists, each replaced whole by a load.
  std::vector<ZavModIo::Mod> modList;  // The browse list.
  std::vector<ZavModIo::Mod> PopularList;
  bool has_all_mods_load = false;
  bool has_all_popularmods_load = false;
  std::string sort_by = "date_updated";
  bool SortBy_Popular = false;
  std::string api_key;  // Of the settings, when empty.

  // Downloads.
  Ref<Object> Download_UI;
  Asset<Template> Download_Progress_Prafab;  // Its first child carries the filling picture.
  Ref<BaseNotifications> Notifications;
  Ref<ModManager> modmanager;

  // Screens.
  Ref<Object> Terms_Window;
  Ref<Object> Browser_List_View_UI;
  Asset<Template> Mod_UI_item_Prefab;  // A list tile.
  Ref<Text> CatEntry_Title_Text_UI;
  Ref<TextField> Search_InputField, Search_InputField_2;
  int currentPage = 1;
  std::optional<std::string> currentTag;
  Ref<ModWindowUI> Mod_Window;
  Ref<ModBrowser_Cache> Cache;

  // The maker's featured mods.
  std::string KestrinAPI_Featured_Mods_android_JSON;  // Of the setting maker_server, when empty.
  std::string JsonUrl;
  List<Ref<Object>> Featured_UI_Buttons;

  static constexpr int kPageSize = 500;
  static constexpr const char* kTermsKey = "user-generated-content-terms";

  // The service's lists and records.
  void InitMods(const std::string& sortby, bool poplist, int limit, int page);
  void initallmods();
  const ZavModIo::Mod* GetModsInfo(int index) const;
  const ZavModIo::Mod* GetPopularModsInfo(int index) const;
  std::optional<ZavModIo::Mod> GetModsInfoByModID(int id) const;
  std::optional<ZavModIo::Mod> GetModInfoByModIDDirectly(int id);
  std::optional<ZavModIo::Mod> GetModInfoFromWeb(int id);
  std::optional<LocalModInfoJson> GetModFileVersionByModId(int id);
  // The file whose version text is highest.
  static const ZavModIo::Modfile* CurrentFile(const std::vector<ZavModIo::Modfile>& files);

  // Downloads and installs.
  bool GetModfilesDataByModId(int modId);
  void UpdateMod(int modid);
  void DownloadModfile(const std::string& downloadUrl, const std::string& filename, int modid,
                       const std::string& version);
  bool isModRequiresUpdate(int modid);
  // Whether a download of the mod is under way.
  bool IsDownloading(int modid) const;
  // P/"Cache"/"Downloads"/MD5(id) and, in it, MD5(file name) with the name's extension.
  std::string DownloadFolderOf(int modid) const;
  std::string DownloadedFileOf(int modid, const std::string& filename) const;
  std::string InstallFolderOf(int modid) const;

  // Screens.
  void GetTerms();
  void AcceptTerms();
  void LoadFirstPage();
  void LoadCurrentPage();
  void NextPage();
  void PreviousPage();
  void UpdateSorting(const std::string& sort);
  void SetSortByPopular(bool flag) { SortBy_Popular = flag; }
  void SetTag(const std::string& tag) { currentTag = tag; }
  void RemoveTag() { currentTag.reset(); }
  void SearchSubmit();
  void SearchSubmit2();
  void Search(const std::string& entry);
  void SetCatEntryTitle(const std::string& text);
  void LoadModWindow(const ZavModIo::Mod& mod);
  // The page that opened the browser, which leaving it shows again; `home` when none said so.
  void ComeFrom(Ref<Object> page) { opener_ = page; }
  void GoBack(Ref<Object> home);
  void LoadModsToUI(int page, const std::optional<std::string>& tag, bool popular);
  void LoadModsBySearch(int page, const std::string& search);
  // The mod's page on the service's web site.
  std::string ModPageAddress(const ZavModIo::Mod& mod);

  // The maker's featured file, and the five most downloaded today.
  Routine WebFeaturedMods();
  void InitPopularModsUI();
  void InitFeaturedModsUI();

  void OnCreate() override;

 private:
  struct Running;

  HttpReply Request(const std::string& path_and_query);
  std::string ApiHost();
  std::string GameId();
  std::string Key();
  std::optional<std::vector<ZavModIo::Modfile>> Modfiles(int id, std::string& failure);
  std::optional<ZavModIo::Mod> FetchMod(int id);
  void Pop(const std::string& text);
  Routine Watch(std::shared_ptr<Running> download);
  void Complete(const Running& download, const std::string& failure);
  void Install(const Running& download);
  void ShowInstallState(int mod_id);
  Object* MakeProgressBar();
  void DisplayMod(const ZavModIo::Mod& mod);
  void ClearTiles();
  std::optional<int> PageRange(int page, size_t count, int& last);

  std::vector<std::shared_ptr<Running>> downloads_;
  Ref<Object> opener_;
  double out_of_reach_until_ = 0;
};

}  // namespace zav
