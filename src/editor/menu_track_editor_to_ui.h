#pragma once

#include "platform/scene/component.h"

namespace zav {

class BaseNotifications;
class CanvasScreenRatioAdjustment;
class Picture;
class Template;
class Text;
class TextField;

// The garage's menu of editor maps, on its camera: makes new maps, lists the player's own with buttons to
// ride, edit, delete and share each, and gives each a tile among the maps to ride.
class Menu_TrackEditorToUI : public Component {
 public:
  Ref<CanvasScreenRatioAdjustment> canvasratio;
  Ref<Object> ContentUI;
  Ref<Object> ContentFreeRideUI, ContentFreeRideUI_tablet;
  Asset<Template> Free_Button, Track_Button, Track_Mod_Button;
  Ref<TextField> Track_Name_Create_Textbox;
  Ref<Text> Name_Refusal;  // Says, beside the name field, why a name was refused.
  Ref<Object> No_Maps;     // Stands in the list while the player has no maps.
  Ref<Object> Delete_window, Export_window;
  Ref<Text> Export_window_Label;
  Ref<BaseNotifications> notifications;
  Asset<Picture> NoPreview;
  Ref<Object> Preview_Map_Play_Parent;  // Where the ride menu's preview goes for an editor map's tile.

  List<std::string> Tracks, DLCTracks, DLCSXTracks;
  List<Asset<Picture>> Previews;  // In listing order; a tile's preview number points here.
  std::string DeleteMap_String;
  std::string sharemodname;

  void ShowButtons() { LoadFiles(); }
  void ReloadButtons();
  // With `dlc`, `track` is a path inside the data folder; otherwise the name of one of the player's own maps.
  void PlayTrack(const std::string& track, bool dlc, const std::string& type);
  void LoadTrack(const std::string& track, bool dlc, const std::string& type);
  void CreateNew_AdvMapEditor();
  // The second editor, on a ground of its own.
  void OpenAdvanceEditor();
  void DeleteMap_Button(const std::string& name);
  void DeleteMap_Confirm();
  void Share_Button(const std::string& name);
  void ExportToZip();
  // Whether the tile editor's next scene rides its track without the editing interface.
  void TrackEditorMode(bool state);
  void NotificationPop(const std::string& text);
  Asset<Picture> DownloadScreenshot(const std::string& path);
  void LoadFilesSX();
  void LoadFilesDLC();
  void LoadFilesSXDLC();
  void RemoveUIButtons();
  void RemoveUIFreeButtons();

  void OnFirstFrame() override;

 private:
  void LoadFiles();
  bool OpenInEditor(const std::string& track, bool dlc, const std::string& type, bool load_map);
  void AddManagementButton(const std::string& name, const Asset<Picture>& icon);
  // False when the map's sidecar cannot be read, which ends the listing.
  bool AddTile(const std::string& name, const Asset<Picture>& icon, int preview);
  void ListFolder(const std::string& folder, const std::string& extension, const Asset<Template>& button,
                  const std::string& suffix, bool dlc, const std::string& type, List<std::string>& names);
  Ref<Object> TileContainer() const;
};

}  // namespace zav
