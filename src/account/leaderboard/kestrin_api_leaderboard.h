#pragma once

#include "account/service/replies.h"
#include "platform/scene/event.h"

namespace zav {

// The client of the lap leaderboards. There is no service to reach, so every request ends without a reply.
class KestrinAPI_Leaderboard : public Component {
 public:
  struct Score {
    std::string playerId;
    std::string username;
    float score = 0;  // In the scaled time unit.
    std::string map;
    std::string motorcycle;
    std::string usertype;
  };

  Pending<KestrinAPI::Reply> SubmitScore(const Score& score);
  Pending<KestrinAPI::Reply> LoadLeaderboard(const std::string& map);
};

}  // namespace zav
