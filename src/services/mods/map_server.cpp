#include <httplib.h>

#include "platform/assets/image.h"
#include "platform/assets/resources.h"
#include "services/mods/mod_pictures.h"
#include "services/mods/mod_service.h"
#include "services/mods/mod_store.h"

namespace zav {
namespace {

void NotFound(httplib::Response& response) {
  response.status = 404;
  response.set_content("there is no such map", "text/plain");
}

}  // namespace

void MountMapServer(httplib::Server& server, std::shared_ptr<ModStore> store) {
  server.Get("/maps/dlcs.txt", [store](const httplib::Request&, httplib::Response& response) {
    std::string list;
    for (const auto& [entry, stored] : store->ServerMaps()) list += entry + "\n";
    response.set_content(list, "text/plain");
  });
  server.Get("/maps/screenshot/([A-Za-z0-9_. -]{1,80})\\.JPG", [store](const httplib::Request& request,
                                                                       httplib::Response& response) {
    const std::string entry = request.matches[1];
    for (const auto& [known, stored] : store->ServerMaps()) {
      if (known != entry) continue;
      const auto id = static_cast<int64_t>(std::hash<std::string>{}(entry) % 100000);
      return response.set_content(EncodeJpeg(DrawModPicture(id, "screenshot", 512, 288), 80), "image/jpeg");
    }
    NotFound(response);
  });
  // An entry's bundle; an entry ending with ".txt" holds the address of its bundle instead.
  server.Get("/maps/(files|bundles)/([A-Za-z0-9_. -]{1,80})",
             [store](const httplib::Request& request, httplib::Response& response) {
               const std::string entry = request.matches[2];
               for (const auto& [known, stored] : store->ServerMaps()) {
                 if (request.matches[1] == "files" && known == entry && entry.ends_with(".txt"))
                   return response.set_content("/maps/bundles/" + stored, "text/plain");
                 const bool wanted = request.matches[1] == "files" ? known == entry : stored == entry;
                 if (!wanted) continue;
                 if (const auto bytes = ReadWholeFile(store->folder() + "/maps/" + stored))
                   return response.set_content(*bytes, "application/octet-stream");
               }
               NotFound(response);
             });
}

}  // namespace zav
