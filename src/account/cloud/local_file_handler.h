#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zav {

class CloudSave;
class NotificationsExtended;
class Text;

// Owns the save file towards its cloud copy: at launch it looks for a copy to offer a new install.
class LocalFileHandler : public Component {
 public:
  Ref<Object> restoreSaveWindow;
  Ref<Text> RestoreWindow_Description;
  Ref<Object> RestoredSuccessfullyWindow, SaveDataIssueWindow;
  Ref<NotificationsExtended> Notifi;
  Ref<CloudSave> cloudSave;
  Ref<Object> FirstInitLoadingUI, CloudLoadingUI;

  void SaveToCloud();

  // The launch.
  void CheckForSaveInitOnLaunch();
  void CheckIfCloudSaveExistsOnLaunch();
  void LaunchContinueToInit();

 private:
  Routine CheckOnLaunch();
  std::string FilePath();
};

// The restore window's text for a copy of this date.
std::string RestoreDescription(int64_t utc_date);

}  // namespace zav
