/*
 * Submits a signed score to the leaderboard service and fetches the list of one map. A submission
 * returns its Pending at once, while a routine does the handshake, cleans and signs the fields,
 * posts them and completes that same Pending. Loading is a single request with the API key and
 * needs neither the handshake nor a saved player. Both use the endpoint chosen in OnCreate, so
 * they must not be called before it.
 */
#include "account/leaderboard/kestrin_api_leaderboard.h"

#include "account/service/security_utils.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(KestrinAPI_Leaderboard) { ZAV_FIELDS(is_sandbox); }

std::string KestrinAPI::Leaderboard::Clean(std::string_view text, std::string_view also) {
  std::string clean;
  for (const char c : text) {
    // Works byte by byte, so a letter outside ASCII loses all its bytes: "Zoë 7!" becomes "Zo7".
    // With the default empty `also`, the last test matches nothing.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        also.find(c) != also.npos) {
      clean += c;
    }
  }
  return clean;
}

std::string KestrinAPI::Leaderboard::ScoreText(float score) { return fmt::format("{:.6f}", score); }

void KestrinAPI_Leaderboard::OnCreate() { endpoint = KestrinAPI::ChooseEndpoint(world(), is_sandbox); }

Pending<KestrinAPI::Reply> KestrinAPI_Leaderboard::SubmitScore(const Score& score) {
  const Pending<KestrinAPI::Reply> result;
  Start(Submit(score, result));
  return result;
}

// Takes both parameters by value because the routine goes on after SubmitScore has returned, when
// the caller's score may be gone. Each exit below completes `result` first, or whoever awaits it
// would wait on.
Routine KestrinAPI_Leaderboard::Submit(Score score, Pending<KestrinAPI::Reply> result) {
  using KestrinAPI::Leaderboard::Clean;
  const std::string install_id = KestrinAPI::InstallIDHelper::GetOrCreateInstallID(world());
  const Pending<std::optional<std::string>> handshake =
      KestrinAPI::FetchClientPublicKey(*this, endpoint, install_id, false);
  const std::optional<std::string> key = co_await handshake;
  if (!key) co_return result.Complete(R"({"status":"error","message":"Invalid registration key."})");
  const std::string token = KestrinAPI::SavedToken(world());
  // A user id of -1 or an empty token means that nobody is saved, and nothing is posted.
  if (KestrinAPI::SavedUserId(world()) == -1 || token.empty()) co_return result.Complete(std::nullopt);
  const std::string username = Clean(score.username), map = Clean(score.map), type = Clean(score.usertype);
  // Braces and hyphens stay in this field: "{A-1} x" becomes "{A-1}x", not "A1x".
  const std::string motorcycle = Clean(score.motorcycle, "{}-");
  const std::string score_text = KestrinAPI::Leaderboard::ScoreText(score.score);
  const std::string timestamp = KestrinAPI::Timestamp(world());
  // The signed text has no separators and a fixed order. The form below sends the same cleaned
  // strings, because signing a raw value and posting a cleaned one would make the signature
  // differ. A score of 12.5 is signed and sent as "12.500000".
  const std::string signature = KestrinAPI::SecurityUtils::GenerateHMAC(
      username + score_text + timestamp + map + motorcycle + type, *key);
  const Pending<HttpReply> post = KestrinAPI::Post(world(), endpoint,
                                                   {{"leaderboard_submit_score", "1"},
                                                    {"playerId", Clean(score.playerId)},
                                                    {"username", username},
                                                    {"score", score_text},
                                                    {"timestamp", timestamp},
                                                    {"map", map},
                                                    {"motorcycle", motorcycle},
                                                    {"user_type", type},
                                                    {"signature", signature}},
                                                   token);
  const HttpReply reply = co_await post;
  if (!reply.ok()) co_return result.Complete(std::nullopt);
  LogInfo("Leaderboard API: Connection established...");
  result.Complete(reply.body);
}

Pending<KestrinAPI::Reply> KestrinAPI_Leaderboard::LoadLeaderboard(const std::string& map) {
  LogInfo("Loading leaderboard for: {}", map);
  const Pending<KestrinAPI::Reply> result;
  HttpRequest request{.url = endpoint.api_url + "?leaderboard&map=" + EscapeUrl(map),
                      .headers = {{"X-API-KEY", endpoint.api_key}}};
  // The callback holds its own handle to the Pending that is returned below.
  Use<Http>().Send(request).Then(*this, [result](const HttpReply& reply) {
    result.Complete(reply.ok() ? KestrinAPI::Reply(reply.body) : std::nullopt);
  });
  return result;
}

}  // namespace zav
