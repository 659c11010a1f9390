/*
 * Serves the account API over HTTP at "/api". A request must pass the key, size and content type
 * checks before its action is looked up and run inside one transaction. The reply is sent after
 * the commit, and an exception on the way becomes a 500.
 */
#include "services/account/web_service.h"

#include <httplib.h>

#include <openssl/crypto.h>

#include "platform/log/log.h"
#include "services/account/account_tables.h"
#include "services/account/api.h"
#include "services/database.h"

namespace zav {
namespace {

constexpr size_t kMostBody = 1 << 20;
constexpr size_t kMostCloudCopy = 64 << 10;

// An empty configured key refuses every request. The sizes are compared first because
// CRYPTO_memcmp reads key.size() bytes from both sides, in a time that does not depend on where
// they differ.
bool KeyMatches(const httplib::Request& http, const std::string& key) {
  const std::string sent = http.get_header_value("X-API-KEY");
  return !key.empty() && sent.size() == key.size() && CRYPTO_memcmp(sent.data(), key.data(), key.size()) == 0;
}

// The one field that holds "1" and names an action.
std::string ActionOf(const httplib::Request& http) {
  // A field counts only if its name is a registered action, so an ordinary value of "1" is passed
  // over. Multipart forms are searched second.
  for (const auto& [name, value] : http.params) {
    if (value == "1" && FindApiAction(name)) return name;
  }
  for (const auto& [name, part] : http.files) {
    if (part.content == "1" && part.filename.empty() && FindApiAction(name)) return name;
  }
  return "";
}

bool Readable(const httplib::Request& http) {
  if (http.method == "GET") return true;
  const std::string type = http.get_header_value("Content-Type");
  return type.starts_with("application/x-www-form-urlencoded") || type.starts_with("multipart/form-data");
}

void Answer(httplib::Response& response, const ApiReply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, reply.content_type);
}

}  // namespace

void MountWebService(httplib::Server& server, Database& database, WebServiceOptions options) {
  CreateAccountTables(database);
  // The database is held by reference and must outlive the server; the options are copied.
  const auto handle = [&database, options](const httplib::Request& http, httplib::Response& response) {
    if (!KeyMatches(http, options.api_key))
      return Answer(response, {403, R"({"status":"error","message":"Forbidden"})"});
    if (http.body.size() > kMostBody || !Readable(http))
      return Answer(response, {400, R"({"status":"error","message":"Bad request"})"});
    if (http.has_file("data") && http.get_file_value("data").content.size() > kMostCloudCopy)
      return Answer(response, {400, R"({"status":"error","message":"The save is too large"})"});
    const std::string name =
        http.method == "GET" ? (http.has_param("leaderboard") ? "leaderboard" : "") : ActionOf(http);
    const ApiAction* action = name.empty() ? nullptr : FindApiAction(name);
    if (!action) return Answer(response, ApiReply::Error("Invalid API call"));
    try {
      Transaction transaction(database);
      const ApiReply reply = (*action)(ApiRequest(http, transaction, options.clock()));
      // Any reply that the action returns is committed, an error reply too; only an exception
      // skips the commit.
      transaction.Commit();
      Answer(response, reply);
    } catch (const std::exception& error) {
      LogWarning("The web service failed at {}: {}", name, error.what());
      Answer(response, {500, R"({"status":"error","message":"Server error"})"});
    }
  };
  server.Post("/api", handle);
  server.Get("/api", handle);
}

}  // namespace zav
