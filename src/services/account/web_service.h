#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace httplib {
class Server;
}

namespace zav {

class Database;

struct WebServiceOptions {
  std::string api_key;             // What "X-API-KEY" must hold.
  std::function<int64_t()> clock;  // Seconds since 1970, UTC.
};

// The web service of accounts, friends, notifications, scores and cloud copies: form posts to "/api", whose
// action is the field that holds "1", and the leaderboard query "GET /api?leaderboard&map=".
void MountWebService(httplib::Server& server, Database& database, WebServiceOptions options);

}  // namespace zav
