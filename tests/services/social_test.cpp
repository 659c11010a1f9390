/*
 * Exercises the social side of the account API, namely friends, blocking, profiles, reports and
 * notifications, as three signed-in accounts. Post sends an action with an account's token,
 * Message reduces the reply to its text, and Count looks at the stored rows directly. Operate
 * writes to the server's database from beside it. Fetching requests or notifications changes what
 * the next fetch returns, so the order of calls within a test matters.
 */
#include "services/account/social.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "services/account/api.h"
#include "services/account/sql.h"
#include "services/account/user_record.h"
#include "services/service_server.h"
#include "support/world_test.h"

namespace zav {
namespace {

constexpr int64_t kNow = 1798632000;  // 2026-12-30T12:00:00Z

// The web service with three accounts, "ada", "ben" and "cy", each signed in with a token.
class SocialServiceTest : public ::testing::Test {
 protected:
  SocialServiceTest() {
    Transaction database(*server_.database());
    for (const char* nickname : {"ada", "ben", "cy"}) {
      // The last login is set an hour before kNow, so that a test can see a later request move it
      // to kNow.
      Statement insert = Query(database,
                               "INSERT INTO users (nickname, password_hash, recovery_hash, last_login)"
                               " VALUES (?, 'x', 'x', ?) RETURNING id",
                               nickname, IsoDate(kNow - 3600));
      // The row returned by RETURNING must be stepped to before its id can be read.
      insert.Step();
      // A new database numbers the accounts 1, 2 and 3, and some tests below write these ids out
      // as literals.
      ids_.push_back(insert.Int(0));
      tokens_.push_back(IssueToken(database, ids_.back(), kNow));
    }
    // Accounts and tokens become visible to the server only with this commit.
    database.Commit();
  }

  // Posts an action as the account `who` (0 ada, 1 ben, 2 cy), with its own id as "user_id".
  nlohmann::json Post(int who, const std::string& action, httplib::Params fields = {}) {
    fields.emplace(action, "1");
    // Params is a multimap, so emplace would add a second "user_id" beside one the test gave. The
    // check keeps the test's own value as the only one, which the refusal cases need.
    if (!fields.contains("user_id")) fields.emplace("user_id", std::to_string(ids_[who]));
    httplib::Client client(server_.address());
    const auto reply =
        client.Post("/api", {{"X-API-KEY", "key"}, {"Authorization", "Bearer " + tokens_[who]}}, fields);
    // Refusals also come with HTTP 200; whether an action succeeded is told by "status" in the
    // body.
    EXPECT_EQ(reply->status, 200) << action;
    return nlohmann::json::parse(reply->body, nullptr, false);
  }
  std::string Message(int who, const std::string& action, httplib::Params fields = {}) {
    return Post(who, action, std::move(fields)).value("message", "");
  }
  int64_t Count(const std::string& sql) {
    Transaction database(*server_.database());
    Statement count = database.Prepare(sql);
    count.Step();
    return count.Int(0);
  }
  // Runs f in a transaction and commits before handing back its result. The result is held in a
  // variable, so f must return something; a function that only writes returns true.
  template <class F>
  auto Operate(F f) {
    Transaction database(*server_.database());
    auto result = f(database);
    database.Commit();
    return result;
  }
  std::string Id(int who) const { return std::to_string(ids_[who]); }

