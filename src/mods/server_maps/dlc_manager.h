#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace zav {

class Button;
class HttpDownload;
class Picture;
class Sprite;
class Template;
class TextField;

// The maps of a plain file server: its list, a screenshot per map, and each map's bundle, downloaded once and
// kept by its address. A map from there is a stranger's like any mod map: it is stripped and checked before
// it is ridden. The server's address is the preference "DLCSource"; without one the way in is disabled.
class DLCManager : public Component {
 public:
  static constexpr const char* kSourceKey = "DLCSource";

  std::string mUri;  // Ends with "/"; a path such as "/maps/" is at the game's services.
  std::string DLC_Name;
  std::string ScenePath;
  List<std::string> Maps;
  bool FirstLoad = true;
  bool mClearCache = false;
  Ref<Object> DLCMap_UI;
  Asset<Template> DLCButton_UI;  // Its picture in child 0, its label in child 1.
  Ref<Object> DownloadingCanvas;
  Ref<Sprite> ProgressBar;
  Ref<Button> DLC_Button_Menu;
  Ref<TextField> DebugSource;
  Asset<Picture> NoImage;

  void GetDLCs();
  void SetSource();
  void PlayDLCbyId(int index);
  void PlayDLCbyString(const std::string& entry);
  // The folder where downloaded bundles are kept, each by its address.
  std::string CacheFolder() const;

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  std::string Base();
  Routine LoadDLCS();
  Routine DownloadScene();
  Object& MakeTile(const std::string& line);
  void Play(const std::string& bundle);
};

// The label of a list entry: without ".txt" at its end.
std::string DlcLabelOf(const std::string& entry);

}  // namespace zav
