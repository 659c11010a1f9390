/*
 * Sends a social action to a small HTTP server on this machine that answers with whatever status
 * and body a test has chosen, then checks the word that the player would be given. Word sets the
 * answer, points the game's endpoint at the server and runs frames until the word is there.
 */
#include <httplib.h>

#include <thread>

#include "account/kestrin_api_user.h"
#include "account/social/social_post.h"
#include "platform/net/http.h"
#include "platform/ui/sprite.h"
#include "support/world_test.h"

namespace zav {
namespace {

// Whatever the service answers, a social action ends in one of its words.
class SocialWordsTest : public WorldTest {
 protected:
  void SetUp() override {
    server_.Post("/api", [this](const httplib::Request&, httplib::Response& response) {
      response.status = status_;
      response.set_content(body_, "text/html");
    });
    // The port is known once bound, before the server listens. The loop below waits until it
    // really runs, so no request comes too early.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    // The server has to stop before the join can return, and a std::thread destroyed without being
    // joined would end the process.
    server_.stop();
    thread_.join();
    WorldTest::TearDown();
  }

  std::string Word(int status, std::string body) {
    // The server's thread reads both fields without a lock, which works because they change only
    // while no request is under way.
    status_ = status;
    body_ = std::move(body);
    KestrinAPI_User::endpoint = {"http://127.0.0.1:" + std::to_string(port_) + "/api", "key"};
    Object& owner = Build(R"(<Object name="Owner"><Sprite/></Object>)");
    const Pending<std::string> word =
        SocialPost(*owner.Get<Sprite>(), {{"remove_friend", "1"}},
                   {"no answer: ", "unreadable: ", [](const auto&, const auto& m) { return m; }});
    for (int frame = 0; frame < 50 && !word.done(); ++frame) {
      world().Use<Http>().WaitForReplies(1);
      RunFrames(1);
    }
    // No case expects "none", so an action that never finishes fails the comparison instead of
    // hanging.
    return word.done() ? word.value() : "none";
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  int status_ = 200;
  std::string body_;
};

TEST_F(SocialWordsTest, EveryReplyEndsInAWord) {
  // The HTTP status is judged before the body: a 500 is a network error although its body reports
  // success. Valid JSON that is not an object counts as unreadable. The status word must match
  // exactly, so "Success" with a capital is treated as an error.
  const struct {
    int status;
    const char* body;
    const char* word;
  } cases[] = {
      {200, "<html><title>Bot Verification</title></html>", "Parse Error"},
      {200, "not json", "Parse Error"},
      {200, "[1, 2]", "Parse Error"},
      {500, R"({"status":"success","message":"Friend removed."})", "Network Error"},
      {200, R"({"status":"error","message":"That player is not your friend."})",
       "Error: That player is not your friend."},
      {200, R"({"status":"Success","message":"Friend removed."})", "Error: Friend removed."},
      {200, R"({"status":"success","message":"Friend removed."})", "Friend removed."},
  };
  for (const auto& [status, body, word] : cases) EXPECT_EQ(Word(status, body), word) << body;
}

}  // namespace
}  // namespace zav