  TemporaryFolder folder_;
  // The clock is fixed at kNow, so the dates the server writes can be compared exactly.
  ServiceServer server_{{.data_folder = folder_.path(), .api_key = "key", .clock = [] { return kNow; }}};
  std::vector<int64_t> ids_;
  std::vector<std::string> tokens_;
};

TEST_F(SocialServiceTest, ARequestAcceptedMakesFriendsBothWaysAndTellsEachOnce) {
  // The nickname is found whatever its case: "BEN" reaches the account "ben".
  EXPECT_EQ(Message(0, "send_friend_request", {{"target_nickname", "BEN"}}), "Friend request sent.");
  const nlohmann::json requests = Post(1, "get_friend_requests");
  ASSERT_EQ(requests["requests"].size(), 1u);
  EXPECT_EQ(requests["requests"][0]["sender_username"], "ada");
  // The first fetch still reports the request as unseen and marks it; the second one then reports
  // 1.
  EXPECT_EQ(requests["requests"][0]["is_seen"], 0);
  EXPECT_EQ(Post(1, "get_friend_requests")["requests"][0]["is_seen"], 1);

  const nlohmann::json told = Post(1, "get_notifications", {{"history", "0"}});
  ASSERT_EQ(told["notifications"].size(), 1u);
  EXPECT_EQ(told["notifications"][0]["type"], "friend_request");
  // The "data" member is JSON held as text inside the JSON reply, so it has to be parsed a second
  // time.
  EXPECT_EQ(nlohmann::json::parse(told["notifications"][0]["data"].get<std::string>())["friend_id"], ids_[0]);
  EXPECT_TRUE(Post(1, "get_notifications", {{"history", "0"}})["notifications"].empty());

  const std::string request_id = std::to_string(requests["requests"][0]["id"].get<int64_t>());
  // Knowing the id of a request is not enough: cy, to whom it was not sent, is refused, and the
  // request stays open for ben.
  EXPECT_EQ(Post(2, "accept_friend_request", {{"request_id", request_id}})["status"], "error");
  EXPECT_EQ(Post(1, "accept_friend_request", {{"request_id", request_id}})["status"], "success");
  // A friendship is stored as two rows, one for each direction. Removal by either side must delete
  // both, which the count of 0 below confirms.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM friends"), 2);
  EXPECT_EQ(Post(0, "get_notifications", {{"history", "0"}})["notifications"][0]["type"], "friend_accepted");
  EXPECT_EQ(Post(0, "authenticate_user")["data"]["friends"][0]["username"], "ben");

  EXPECT_EQ(Message(1, "remove_friend", {{"target_id", Id(0)}}), "Friend removed.");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM friends"), 0);
  EXPECT_EQ(Post(1, "remove_friend", {{"target_id", Id(0)}})["status"], "error");
}

TEST_F(SocialServiceTest, RefusesRequestsThatMakeNoSense) {
  Message(0, "send_friend_request", {{"target_nickname", "ben"}});
  // With ada's request to ben pending, these are a request to oneself, a repeat, one in the
  // opposite direction, an unknown nickname and an empty one.
  const struct {
    int who;
    const char* target;
  } refused[] = {{0, "ada"}, {0, "ben"}, {1, "ada"}, {0, "nobody"}, {0, ""}};
  for (const auto& [who, target] : refused) {
    EXPECT_EQ(Post(who, "send_friend_request", {{"target_nickname", target}})["status"], "error") << target;
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM friend_requests"), 1);
  // The one notification belongs to the first request, so the refused ones told nobody anything.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM notifications"), 1);
}

TEST_F(SocialServiceTest, ABlockedSendersRequestIsDroppedUnseen) {
  // The blocked ids are part of the account's user_data, sent as JSON text.
  Post(2, "update_user", {{"user_data", R"({"profile_icon": 3, "blocked_users": [)" + Id(0) + "]}"}});
  // The sender gets the same answer as for a delivered request and so cannot tell that she is
  // blocked.
  EXPECT_EQ(Message(0, "send_friend_request", {{"target_nickname", "cy"}}), "Friend request sent.");
  EXPECT_TRUE(Post(2, "get_friend_requests")["requests"].empty());
  EXPECT_TRUE(Post(2, "get_notifications", {{"history", "0"}})["notifications"].empty());
}

TEST_F(SocialServiceTest, RefusesOtherAccountsAndBadValuesChangingNothing) {
  // All of these are posted as ada, whose id is 1. A foreign "user_id" is refused for her own
  // actions, while in view_profile it names the profile wanted, so there 99 fails as an account
  // that does not exist. Reporting oneself and reporting 99 fail too.
  const struct {
    const char* action;
    httplib::Params fields;
  } refused[] = {
      {"get_friend_requests", {{"user_id", "2"}}},
      {"get_notifications", {{"user_id", "3"}, {"history", "0"}}},
      {"send_friend_request", {{"user_id", "2"}, {"target_nickname", "cy"}}},
      {"update_status", {{"current_room", std::string(65, 'r')}}},
      {"submit_report", {{"reported_id", "2"}, {"reason", "3"}}},
      {"submit_report", {{"reported_id", "2"}, {"reason", "-1"}}},
      {"submit_report", {{"reported_id", "2"}, {"reason", "one"}}},
      {"submit_report", {{"reported_id", "1"}, {"reason", "0"}}},
      {"submit_report", {{"reported_id", "99"}, {"reason", "0"}}},
      {"view_profile", {{"user_id", "99"}}},
  };
  for (const auto& [action, fields] : refused) {
    EXPECT_EQ(Post(0, action, fields)["status"], "error") << action << " " << fields.begin()->second;
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM friend_requests") + Count("SELECT COUNT(*) FROM reports"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM users WHERE current_room <> ''"), 0);

  // Post reads the token from here, so the calls below carry ada's correct id with a token that
  // was never issued.
  tokens_[0] = "forged";
  for (const char* action : {"update_status", "view_profile", "submit_report", "remove_friend"}) {
    EXPECT_EQ(Post(0, action, {{"current_room", "x"}, {"reported_id", "2"}, {"reason", "0"}})["status"],
              "error")
        << action;
  }
}

TEST_F(SocialServiceTest, ProfilesShowRoomsAndReportsReachTheOperator) {
  EXPECT_EQ(Post(1, "update_status", {{"current_room", "Motocross2_1_ben_eu"}})["status"], "success");
  // The two are not friends in this test, so the room is shown to any signed-in account that asks.
  const nlohmann::json profile = Post(0, "view_profile", {{"user_id", Id(1)}})["data"];
  EXPECT_EQ(profile["nickname"], "ben");
  EXPECT_EQ(profile["current_room"], "Motocross2_1_ben_eu");
  // The fixture stored a time one hour earlier, so ben's own request has moved it forward.
  EXPECT_EQ(profile["last_login"], IsoDate(kNow));

  EXPECT_EQ(Message(0, "submit_report", {{"reported_id", Id(1)}, {"reason", "1"}}), "Report submitted");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM reports WHERE reporter_id = 1 AND reported_id = 2 AND reason = 1"),
            1);
}

TEST_F(SocialServiceTest, NotificationsArriveOnceEachOldestFirst) {
  // Both notifications carry the same time, so the order checked below cannot come from their
  // dates alone.
  Operate([&](Transaction& database) {
    Notify(database, ids_[0], "reward", "500 cash", R"({"amount":500,"type":"currency"})", kNow);
    Notify(database, ids_[0], "message", "Welcome!", "", kNow);
    return true;
  });
  const nlohmann::json told = Post(0, "get_notifications", {{"history", "0"}})["notifications"];
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0]["type"], "reward");
  EXPECT_EQ(told[1]["message"], "Welcome!");
  EXPECT_EQ(told[1]["created_at"], "2026-12-30T12:00:00Z");
  EXPECT_TRUE(Post(0, "get_notifications", {{"history", "0"}})["notifications"].empty());
  // With history 1 the reply includes what was already delivered, so both appear again although
  // the fetch before it was empty.
  EXPECT_EQ(Post(0, "get_notifications", {{"history", "1"}})["notifications"].size(), 2u);
  EXPECT_TRUE(Post(1, "get_notifications", {{"history", "1"}})["notifications"].empty());
}

}  // namespace
}  // namespace zav
