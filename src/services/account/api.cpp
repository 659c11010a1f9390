/*
 * Gives actions their view of an HTTP request, and keeps the table that maps action names to
 * functions. Static initialisers fill the table through AddApiActions(), and FindApiAction() looks
 * names up in it. Token checks go through the request's own transaction, so the refreshed login
 * date is committed or rolled back with the action's writes.
 */
#include "services/account/api.h"

#include <httplib.h>

#include <charconv>
#include <ctime>
#include <map>

#include "services/account/passwords.h"
#include "services/account/sql.h"
#include "services/database.h"

namespace zav {
namespace {

// A static inside a function is built on first use, so registration works whichever file's
// initialisers run first. The transparent comparison lets a string_view be looked up without a
// copy.
std::map<std::string, ApiAction, std::less<>>& Actions() {
  static std::map<std::string, ApiAction, std::less<>> actions;
  return actions;
}

}  // namespace

ApiRequest::ApiRequest(const httplib::Request& http, Transaction& transaction, int64_t now)
    : http_(http), database_(transaction), now_(now) {}

std::string ApiRequest::Field(std::string_view name) const {
  const std::string key(name);
  // A plain parameter wins over a multipart part of the same name.
  if (http_.has_param(key)) return http_.get_param_value(key);
  if (http_.has_file(key)) return http_.get_file_value(key).content;
  return "";
}

bool ApiRequest::Has(std::string_view name) const {
  const std::string key(name);
  return http_.has_param(key) || http_.has_file(key);
}

std::optional<int64_t> ApiRequest::IntField(std::string_view name) const {
  const std::string text = Field(name);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12a" is caught by the end check, and
  // a number too large for 64 bits by the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ApiRequest::Header(std::string_view name) const {
  return http_.get_header_value(std::string(name));
}

std::optional<int64_t> ApiRequest::Bearer() const {
  const std::string header = Header("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  // A header with the prefix and no token is refused. The 200 covers the prefix too; a token from
  // NewToken() makes 7 + 64 = 71.
  if (!header.starts_with(kPrefix) || header.size() == kPrefix.size() || header.size() > 200)
    return std::nullopt;
  Statement find = Query(database_, "SELECT user_id FROM tokens WHERE hash = ? AND expires > ?",
                         TokenHash(std::string_view(header).substr(kPrefix.size())), now_);
  if (!find.Step()) return std::nullopt;
  const int64_t user = find.Int(0);
  Execute(database_, "UPDATE users SET last_login = ? WHERE id = ?", IsoDate(now_), user);
  return user;
}

std::optional<int64_t> ApiRequest::BearerOwning(std::string_view field) const {
  const std::optional<int64_t> user = Bearer();
  // A missing or malformed field gives an empty optional, which never equals the user found.
  return user && IntField(field) == user ? user : std::nullopt;
}

ApiReply ApiReply::Error(std::string_view message) {
  return Json({{"status", "error"}, {"message", message}});
}

ApiReply ApiReply::Success(std::string_view message) {
  return Json({{"status", "success"}, {"message", message}});
}

bool AddApiActions(std::initializer_list<std::pair<const char*, ApiAction>> actions) {
  // emplace() keeps the first action if a name is registered twice.
  for (const auto& [name, action] : actions) Actions().emplace(name, action);
  return true;
}

const ApiAction* FindApiAction(std::string_view name) {
  const auto found = Actions().find(name);
  return found == Actions().end() ? nullptr : &found->second;
}

std::string IsoDate(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::optional<int64_t> ReadIsoDate(std::string_view text) {
  // strptime also takes numbers without their leading zeros; the fixed length of 20 rules those
  // out.
  if (text.size() != 20) return std::nullopt;
  std::tm parts{};
  const std::string copy(text);
  const char* end = strptime(copy.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  if (!end || *end) return std::nullopt;
  // Reads the parts as UTC, as IsoDate() wrote them; mktime would apply the local time zone.
  return timegm(&parts);
}

}  // namespace zav
