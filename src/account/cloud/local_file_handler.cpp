#include "account/cloud/local_file_handler.h"

#include <ctime>

#include "account/cloud/cloud_save.h"
#include "account/save/local_save.h"
#include "account/service/dates.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/consent/consent_manager.h"
#include "shell/notifications/notifications.h"

namespace zav {

ZAV_COMPONENT(LocalFileHandler) {
  ZAV_FIELDS(restoreSaveWindow, RestoreWindow_Description, RestoredSuccessfullyWindow, SaveDataIssueWindow,
             Notifi, cloudSave, FirstInitLoadingUI, CloudLoadingUI);
  ZAV_ACTIONS(LaunchContinueToInit);
}

namespace {

bool MeansNoCopy(const std::string& answer) {
  return answer == "User not found in the Database." || answer == "Save file is missing" ||
         answer == "Database error." || answer == "Invalid API call" || answer == "user_id_invalid";
}

}  // namespace

std::string RestoreDescription(int64_t utc_date) {
  const std::time_t time = utc_date;
  std::tm local{};
  localtime_r(&time, &local);
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  const std::string date =
      fmt::format("{}/{}/{} at {}:{:02} {}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, hour,
                  local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
  return "<size=27><b>Cloud Saving</b></size>\r\n\r\nA save file was found in the cloud. Date: <b>" + date +
         "</b> Do you want to restore it?\r\n\r\n<b>Warning: Any existing local save file will be "
         "replaced.</b>";
}

void LocalFileHandler::SaveToCloud() { LogInfo("The save file was not uploaded: nobody is signed in."); }

std::string LocalFileHandler::FilePath() { return Use<LocalSave>().file(); }

void LocalFileHandler::LaunchContinueToInit() {
  if (CloudLoadingUI) CloudLoadingUI->SetActive(false);
  if (FirstInitLoadingUI) FirstInitLoadingUI->SetActive(true);
  world().scenes().Load("MotocrossGarage");
}

void LocalFileHandler::CheckForSaveInitOnLaunch() {
  if (!ConsentManager::isCloudSaveAllowed(world())) return LaunchContinueToInit();
  if (FileExists(FilePath())) {
    Use<LocalSave>();
    Preferences& preferences = Use<Preferences>();
    if (preferences.Has("FirstLaunch")) return LaunchContinueToInit();
    preferences.SetInt("FirstLaunch", 1);
    preferences.Save();
  }
  CheckIfCloudSaveExistsOnLaunch();
}

void LocalFileHandler::CheckIfCloudSaveExistsOnLaunch() { Start(CheckOnLaunch()); }

Routine LocalFileHandler::CheckOnLaunch() {
  const Pending<std::string> check = cloudSave->CheckCloudSaveInfo();
  const std::string answer = co_await check;
  if (MeansNoCopy(answer)) {
    LogInfo("No data found in cloud save. Continue to initialization...");
    co_return LaunchContinueToInit();
  }
  const std::optional<int64_t> date = KestrinAPI::ReadUtcDate(answer);
  if (!date) {
    if (Notifi) Notifi->NotificationPop("Please try again in a momment.", "cloud");
    co_return;
  }
  RestoreWindow_Description->text = RestoreDescription(*date);
  restoreSaveWindow->SetActive(true);
  if (CloudLoadingUI) CloudLoadingUI->SetActive(false);
}

}  // namespace zav
