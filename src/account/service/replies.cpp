#include "account/service/replies.h"

#include <nlohmann/json.hpp>

namespace zav::KestrinAPI {
namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& record, const char* name) {
  const auto member = record.find(name);
  if (member == record.end()) return "";
  return member->is_string() ? member->get<std::string>() : member->is_number() ? member->dump() : "";
}

}  // namespace

Message Message::FromJson(std::string_view json) {
  const Json record = Json::parse(json, nullptr, false);
  return {TextOf(record, "status"), TextOf(record, "message")};
}

Leaderboard::LeaderboardData Leaderboard::LeaderboardData::FromJson(std::string_view json) {
  const Json record = Json::parse(json, nullptr, false);
  const auto rows = record.find("leaderboard");
  LeaderboardData data;
  if (rows == record.end() || !rows->is_array()) return data;
  for (const Json& row : *rows) {
    data.leaderboard.push_back(
        {TextOf(row, "username"), TextOf(row, "score"), TextOf(row, "motorcycle"), TextOf(row, "user_type")});
  }
  return data;
}

}  // namespace zav::KestrinAPI
