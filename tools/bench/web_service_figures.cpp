/*
 * Times the web service by starting one in this process and posting forms to it over HTTP. Every
 * sign-up and login first fetches a key with a request of its own, then signs its fields and a
 * timestamp with that key. Accounts are made before the clock starts, so only logins or polls are
 * timed. The requests go out one at a time, each waiting for its reply.
 */
#include "bench/web_service_figures.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/storage/base64.h"
#include "platform/storage/digests.h"
#include "services/service_server.h"

namespace zav::bench {
namespace {

constexpr const char* kKey = "BenchKey";
constexpr const char* kInstall = "0123456789abcdef0123456789abcdef";

class Service {
 public:
  explicit Service(const Trial& trial)
      : server_({.folder = trial.data_folder,
                 .version = "1",
                 .data_folder = trial.data_folder + "/services",
                 .api_key = kKey}),
        client_(server_.address()) {}

  nlohmann::json Post(const httplib::Params& form, const std::string& token = "") {
    httplib::Headers headers = {{"X-API-KEY", kKey}};
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    const httplib::Result reply = client_.Post("/api", headers, form);
    // False only when no reply came; a reply with an error status is still parsed.
    if (!reply) throw std::runtime_error("the web service did not answer");
    return nlohmann::json::parse(reply->body);
  }
  std::string Key() {
    const std::string sent = Post({{"client_auth_public", "1"}, {"install_id", kInstall}})["encrypted_key"];
    const size_t split = sent.find("::");
    // The reply holds two Base64 parts joined by "::": the ciphertext, then the initialisation
    // vector. The AES key is the SHA-256 of the install id that was sent.
    return DecryptAes256Cbc(*DecodeBase64(sent.substr(0, split)), Sha256(kInstall),
                            *DecodeBase64(sent.substr(split + 2)))
        .value();
  }
  // The account's token.
  std::string SignUp(const std::string& name) {
    const std::string stamp = std::to_string(std::time(nullptr)), key = Key();
    const std::string text = "username=" + name + "&password=password1&timestamp=" + stamp;
    return Post({{"username", name},
                 {"password", "password1"},
                 {"timestamp", stamp},
                 {"signature", EncodeBase64(HmacSha256(text, key))},
                 {"register_user", "1"}})["data"]["token"];
  }
  void LogIn(const std::string& name) {
    // Signs name, password and timestamp run together, unlike the sign-up's form text. The stamp
    // is read once, so the signed and the sent one agree.
    const std::string stamp = std::to_string(std::time(nullptr)), key = Key();
    const nlohmann::json reply =
        Post({{"username", name},
              {"password", "password1"},
              {"signature", EncodeBase64(HmacSha256(name + "password1" + stamp, key))},
              {"timestamp", stamp},
              {"login_user", "1"}});
    if (reply["status"] != "success") throw std::runtime_error("the login was refused");
  }

 private:
  ServiceServer server_;
  httplib::Client client_;
};

double Milliseconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

double SignedLogin(const Trial& trial) {
  Service service(trial);
  service.SignUp("Rider_One");
  const int logins = trial.length < 1 ? 2 : 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < logins; ++i) service.LogIn("Rider_One");
  return Milliseconds(std::chrono::steady_clock::now() - start) / logins;
}

double PollOfFifty(const Trial& trial) {
  Service service(trial);
  const int players = trial.length < 1 ? 3 : 50;
  std::vector<std::pair<int, std::string>> tokens;
  // Pairs each token with its place in the order of sign-up, which relies on a fresh database
  // numbering accounts from 1.
  for (int i = 1; i <= players; ++i) tokens.emplace_back(i, service.SignUp("Rider_" + std::to_string(i)));
  const int rounds = trial.length < 1 ? 1 : 10;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    for (const auto& [id, token] : tokens) {
      service.Post({{"user_id", std::to_string(id)}, {"history", "0"}, {"get_notifications", "1"}}, token);
    }
  }
  // Divided by rounds alone, so the figure is for a whole pass over the players, 50 requests in a
  // full trial and 3 in a quick one.
  return Milliseconds(std::chrono::steady_clock::now() - start) / rounds;
}

}  // namespace zav::bench
