/*
 * Sends one fixed test score through the leaderboard client on the same object, and logs the
 * outcome once the reply reaches OnScoreSubmitted.
 */
#include "account/leaderboard/kestrin_api_leaderboard.h"
#include "platform/scene/describe.h"

namespace zav {

// Beside the leaderboard client.
class SubmitScoreDebugging : public Component {
 public:
  void SubmitScore() {
    Get<KestrinAPI_Leaderboard>()
        ->SubmitScore({"Developer", "Developer", 10, "KMotocross1", "{brand}{model}", "PlayGames"})
        .Then(*this, OnScoreSubmitted);
  }

  // A missing or empty reply counts as a failure. A reply whose message is empty logs nothing.
  static void OnScoreSubmitted(const KestrinAPI::Reply& result) {
    if (!result || result->empty()) {
      LogError("Score submission failed!");
      LogInfo("Score submission failed!");
    } else if (const std::string line = KestrinAPI::Message::FromJson(*result).message; !line.empty()) {
      LogInfo("{}", line);
    }
  }
};
ZAV_COMPONENT(SubmitScoreDebugging) { ZAV_ACTIONS(SubmitScore); }

}  // namespace zav
