#include "account/service/web_client.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/hosted/backend.h"
#include "platform/scene/world.h"
#include "platform/storage/base64.h"
#include "platform/storage/digests.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "shell/notifications/notifications.h"

namespace zav::KestrinAPI {

Endpoint ChooseEndpoint(World& world, bool is_sandbox) {
  const Settings& settings = world.Use<Settings>();
  const std::string prefix = is_sandbox ? "sandbox" : "production";
  return {world.Use<Backend>().AddressFrom(prefix + "_api_url"), settings.Get(prefix + "_api_Key")};
}

std::string InstallIDHelper::GetOrCreateInstallID(World& world) {
  Preferences& preferences = world.Use<Preferences>();
  if (preferences.Has("install_id")) return preferences.GetText("install_id");
  const std::string id = HexOf(RandomBytes(16));
  preferences.SetText("install_id", id);
  preferences.Save();
  return id;
}

std::string EncryptionHelper::Decrypt(const std::string& encryptedText, const std::string& clientKey) {
  const size_t split = encryptedText.find("::");
  if (split == encryptedText.npos || encryptedText.find("::", split + 2) != encryptedText.npos)
    throw std::invalid_argument("Invalid format.");
  const std::optional<std::string> cipher = DecodeBase64(encryptedText.substr(0, split));
  const std::optional<std::string> iv = DecodeBase64(encryptedText.substr(split + 2));
  const std::optional<std::string> key =
      cipher && iv ? DecryptAes256Cbc(*cipher, Sha256(clientKey), *iv) : std::nullopt;
  if (!key) throw std::runtime_error("the key does not open");
  return *key;
}

std::string SavedToken(World& world) { return world.Use<SecretStore>().GetText("user_auth_token"); }

void SaveToken(World& world, const std::string& token) {
  SecretStore& secrets = world.Use<SecretStore>();
  secrets.SetText("user_auth_token", token);
  secrets.Save();
}

int SavedUserId(World& world) { return world.Use<Preferences>().GetInt("user_id", -1); }

std::string Timestamp(World& world) {
  const int64_t date = world.clock().launch_date ? world.clock().Date() : std::time(nullptr);
  return std::to_string(date);
}

Pending<HttpReply> Post(World& world, const Endpoint& endpoint, HttpFields form,
                        std::optional<std::string> bearer) {
  HttpRequest request{
      .url = endpoint.api_url, .headers = {{"X-API-KEY", endpoint.api_key}}, .form = std::move(form)};
  if (bearer) request.headers.emplace_back("Authorization", "Bearer " + *bearer);
  return world.Use<Http>().Send(request);
}

namespace {

bool IsBotVerification(World& world, const std::string& body) {
  const std::string& captcha = world.Use<Settings>().Get("captcha_address");
  return !captcha.empty() && body.find(captcha) != body.npos &&
         body.find("<title>Bot Verification</title>") != body.npos;
}

std::optional<std::string> OpenKey(World& world, const HttpReply& reply, const std::string& install_id,
                                   bool bot_check) {
  const auto fail = [&](const std::string& why) -> std::optional<std::string> {
    LogWarning("Failed to fetch key: {} | Response: {}", why, reply.body);
    return std::nullopt;
  };
  if (!reply.ok()) return fail(reply.error);
  if (bot_check && IsBotVerification(world, reply.body)) {
    if (const auto pop = world.FindFirst<NotificationsExtended>()) {
      pop->NotificationPop("Verify that you are not a robot by visiting " +
                               world.Use<Settings>().Get("website_address") +
                               " and completing the captcha, then try logging in again.",
                           "error", nullptr, nullptr, true);
    }
    return std::nullopt;
  }
  const nlohmann::json record = nlohmann::json::parse(reply.body, nullptr, false);
  if (!record.is_object() || record.value("status", "") != "success" ||
      !record["encrypted_key"].is_string() || record["encrypted_key"].get<std::string>().empty()) {
    return fail("no key in the reply");
  }
  try {
    return EncryptionHelper::Decrypt(record["encrypted_key"], install_id);
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}

}  // namespace

Pending<std::optional<std::string>> FetchClientPublicKey(Component& owner, const Endpoint& endpoint,
                                                         const std::string& installId, bool bot_check) {
  Pending<std::optional<std::string>> key;
  World& world = owner.world();
  Post(world, endpoint, {{"client_auth_public", "1"}, {"install_id", installId}})
      .Then(owner, [&world, key, installId, bot_check](const HttpReply& reply) {
        key.Complete(OpenKey(world, reply, installId, bot_check));
      });
  return key;
}

}  // namespace zav::KestrinAPI
