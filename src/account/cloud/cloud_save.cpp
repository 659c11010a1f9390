#include "account/cloud/cloud_save.h"

#include <nlohmann/json.hpp>

#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(CloudSave) { ZAV_FIELDS(is_sandbox); }

void CloudSave::OnCreate() { endpoint = KestrinAPI::ChooseEndpoint(world(), is_sandbox); }

void CloudSave::TakeOverToken(const HttpReply& reply) {
  if (const std::string token = reply.Header("X-New-Token"); !token.empty())
    KestrinAPI::SaveToken(world(), token);
}

std::optional<std::string> CloudSave::Bearer() const {
  std::string token = KestrinAPI::SavedToken(world());
  return token.empty() ? std::nullopt : std::optional(std::move(token));
}

Pending<std::string> CloudSave::CheckCloudSaveInfo() {
  Pending<std::string> answer;
  const int id = KestrinAPI::SavedUserId(world());
  if (id == -1) {
    LogInfo("User ID not found.");
    answer.Complete("user_id_invalid");
    return answer;
  }
  KestrinAPI::Post(world(), endpoint, {{"check_if_cloud_exists", "1"}, {"user_id", std::to_string(id)}},
                   Bearer())
      .Then(*this, [this, answer](const HttpReply& reply) {
        TakeOverToken(reply);
        if (!reply.ok()) {
          LogWarning("Error checking cloud save: {}", reply.error);
          return answer.Complete("network_error");
        }
        const nlohmann::json record = nlohmann::json::parse(reply.body, nullptr, false);
        if (!record.is_object()) {
          LogWarning("Failed to parse response: {}", "the reply is no JSON object");
          return answer.Complete("parse_error");
        }
        const auto message = record.find("message");
        answer.Complete(message != record.end() && message->is_string() ? message->get<std::string>() : "");
      });
  return answer;
}

}  // namespace zav
