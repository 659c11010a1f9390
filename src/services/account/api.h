#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
}

namespace zav {

class Transaction;

// One request to the web service at "/api", inside the transaction that its action runs in.
class ApiRequest {
 public:
  ApiRequest(const httplib::Request& http, Transaction& transaction, int64_t now);

  // A form field, or a part of a multipart form; empty when missing.
  std::string Field(std::string_view name) const;
  bool Has(std::string_view name) const;
  // A decimal integer field; nothing for any other text.
  std::optional<int64_t> IntField(std::string_view name) const;
  std::string Header(std::string_view name) const;

  Transaction& transaction() const { return database_; }
  int64_t now() const { return now_; }  // Seconds since 1970, UTC.

  // The account whose live token the request carries, refreshing its last login. Nothing when the token
  // is missing, unknown or expired.
  std::optional<int64_t> Bearer() const;
  // The same, and only when the account also owns the id in `field`.
  std::optional<int64_t> BearerOwning(std::string_view field) const;

 private:
  const httplib::Request& http_;
  Transaction& database_;
  int64_t now_;
};

struct ApiReply {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";

  static ApiReply Json(const nlohmann::json& value) { return {200, value.dump()}; }
  // {"status":"error","message":...}, with HTTP 200.
  static ApiReply Error(std::string_view message);
  // {"status":"success","message":...}.
  static ApiReply Success(std::string_view message);
};

// An action takes its request and answers; what it writes is committed only when it returns. A thrown
// exception rolls it back and answers 500.
using ApiAction = std::function<ApiReply(const ApiRequest&)>;

// Registers actions by the name of their form field, from a file's static initialiser.
bool AddApiActions(std::initializer_list<std::pair<const char*, ApiAction>> actions);
const ApiAction* FindApiAction(std::string_view name);

// Dates as the service writes them: "2026-06-01T12:00:00Z". Reading gives nothing for any other text.
std::string IsoDate(int64_t seconds);
std::optional<int64_t> ReadIsoDate(std::string_view text);

}  // namespace zav
