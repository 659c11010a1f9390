#include "account/leaderboard/kestrin_api_leaderboard.h"

#include "platform/scene/describe.h"

namespace zav {
namespace {

Pending<KestrinAPI::Reply> NoReply() {
  const Pending<KestrinAPI::Reply> reply;
  reply.Complete(std::nullopt);
  return reply;
}

}  // namespace

ZAV_COMPONENT(KestrinAPI_Leaderboard) {}

Pending<KestrinAPI::Reply> KestrinAPI_Leaderboard::SubmitScore(const Score&) { return NoReply(); }

Pending<KestrinAPI::Reply> KestrinAPI_Leaderboard::LoadLeaderboard(const std::string& map) {
  LogInfo("Loading leaderboard for: {}", map);
  return NoReply();
}

}  // namespace zav
