#pragma once

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace zav {

class ModStore;

struct ModServiceSettings {
  std::string game_id;
  std::string api_key;  // Never logged.
};

// The stand-in for the public mod-hosting service: its list, mod and file requests under "/v1/games/", the
// pictures and files that its records name, a page per mod under "/g/zav/m/", and the maker's featured file.
void MountModService(httplib::Server& server, std::shared_ptr<ModStore> store, ModServiceSettings settings);

// The map server under "/maps/": "dlcs.txt", a screenshot per entry and the entries' bundles.
void MountMapServer(httplib::Server& server, std::shared_ptr<ModStore> store);

}  // namespace zav
