#include "mods/mod_manager.h"

#include "platform/scene/describe.h"
#include "shell/notifications/notifications.h"

namespace zav {

ZAV_COMPONENT(ModManager) {}

void ModManager::LoadMapBundleScene(const std::string&) {
  if (const auto notifications = world().FindFirst<NotificationsExtended>()) {
    notifications->NotificationPop("Required mod is missing.", "error");
  }
}

}  // namespace zav
