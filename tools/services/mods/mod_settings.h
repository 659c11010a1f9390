#pragma once

#include "services/service_server.h"

namespace zav {

class Resources;

// The mod service's game id and key, as the game's settings give them: the content's defaults, then the
// variables ZAV_MOD_GAME_ID and ZAV_MOD_API_KEY.
void ReadModSettings(Resources& content, ServiceServer::Options& options);

}  // namespace zav
