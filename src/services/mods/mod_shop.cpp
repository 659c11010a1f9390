/*
 * Opens the mod store, fills it when it has not been filled yet, and hands it to the mod service
 * and the map server, which share it.
 */
#include "services/mods/mod_shop.h"

#include <ctime>

#include "platform/log/log.h"
#include "services/mods/mod_catalogue.h"
#include "services/mods/mod_service.h"
#include "services/mods/mod_store.h"
#include "services/mods/server_maps.h"

namespace zav {
namespace {

constexpr int kFirstCatalogue = 1200;
constexpr uint32_t kFirstSeed = 1;

}  // namespace

std::string ModShopFolder(const std::string& data_folder) { return data_folder + "/mods"; }

void MountModShop(httplib::Server& server, Database& database, const ServiceServer::Options& options) {
  auto store = std::make_shared<ModStore>(database, ModShopFolder(options.data_folder));
  // The switch is set only after both steps succeed, so a failed attempt is repeated at the next
  // start.
  if (store->Switch("generated") == 0) {
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    std::string failed = GenerateCatalogue(*store, kFirstCatalogue, kFirstSeed, now);
    if (failed.empty()) failed = AddSampleServerMaps(*store);
    if (failed.empty()) {
      store->SetSwitch("generated", 1);
    } else {
      LogError("The mod service could not make its first catalogue: {}", failed);
    }
  }
  // Mounted even when the generation failed: the server then runs with whatever the store holds.
  MountModService(server, store, {.game_id = options.mod_game_id, .api_key = options.mod_api_key});
  MountMapServer(server, store);
}

}  // namespace zav
