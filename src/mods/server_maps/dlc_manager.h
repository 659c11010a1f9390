#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace zav {

struct HttpDownload;
class Picture;
class Template;
class TextField;

// The maps of a plain file server whose address is the preference "DLCSource": its list "dlcs.txt", a
// screenshot for each entry, and each entry's bundle, downloaded once into a cache by its address. A map
// from there is made inert and checked like a mod's map before it is ridden. On the garage's camera.
class DLCManager : public Component {
 public:
  std::string mUri;  // Ends with "/"; a path such as "/maps/" lies at the game's services.
  std::string DLC_Name;
  std::string ScenePath;
  List<std::string> Maps;
  bool FirstLoad = true;
  bool mClearCache = false;
  Ref<Object> DLCMap_UI;
  Asset<Template> DLCButton_UI;
  Ref<Object> DownloadingCanvas;
  Ref<Object> ProgressBar;
  Ref<Object> DLC_Button_Menu;
  Ref<TextField> DebugSource;
  Asset<Picture> NoImage;

  void GetDLCs();
  void SetSource();
  void PlayDLCbyId(int index);
  void PlayDLCbyString(const std::string& entry);
  // Forgets every bundle downloaded before.
  void ClearCache();
  // Where the bundle of an address is kept.
  std::string CachedBundle(const std::string& address) const;

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  std::string Base();
  Routine LoadDLCS();
  Routine DownloadScene();

  std::shared_ptr<const HttpDownload> download_;
};

}  // namespace zav
