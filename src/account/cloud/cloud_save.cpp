/*
 * Sends the account's save file to the web service, asks about the copy there, fetches it and
 * deletes it. Each public operation reads the saved user id first, gives up without a request when
 * it is -1, and answers through a Pending whose copies share one result. Checks, downloads and
 * deletes are single posts, while an upload is a routine because it needs a signing key first.
 * Replies may carry a renewed token, which is saved before anything else in them is looked at.
 */
#include "account/cloud/cloud_save.h"

#include <nlohmann/json.hpp>

#include "account/service/security_utils.h"
#include "platform/scene/describe.h"

namespace zav {

ZAV_COMPONENT(CloudSave) { ZAV_FIELDS(is_sandbox); }

// The endpoint is static, so all instances share it and the one created last decides it; requests
// depend on this having run.
void CloudSave::OnCreate() { endpoint = KestrinAPI::ChooseEndpoint(world(), is_sandbox); }

void CloudSave::TakeOverToken(const HttpReply& reply) {
  // Without a new token in the header the saved one stays. Callers run this before testing ok(),
  // so a token on an error reply is kept too.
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
        // With exceptions switched off, malformed text gives a discarded value, which is no object
        // and so ends as "parse_error".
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

Pending<std::string> CloudSave::SaveToCloud(std::string bytes) {
  const Pending<std::string> result;
  // The bytes move into the routine's own parameter, so they outlive this call while the routine
  // waits.
  Start(Upload(std::move(bytes), result));
  return result;
}

Routine CloudSave::Upload(std::string bytes, Pending<std::string> result) {
  const Pending<std::optional<std::string>> fetch = KestrinAPI::FetchClientPublicKey(
      *this, endpoint, KestrinAPI::InstallIDHelper::GetOrCreateInstallID(world()), false);
  auth_public_key = (co_await fetch).value_or("");
  if (auth_public_key.empty()) co_return result.Complete("Upload Failed: Could not fetch encryption key.");
  const int id = KestrinAPI::SavedUserId(world());
  if (id == -1) {
    LogInfo("User ID not found.");
    co_return result.Complete("Upload Failed: No user ID.");
  }
  // The signature covers the exact bytes sent, so it must be computed before they are moved into
  // the request. The exchange empties the member, so a key serves one upload.
  const std::string signature =
      KestrinAPI::SecurityUtils::GenerateHMAC(bytes, std::exchange(auth_public_key, ""));
  HttpRequest request{
      .url = endpoint.api_url,
      .headers = {{"X-API-KEY", endpoint.api_key}},
      .form = {{"save_cloud", "1"}, {"user_id", std::to_string(id)}, {"signature", signature}},
      .file = HttpRequest::FilePart{"data", "savefile.gz", "application/octet-stream", std::move(bytes), 1}};
  if (const auto bearer = Bearer()) request.headers.emplace_back("Authorization", "Bearer " + *bearer);
  const Pending<HttpReply> post = Use<Http>().Send(request);
  const HttpReply reply = co_await post;
  TakeOverToken(reply);
  if (!reply.ok()) {
    LogWarning("Upload failed: {}", reply.error);
    co_return result.Complete("Upload Failed: " + reply.error);
  }
  LogInfo("Upload complete! Response: {}", reply.body);
  // An ok reply only means that the service answered; LocalFileHandler::Upload searches this text
  // to learn whether the copy was stored.
  result.Complete(reply.body);
}

Pending<CloudSave::Download> CloudSave::LoadFromCloud() {
  Pending<Download> download;
  const int id = KestrinAPI::SavedUserId(world());
  if (id == -1) {
    LogInfo("User ID not found.");
    // Not marked as failed, but without bytes, which sets a missing account apart from a network
    // error.
    download.Complete({});
    return download;
  }
  KestrinAPI::Post(world(), endpoint, {{"load_cloud", "1"}, {"user_id", std::to_string(id)}}, Bearer())
      .Then(*this, [this, download](const HttpReply& reply) {
        TakeOverToken(reply);
        if (!reply.ok()) {
          LogWarning("Download failed: {}", reply.error);
          return download.Complete({.failed = true});
        }
        LogInfo("Download complete, bytes length: {}", reply.body.size());
        download.Complete({.bytes = reply.body});
      });
  return download;
}

Pending<std::string> CloudSave::DeleteFromCloud() {
  Pending<std::string> answer;
  const int id = KestrinAPI::SavedUserId(world());
  if (id == -1) {
    answer.Complete("user id invalid");
    return answer;
  }
  KestrinAPI::Post(world(), endpoint, {{"delete_from_cloud", "1"}, {"user_id", std::to_string(id)}}, Bearer())
      .Then(*this, [this, answer](const HttpReply& reply) {
        TakeOverToken(reply);
        if (!reply.ok()) {
          LogWarning("Delete failed: {}", reply.error);
          return answer.Complete("Network error.");
        }
        const nlohmann::json record = nlohmann::json::parse(reply.body, nullptr, false);
        // The order matters: indexing a const JSON object by an absent key is undefined, so
        // contains() has to come first.
        const bool readable =
            record.is_object() && record.contains("message") && record["message"].is_string();
        answer.Complete(readable ? record["message"].get<std::string>() : "Unexpected server response.");
      });
  return answer;
}

}  // namespace zav
