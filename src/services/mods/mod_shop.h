#pragma once

#include "services/service_server.h"

namespace zav {

// The mod service and the map server on the services' database, with the first catalogue generated on the
// first start.
void MountModShop(httplib::Server& server, Database& database, const ServiceServer::Options& options);

// The folder beside the database where the mods' files lie.
std::string ModShopFolder(const std::string& data_folder);

}  // namespace zav
