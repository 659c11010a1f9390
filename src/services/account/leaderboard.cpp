// Each account's best lap per map, and a map's fastest hundred.
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "services/account/api.h"
#include "services/account/signing_keys.h"
#include "services/account/sql.h"

namespace zav {
namespace {

// The limit on rows in one reply of List().
constexpr int kListed = 100;
constexpr size_t kLongestText = 64;

// Keeps only ASCII letters, digits, "_" and the characters in `also`, as the game does before it signs.
std::string Clean(std::string_view text, std::string_view also = "") {
  // Reads at most 256 characters and keeps at most 64 of those that pass, so "Map 1!" becomes
  // "Map1". A text with no allowed character comes out empty.
  std::string clean;
  for (const char c : text.substr(0, 256)) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
        also.find(c) != also.npos) {
      clean += c;
    }
  }
  return clean.substr(0, kLongestText);
}

std::optional<double> ReadScore(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", hence the isfinite() check. "61.25" passes, while
  // "61.25s", "0" and "-3" do not.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value <= 0) {
    return std::nullopt;
  }
  return value;
}

ApiReply Submit(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("playerId");
  if (!user) return ApiReply::Error("Invalid or expired token.");
  const std::string username = request.Field("username"), score = request.Field("score");
  const std::string map = request.Field("map"), motorcycle = request.Field("motorcycle");
  const std::string type = request.Field("user_type");
  // The signature is checked over the fields exactly as sent and in this order; cleaning or
  // parsing them first could change the signed text. The key is used up even if the score is
  // refused below, since an error reply commits as well.
  if (!SpendSigningKey(request, username + score + request.Field("timestamp") + map + motorcycle + type,
                       request.Field("signature"))) {
    return ApiReply::Error("Invalid signature.");
  }
  const std::optional<double> time = ReadScore(score);
  const std::string clean_map = Clean(map);
  if (!time || clean_map.empty()) return ApiReply::Error("Invalid score.");
  Transaction& database = request.transaction();
  Statement best =
      Query(database, "SELECT score FROM scores WHERE user_id = ? AND map = ?", *user, clean_map);
  // Lower is better, and an equal time changes nothing: with 61.2 stored, 61.2 stands and 61.1
  // replaces it.
  if (best.Step() && best.Real(0) <= *time) return ApiReply::Success("Your best time stands.");
  // The row is updated in place when the account already has a time on this map, so motorcycle and
  // user type belong to the best lap and not to the latest.
  Execute(
      database,
      "INSERT INTO scores (user_id, map, score, motorcycle, user_type) VALUES (?, ?, ?, ?, ?)"
      " ON CONFLICT (user_id, map) DO UPDATE SET score = excluded.score, motorcycle = excluded.motorcycle,"
      " user_type = excluded.user_type",
      *user, clean_map, *time, Clean(motorcycle, "{}-"), Clean(type));
  // Reached for a first time on a map as well as for an improved one.
  return ApiReply::Success("New best time submitted!");
}

// Under each account's nickname as it is now.
ApiReply List(const ApiRequest& request) {
  nlohmann::json rows = nlohmann::json::array();
  // The map name is cleaned as in Submit(), or it would miss the stored one. Equal times are
  // ordered by rowid, which an update keeps, so improving a time does not change an account's
  // place in that order.
  Statement best =
      Query(request.transaction(),
            "SELECT u.nickname, s.score, s.motorcycle, s.user_type FROM scores s"
            " JOIN users u ON u.id = s.user_id WHERE s.map = ? ORDER BY s.score, s.rowid LIMIT ?",
            Clean(request.Field("map")), kListed);
  while (best.Step()) {
    rows.push_back({{"username", best.Text(0)},
                    {"score", fmt::format("{:.6f}", best.Real(1))},
                    {"motorcycle", best.Text(2)},
                    {"user_type", best.Text(3)}});
  }
  return ApiReply::Json({{"leaderboard", rows}});
}

[[maybe_unused]] const bool kAdded = AddApiActions({
    {"leaderboard_submit_score", Submit},
    {"leaderboard", List},
});

}  // namespace
}  // namespace zav
