/*
 * Runs a real service on a temporary folder and talks to it over HTTP, with a clock that the tests
 * set by hand. Signed actions first fetch a signing key by a handshake, then send a form whose
 * signature covers its fields, and later calls carry the token that signing up or logging in
 * returned. The tests look at the JSON status of a reply and, where a refusal must leave no trace,
 * count rows in the service's own database. The last test submits lap times and reads the
 * leaderboard back.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/storage/base64.h"
#include "platform/storage/digests.h"
#include "services/account/account_tables_lookup.h"
#include "services/database.h"
#include "services/service_server.h"
#include "support/world_test.h"

namespace zav {
namespace {

using Json = nlohmann::json;

constexpr int64_t kNow = 1'780'315'200;
constexpr const char* kKey = "TestKey0123456789abcdefg";
constexpr const char* kInstall = "0123456789abcdef0123456789abcdef";

// The key is the one from Handshake, not the API key that goes in the header.
std::string Signature(const std::string& text, const std::string& key) {
  return EncodeBase64(HmacSha256(text, key));
}

class WebService : public ::testing::Test {
 protected:
  WebService()
      : server_({.folder = root_.path(),
                 .version = "1",
                 .data_folder = root_.path() + "/data",
                 .api_key = kKey,
                 .clock = [this] { return now_; }}),
        client_(server_.address()) {}

  // The result is empty when the request itself fails, so a caller that expects trouble should
  // test it before reading it. PostJson reads the body straight away and suits calls that must be
  // answered with JSON.
  httplib::Result Post(const httplib::Params& form, const std::string& token = "", const char* key = kKey) {
    httplib::Headers headers = {{"X-API-KEY", key}};
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return client_.Post("/api", headers, form);
  }
  Json PostJson(const httplib::Params& form, const std::string& token = "") {
    return Json::parse(Post(form, token)->body);
  }
  // A fresh signing key, opened as the game opens it.
  std::string Handshake() {
    // The reply carries two Base64 parts joined by "::". The AES key is the SHA-256 of the install
    // id, whose 32 bytes are the length that AES-256 takes, so the same id has to be used for
    // asking and for opening.
    const Json reply = PostJson({{"client_auth_public", "1"}, {"install_id", kInstall}});
    const std::string sent = reply["encrypted_key"];
    const size_t split = sent.find("::");
    return DecryptAes256Cbc(*DecodeBase64(sent.substr(0, split)), Sha256(kInstall),
                            *DecodeBase64(sent.substr(split + 2)))
        .value();
  }
  // The signed text has named fields in a fixed order, with the values as typed and not
  // URL-encoded. A password holding "&" or "=" therefore has to be signed raw, although the form
  // encodes it for sending.
  Json Register(const std::string& name, const std::string& password) {
    const std::string stamp = std::to_string(now_);
    const std::string key = Handshake();
    return PostJson(
        {{"username", name},
         {"password", password},
         {"timestamp", stamp},
         {"signature", Signature("username=" + name + "&password=" + password + "&timestamp=" + stamp, key)},
         {"register_user", "1"}});
  }
  // Logging in signs name, password and timestamp run together without names or separators, unlike
  // signing up. The form is returned unsent, so that a test can alter it or send it twice.
  httplib::Params Login(const std::string& name, const std::string& password, const std::string& key) {
    const std::string stamp = std::to_string(now_);
    return {{"username", name},
            {"password", password},
            {"signature", Signature(name + password + stamp, key)},
            {"timestamp", stamp},
            {"login_user", "1"}};
  }
  // Reads the table directly instead of through the API, so a test sees what was stored whatever
  // the service replied. The table name becomes part of the SQL text and cannot be a bound value.
  int64_t Count(const std::string& table) {
    Transaction transaction(*server_.database());
    Statement count = transaction.Prepare("SELECT count(*) FROM " + table);
    count.Step();
    return count.Int(0);
  }

  // The order of these members matters: the server's settings use root_ and its clock reads now_,
  // and the client needs the server's address. Destruction runs the other way, so the server is
  // gone before its folder.
  const TemporaryFolder root_;
  int64_t now_ = kNow;
  ServiceServer server_;
  httplib::Client client_;
};

TEST_F(WebService, SignsUpLogsInAndAuthenticatesWithTokensKeptOnlyAsHashes) {
  const Json signed_up = Register("Rider_One", "a password & = more");
  ASSERT_EQ(signed_up["status"], "success") << signed_up.dump();
  const Json& data = signed_up["data"];
  EXPECT_EQ(data["nickname"], "Rider_One");
  EXPECT_EQ(data["account_standing"], "Good");
  EXPECT_EQ(data["recovery_key"].get<std::string>().size(), 16u);
  const std::string token = data["token"];

  // The name matches whatever its case, and a second login gives a new token for the same account.
  const Json logged_in = PostJson(Login("rider_one", "a password & = more", Handshake()));
  ASSERT_EQ(logged_in["status"], "success") << logged_in.dump();
  EXPECT_EQ(logged_in["data"]["user_id"], data["user_id"]);
  EXPECT_NE(logged_in["data"]["token"], token);

  // Authenticating hands back the token it was given and does not issue another.
  const Json again = PostJson({{"user_id", "1"}, {"authenticate_user", "1"}}, token);
  EXPECT_EQ(again["status"], "success");
  EXPECT_EQ(again["data"]["token"], token);

  // Searches the raw bytes of the database file, so a token or password stored as plain text in
  // any table would be found.
  const std::string stored = ReadWholeFile(root_.path() + "/data/services.db").value_or("");
  EXPECT_EQ(stored.find(token), std::string::npos);
  EXPECT_EQ(stored.find("a password"), std::string::npos);

  AccountTablesLookup lookup(*server_.database(), [this] { return now_; });
  EXPECT_EQ(lookup.FromToken(token)->nickname, "Rider_One");
  EXPECT_FALSE(lookup.FromToken("nothing"));
  // The service and the lookup both read now_, so this one step ages the token for the two of
  // them.
  now_ += 31 * 24 * 3600;
  EXPECT_FALSE(lookup.FromToken(token));
  EXPECT_EQ(PostJson({{"user_id", "1"}, {"authenticate_user", "1"}}, token)["status"], "error");
}

// Each is refused, and changes nothing.
TEST_F(WebService, RefusesForgedReplayedForeignOversizeAndMalformedRequests) {
  const std::string token = Register("Rider_One", "password1")["data"]["token"];
  Register("Rider_Two", "password2");
  const std::string key = Handshake();
  const httplib::Params replayed = Login("Rider_One", "password1", key);
  // The first use has to succeed; the same form sent again below is then refused for being a
  // repeat and not for a bad signature.
  ASSERT_EQ(PostJson(replayed)["status"], "success");
  // Counted after the accepted login, so that the comparison at the end covers the refused
  // requests alone.
  const int64_t tokens = Count("tokens");

  httplib::Params forged = Login("Rider_One", "password1", "a key of our own");
  httplib::Params stale = Login("Rider_One", "password1", Handshake());
  stale.find("timestamp")->second = std::to_string(kNow - 301);
  const struct {
    const char* what;
    httplib::Params form;
    std::string token;
    const char* api_key = kKey;
    // A refused action is still answered with HTTP 200, and the error is in the JSON. The wrong
    // service key is turned away earlier with 403, and its body is not parsed.
    int status = 200;
  } cases[] = {
      {"wrong service key", {{"client_auth_public", "1"}, {"install_id", kInstall}}, "", "WrongKey", 403},
      {"unknown action", {{"drop_tables", "1"}}, ""},
      {"forged signature", forged, ""},
      {"replayed signature", replayed, ""},
      {"stale timestamp", stale, ""},
      {"another account's id", {{"user_id", "2"}, {"authenticate_user", "1"}}, token},
      {"made-up token", {{"user_id", "1"}, {"authenticate_user", "1"}}, "abc"},
      {"profile beyond its record",
       {{"user_id", "1"},
        {"user_data", R"({"profile_icon":1,"blocked_users":[],"account_standing":"Good"})"},
        {"update_user", "1"}},
       token},
      {"unreadable profile", {{"user_id", "1"}, {"user_data", "{"}, {"update_user", "1"}}, token},
      {"short install id", {{"client_auth_public", "1"}, {"install_id", "12"}}, ""},
      {"cloud copy without a token", {{"user_id", "1"}, {"check_if_cloud_exists", "1"}}, ""},
  };
  for (const auto& refused : cases) {
    const httplib::Result reply = Post(refused.form, refused.token, refused.api_key);
    ASSERT_TRUE(reply) << refused.what;
    EXPECT_EQ(reply->status, refused.status) << refused.what;
    if (refused.status == 200) {
      EXPECT_EQ(Json::parse(reply->body)["status"], "error") << refused.what;
    }
  }
  EXPECT_EQ(Json::parse(Post({{"drop_tables", "1"}})->body)["message"], "Invalid API call");
  EXPECT_EQ(client_.Post("/api", {{"X-API-KEY", kKey}}, "not a form", "text/plain")->status, 400);
  // The body is 2 << 20 bytes, or 2 MiB. Dividing the status by 100 accepts any 4xx code, since
  // which one is sent does not matter here.
  EXPECT_EQ(client_.Post("/api", {{"X-API-KEY", kKey}}, std::string(2 << 20, 'a'),
                         "application/x-www-form-urlencoded")
                    ->status /
                100,
            4);
  EXPECT_EQ(Count("tokens"), tokens);
  EXPECT_EQ(Count("users"), 2);
}

// The refused values lie just outside the limits: names of 2 and 17 characters, passwords of 7 and
// 101. Those accepted below show that 3 characters for a name and 8 or 100 for a password are
// allowed. The last row differs from the registered name in case alone, so it counts as taken.
TEST_F(WebService, RefusesNicknamesAndPasswordsOutsideTheirBounds) {
  const struct {
    const char* name;
    std::string password;
    bool taken;
  } cases[] = {
      {"ab", "password1", false},
      {"seventeen_letters", "password1", false},
      {"no blanks", "password1", false},
      {"Rider", "seven77", false},
      {"Rider", std::string(101, 'p'), false},
      {"RIDER_one", "password1", true},
  };
  ASSERT_EQ(Register("Rider_One", std::string(100, 'p'))["status"], "success");
  for (const auto& refused : cases) {
    EXPECT_EQ(Register(refused.name, refused.password)["status"], "error") << refused.name;
  }
  EXPECT_EQ(Register("abc", "12345678")["status"], "success");
  EXPECT_EQ(Count("users"), 2);
}

TEST_F(WebService, ChangesRecoversAndDeletesOnlyWithTheRightSecrets) {
  const Json first = Register("Rider_One", "password1")["data"];
  const std::string token = first["token"], recovery = first["recovery_key"];
  // A second login stands for another device, so the test can tell the token that makes the change
  // from the account's other ones.
  const std::string other_device = PostJson(Login("Rider_One", "password1", Handshake()))["data"]["token"];
  const auto change = [&](const char* old_password) {
    return PostJson({{"timestamp", std::to_string(now_)},
                     {"user_id", "1"},
                     {"change_password", "1"},
                     {"old_password", old_password},
                     {"new_password", "password2"}},
                    token)["status"];
  };
  EXPECT_EQ(change("wrong one"), "error");
  EXPECT_EQ(change("password1"), "success");
  // Changing the password keeps the token that asked for it and ends the other one. Recovery,
  // further down, ends this one too, so a new login is needed before deleting.
  EXPECT_EQ(PostJson({{"user_id", "1"}, {"authenticate_user", "1"}}, token)["status"], "success");
  EXPECT_EQ(PostJson({{"user_id", "1"}, {"authenticate_user", "1"}}, other_device)["status"], "error");

  // Recovery sends no token: the nickname, in any case, and the recovery key are the whole proof.
  // The key still works afterwards, as the deletion uses it again.
  const auto recover = [&](const std::string& key) {
    return PostJson({{"timestamp", std::to_string(now_)},
                     {"nickname", "rider_one"},
                     {"recovery_key", key},
                     {"new_password", "password3"},
                     {"recover_account", "1"}})["status"];
  };
  EXPECT_EQ(recover("AAAAAAAAAAAAAAAA"), "error");
  EXPECT_EQ(recover(recovery), "success");
  EXPECT_EQ(PostJson({{"user_id", "1"}, {"authenticate_user", "1"}}, token)["status"], "error");
  const std::string fresh = PostJson(Login("Rider_One", "password3", Handshake()))["data"]["token"];

  // The token alone does not delete an account; the recovery key must be right as well.
  EXPECT_EQ(PostJson({{"recovery_key", "AAAAAAAAAAAAAAAA"}, {"delete_user", "1"}}, fresh)["status"], "error");
  EXPECT_EQ(Count("users"), 1);
  EXPECT_EQ(PostJson({{"recovery_key", recovery}, {"delete_user", "1"}}, fresh)["status"], "success");
  EXPECT_EQ(Count("users"), 0);
  EXPECT_EQ(Count("tokens"), 0);
}

}  // namespace
}  // namespace zav

namespace zav {
namespace {

TEST_F(WebService, KeepsEachAccountsLowestFinitePositiveLapPerCleanedMap) {
  const std::string one = Register("Rider_One", "password1")["data"]["token"];
  const std::string two = Register("Rider_Two", "password2")["data"]["token"];
  // Every call signs the values it is given with a fresh key, so the refusals below come from the
  // score or the account id and not from a bad signature. The signed text runs name, score,
  // timestamp, map, motorcycle and user type together in that order.
  const auto submit = [&](const std::string& token, const char* id, const char* name,
                          const std::string& score) {
    const std::string stamp = std::to_string(now_), key = Handshake();
    return PostJson(
        {{"leaderboard_submit_score", "1"},
         {"playerId", id},
         {"username", name},
         {"score", score},
         {"timestamp", stamp},
         {"map", "PineRidge"},
         {"motorcycle", "{TF}{Falcon}"},
         {"user_type", "PlayGames"},
         {"signature", Signature(std::string(name) + score + stamp + "PineRidge{TF}{Falcon}PlayGames", key)}},
        token)["status"];
  };
  EXPECT_EQ(submit(one, "1", "Rider_One", "3600.000000"), "success");
  EXPECT_EQ(submit(one, "1", "Rider_One", "3800.000000"), "success");  // Slower: the best stands.
  EXPECT_EQ(submit(two, "2", "Rider_Two", "3500.000000"), "success");
  for (const char* bad : {"nan", "inf", "-5", "0", "fast"})
    EXPECT_EQ(submit(two, "2", "Rider_Two", bad), "error") << bad;
  EXPECT_EQ(submit(one, "2", "Rider_Two", "1.000000"), "error");  // Another account's id.

  // Laps were sent for "PineRidge" and are asked for as "Pine Ridge", so both must come down to
  // one map. Three accepted laps give two rows, the lowest time first: 3500 for Rider_Two, then
  // 3600 for Rider_One, whose later 3800 did not replace it.
  const Json board =
      Json::parse(client_.Get("/api?leaderboard&map=Pine%20Ridge", {{"X-API-KEY", kKey}})->body);
  ASSERT_EQ(board["leaderboard"].size(), 2u) << board.dump();
  EXPECT_EQ(board["leaderboard"][0]["username"], "Rider_Two");
  EXPECT_EQ(board["leaderboard"][1]["score"], "3600.000000");
  EXPECT_EQ(client_.Get("/api?leaderboard&map=PineRidge", {{"X-API-KEY", "Wrong"}})->status, 403);
}

}  // namespace
}  // namespace zav
