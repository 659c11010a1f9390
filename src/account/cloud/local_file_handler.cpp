/*
 * Moves the save file between the device and its cloud copy. Uploads go from the file through a
 * digest comparison and a soundness check to CloudSave, while restores run the other way and
 * replace the file only after the same soundness check. Looking for a copy has an in-game and a
 * launch variant, which share the reading of the answer but differ in what follows. The
 * preferences hold the digest of the last upload and the "FirstLaunch" mark, which limits how
 * often a copy is offered. Work that waits for the service runs in routines.
 */
#include "account/cloud/local_file_handler.h"

#include <ctime>

#include "account/cloud/cloud_save.h"
#include "account/kestrin_api_user.h"
#include "account/save/local_save.h"
#include "account/service/dates.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/storage/digests.h"
#include "platform/storage/files.h"
#include "platform/storage/gzip.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/storage/store_format.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "shell/consent/consent_manager.h"
#include "shell/notifications/notifications.h"

namespace zav {

ZAV_COMPONENT(LocalFileHandler) {
  ZAV_FIELDS(restoreSaveWindow, RestoreWindow_Description, RestoredSuccessfullyWindow, SaveDataIssueWindow,
             RestartWindow, Notifi, cloudSave, Cloud_Save_UI, Cloud_Save_Image_UI, Cloud_Save_Saving,
             Cloud_Save_Success, Cloud_Save_Failed, FirstInitLoadingUI, CloudLoadingUI);
  ZAV_ACTIONS(CheckIfCloudSaveExists, CheckForSaveInit, RestoreSaveFromCloud, RestartGame, DeleteFromCloud,
              RestoreSaveFromCloudOnLaunch, LaunchContinueToInit);
}

namespace {

// The texts must match exactly. "user_id_invalid" comes from CheckCloudSaveInfo itself; its
// "network_error" and "parse_error" are left out on purpose of the retry notice, since they do not
// tell whether a copy exists.
bool MeansNoCopy(const std::string& answer) {
  return answer == "User not found in the Database." || answer == "Save file is missing" ||
         answer == "Database error." || answer == "Invalid API call" || answer == "user_id_invalid";
}

// Small enough, readable with the store's secret, and holding cash.
bool IsSoundSave(World& world, std::string_view bytes) {
  if (bytes.size() > LocalFileHandler::kLargestSave) return false;
  const std::optional<StoredValues> values = DecodeStore(bytes, world.Use<Settings>().Get("store_secret"));
  return values && values->contains("Cash");
}

}  // namespace

std::string RestoreDescription(int64_t utc_date) {
  const std::time_t time = utc_date;
  // The date is shown in the device's local time zone.
  std::tm local{};
  localtime_r(&time, &local);
  // Twelve-hour clock: hour 0 gives 12 AM, 12 gives 12 PM and 15 gives 3 PM.
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  const std::string date =
      fmt::format("{}/{}/{} at {}:{:02} {}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, hour,
                  local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
  return "<size=27><b>Cloud Saving</b></size>\r\n\r\nA save file was found in the cloud. Date: <b>" + date +
         "</b> Do you want to restore it?\r\n\r\n<b>Warning: Any existing local save file will be "
         "replaced.</b>";
}

std::string LocalFileHandler::FilePath() { return Use<LocalSave>().file(); }

// Uploads.

void LocalFileHandler::SaveToCloud() {
  if (ConsentManager::isCloudSaveAllowed(world()) && KestrinAPI_User::user.isLoggedIn && cloudSave)
    Start(Upload());
}

bool LocalFileHandler::checkfileintegrity(const std::string& path) {
  if (!FileExists(path)) {
    LogInfo("Save file does not exist.");
    return false;
  }
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes || bytes->size() > kLargestSave) {
    LogInfo("err 1, File is not correct.");
    return false;
  }
  if (!IsSoundSave(world(), *bytes)) {
    LogInfo("err 2, File is not correct.");
    return false;
  }
  return true;
}

Routine LocalFileHandler::Upload() {
  const std::string path = FilePath();
  const std::optional<std::string> bytes = FileExists(path) ? ReadWholeFile(path) : std::nullopt;
  if (!bytes) co_return LogInfo("Save file not found: {}", path);
  // Taken over the plain file, not the packed bytes, so that it can be compared before any
  // packing.
  const std::string md5 = Md5Hex(*bytes);
  Preferences& preferences = Use<Preferences>();
  // Comes before the soundness check, so an unchanged file is not decoded.
  if (md5 == preferences.GetText("cloudsavemd")) co_return LogInfo("Save file unchanged, skipping upload.");
  if (!checkfileintegrity(path)) co_return LogInfo("File failed integrity check. Upload aborted.");
  // Shown only once an upload really starts; the exits above leave the icon alone.
  CloudSaveIcon("saving");
  const Pending<std::string> upload = cloudSave->SaveToCloud(Gzip(*bytes));
  const std::string result = co_await upload;
  LogInfo("Cloud save result: {}", result);
  // Marked as sent only once the service has it, so that a failed upload is tried again.
  const bool uploaded = result.find("Save uploaded") != result.npos;
  if (uploaded) {
    // This is the digest of the bytes that were sent. If the game saved again during the wait, the
    // file now differs from it and the next SaveToCloud uploads the newer state.
    preferences.SetText("cloudsavemd", md5);
    preferences.Save();
  }
  CloudSaveIcon(uploaded ? "success" : "failed");
}

// Without the icon's object nothing happens. An unknown status shows the object but leaves its
// picture and animation as they were.
void LocalFileHandler::CloudSaveIcon(const std::string& status) {
  if (!Cloud_Save_UI) return;
  Cloud_Save_UI->SetActive(true);
  const Asset<Picture>* picture = status == "saving"    ? &Cloud_Save_Saving
                                  : status == "success" ? &Cloud_Save_Success
                                  : status == "failed"  ? &Cloud_Save_Failed
                                                        : nullptr;
  if (!picture) return;
  if (Cloud_Save_Image_UI) Cloud_Save_Image_UI->picture = *picture;
  if (const auto animator = Cloud_Save_UI->Get<Animator>())
    animator->Play(status == "saving" ? "Default" : status == "success" ? "End" : "Failed");
}

// Looking for a copy.

bool LocalFileHandler::ShowCopy(const std::string& answer) {
  // A readable date is the sign that a copy exists. Any other answer gives false and leaves the
  // window untouched, so that the caller chooses the notice.
  const std::optional<int64_t> date = KestrinAPI::ReadUtcDate(answer);
  if (!date) return false;
  RestoreWindow_Description->text = RestoreDescription(*date);
  restoreSaveWindow->SetActive(true);
  return true;
}

void LocalFileHandler::CheckIfCloudSaveExists() { Start(CheckInGame()); }

Routine LocalFileHandler::CheckInGame() {
  const Pending<std::string> check = cloudSave->CheckCloudSaveInfo();
  const std::string answer = co_await check;
  // In the second branch ShowCopy has to stand before the test of Notifi: it opens the restore
  // window as a side effect, and with the operands swapped a missing Notifi would suppress the
  // offer.
  if (MeansNoCopy(answer)) {
    LogInfo("No data found in cloud save.");
    if (Notifi) Notifi->NotificationPop("No data found in cloud save.", "cloud");
  } else if (!ShowCopy(answer) && Notifi) {
    Notifi->NotificationPop("Please try again in a momment.", "cloud");
  }
}

void LocalFileHandler::CheckForSaveInit() {
  if (!ConsentManager::isCloudSaveAllowed(world())) return;
  // With no file there is nothing to overwrite, so the copy is looked for each time and no mark is
  // set. With a file, the mark below limits this to one look.
  if (!FileExists(FilePath())) return CheckIfCloudSaveExists();
  Preferences& preferences = Use<Preferences>();
  if (preferences.Has("FirstLaunch")) return;
  CheckIfCloudSaveExists();
  preferences.SetInt("FirstLaunch", 1);
  preferences.Save();
}

// Restoring.

Routine LocalFileHandler::Restore(std::function<void(bool)> done) {
  // Calls done exactly once on each way out, with true only after the file has been replaced and
  // reloaded. The callers count on that to hide their loading screen.
  const Pending<CloudSave::Download> download = cloudSave->LoadFromCloud();
  const CloudSave::Download copy = co_await download;
  if (copy.failed) {
    LogWarning("Error loading from cloud: Failed");
    co_return done(false);
  }
  // Covers both a missing account, which has no bytes, and an empty reply.
  if (!copy.bytes || copy.bytes->empty()) co_return done(false);
  // The limit applies to the unpacked size, so a small download cannot expand beyond 10240 bytes.
  const std::optional<std::string> bytes = Gunzip(*copy.bytes, kLargestSave);
  if (!bytes) {
    LogWarning("Decompression failed: the copy is damaged or too large");
    co_return done(false);
  }
  if (bytes->empty() || !IsSoundSave(world(), *bytes)) {
    LogWarning("Cloud save was corrupted or invalid.");
    co_return done(false);
  }
  // A new file renamed into place: a failed write leaves the old save whole.
  const std::string path = FilePath();
  if (const std::string error = ReplaceFile(path, *bytes); !error.empty()) {
    LogWarning("File write size mismatch, possible corruption. {}", error);
    co_return done(false);
  }
  LogInfo("Save file restored to: {}", path);
  // Has to follow the replacement, so that LocalSave works from the restored file and not from
  // values read earlier.
  Use<LocalSave>().Reload();
  done(true);
}

// The in-game variant: success asks for a restart, while a failure is only logged and the loading
// screen goes away.
void LocalFileHandler::RestoreSaveFromCloud() {
  if (CloudLoadingUI) CloudLoadingUI->SetActive(true);
  restoreSaveWindow->SetActive(false);
  Start(Restore([this](bool restored) {
    LogInfo("{}", restored ? "Cloud save loaded successfully!" : "No cloud save found or failed to load.");
    if (CloudLoadingUI) CloudLoadingUI->SetActive(false);
    if (restored && RestartWindow) RestartWindow->SetActive(true);
  }));
}

// The launch variant: either outcome opens a window, because the player is still waiting to enter
// the game.
void LocalFileHandler::RestoreSaveFromCloudOnLaunch() {
  if (CloudLoadingUI) CloudLoadingUI->SetActive(true);
  restoreSaveWindow->SetActive(false);
  Start(Restore([this](bool restored) {
    LogInfo("{}", restored ? "Cloud save restored successfully!" : "No cloud save found or failed to load.");
    if (CloudLoadingUI) CloudLoadingUI->SetActive(false);
    (restored ? RestoredSuccessfullyWindow : SaveDataIssueWindow)->SetActive(true);
  }));
}

void LocalFileHandler::RestartGame() { Use<Device>().Relaunch(); }

void LocalFileHandler::DeleteFromCloud() { Start(Delete()); }

Routine LocalFileHandler::Delete() {
  const Pending<std::string> deletion = cloudSave->DeleteFromCloud();
  const std::string answer = co_await deletion;
  // Only this exact reply counts as success. Being without an account ends in the failure notice
  // as well, since CloudSave then answers "user id invalid".
  if (answer == "Cloud save deleted.") {
    LogInfo("Cloud save successfully deleted.");
    if (Notifi) Notifi->NotificationPop("Cloud save successfully deleted.", "cloud");
    co_return;
  }
  LogInfo("Failed to delete cloud save.");
  // The final true is the flag that KestrinAPI_User::Pop calls permanent.
  if (Notifi) {
    Notifi->NotificationPop(
        "Deleting the cloud save failed. Please try again later, or write to support@zav.example.", "cloud",
        nullptr, nullptr, true);
  }
}

// The launch.

void LocalFileHandler::LaunchContinueToInit() {
  // The launch's common exit to the garage; the two loading screens are optional.
  if (CloudLoadingUI) CloudLoadingUI->SetActive(false);
  if (FirstInitLoadingUI) FirstInitLoadingUI->SetActive(true);
  world().scenes().Load("MotocrossGarage");
}

// A copy is looked for on a new install and whenever the save file is missing, and once more for a save
// file that an older version left without ever looking. A check made while the file was missing counts as
// that one, so that the save made after it is not offered to be replaced by the copy at the next launch.
void LocalFileHandler::CheckForSaveInitOnLaunch() {
  if (!ConsentManager::isCloudSaveAllowed(world())) return LaunchContinueToInit();
  Preferences& preferences = Use<Preferences>();
  if (FileExists(FilePath())) {
    Use<LocalSave>();
    // A file together with the mark means that the one look is already spent. A missing file falls
    // through even when the mark is set.
    if (preferences.Has("FirstLaunch")) return LaunchContinueToInit();
  }
  preferences.SetInt("FirstLaunch", 1);
  preferences.Save();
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
  // The garage is not loaded here. The open window decides what comes next, through
  // RestoreSaveFromCloudOnLaunch or LaunchContinueToInit.
  if (ShowCopy(answer)) {
    if (CloudLoadingUI) CloudLoadingUI->SetActive(false);
  } else if (Notifi) {
    Notifi->NotificationPop("Please try again in a momment.", "cloud");
  }
}

}  // namespace zav
