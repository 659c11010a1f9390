#pragma once

#include "account/service/replies.h"
#include "account/service/web_client.h"

namespace zav {

// The client of the lap leaderboards: signed submissions of a best lap, and the list of one map.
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

  bool is_sandbox = false;
  KestrinAPI::Endpoint endpoint;  // This instance's choice.

  // The reply text; an error text when the handshake failed; nothing when no answer came or nobody is saved.
  Pending<KestrinAPI::Reply> SubmitScore(const Score& score);
  Pending<KestrinAPI::Reply> LoadLeaderboard(const std::string& map);

  void OnCreate() override;

 private:
  Routine Submit(Score score, Pending<KestrinAPI::Reply> result);
};

namespace KestrinAPI::Leaderboard {
// Keeps only ASCII letters, digits, "_" and the characters in `also`.
std::string Clean(std::string_view text, std::string_view also = "");
// Six decimals after a point, whatever the locale.
std::string ScoreText(float score);
}  // namespace KestrinAPI::Leaderboard

}  // namespace zav
