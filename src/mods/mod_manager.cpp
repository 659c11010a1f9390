#include "mods/mod_manager.h"

#include "platform/scene/describe.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "shell/notifications/notifications.h"

namespace zav {

ZAV_COMPONENT(ModManager) {}

std::string ModManager::InstallRoot() const {
  return Use<DataFolder>().PathOf("mod_service/" + Use<Settings>().Get("mod_game_id") + "/mods");
}

bool ModManager::CheckIfModExists(const std::string& mod_id) const {
  return FileExists(InstallRoot() + "/" + mod_id);
}

void ModManager::DeleteMod(const std::string&, const std::string&) {}

void ModManager::LoadMapBundleScene(const std::string&) {
  if (const auto notifications = world().FindFirst<NotificationsExtended>()) {
    notifications->NotificationPop("Required mod is missing.", "error");
  }
}

}  // namespace zav
