#pragma once

#include <functional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace zav {

class CloudSave;
class NotificationsExtended;
class Picture;
class Sprite;
class Text;

// Owns the save file towards its cloud copy: uploads it after changes, offers and restores a copy, and
// deletes it. The scene "cloudsave" uses the launch operations.
class LocalFileHandler : public Component {
 public:
  static constexpr size_t kLargestSave = 10240;  // Bytes; a larger file is never sent nor restored.

  Ref<Object> restoreSaveWindow;
  Ref<Text> RestoreWindow_Description;
  Ref<Object> RestoredSuccessfullyWindow, SaveDataIssueWindow, RestartWindow;
  Ref<NotificationsExtended> Notifi;
  Ref<CloudSave> cloudSave;
  Ref<Object> Cloud_Save_UI;
  Ref<Sprite> Cloud_Save_Image_UI;
  Asset<Picture> Cloud_Save_Saving, Cloud_Save_Success, Cloud_Save_Failed;
  Ref<Object> FirstInitLoadingUI, CloudLoadingUI;

  // Uploads the file when cloud saving is allowed, the player is signed in and the file is sound and
  // changed since the last upload.
  void SaveToCloud();
  void CheckIfCloudSaveExists();
  void CheckForSaveInit();
  void RestoreSaveFromCloud();
  void RestartGame();
  void DeleteFromCloud();
  void CloudSaveIcon(const std::string& status);
  bool checkfileintegrity(const std::string& path);

  // The launch.
  void CheckForSaveInitOnLaunch();
  void CheckIfCloudSaveExistsOnLaunch();
  void RestoreSaveFromCloudOnLaunch();
  void LaunchContinueToInit();

 private:
  Routine Upload();
  Routine CheckInGame();
  Routine CheckOnLaunch();
  // Downloads the copy and, when it is sound, puts it in the save file's place.
  Routine Restore(std::function<void(bool)> done);
  Routine Delete();
  bool ShowCopy(const std::string& answer);
  std::string FilePath();
};

// The restore window's text for a copy of this date.
std::string RestoreDescription(int64_t utc_date);

}  // namespace zav
