#include "platform/net/http.h"

#include <httplib.h>

#include <future>

#include "platform/storage/files.h"
#include "support/world_test.h"

namespace zav {
namespace {

class HttpTest : public WorldTest {
 protected:
  void SetUp() override {
    server_.Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
      out.set_header("X-Seen", in.get_header_value("X-Key"));
      out.set_content(in.get_param_value("say"), "text/plain");
    });
    server_.Get("/big", [](const auto&, httplib::Response& out) {
      out.set_content(std::string(300000, 'x'), "a/b");
    });
    server_.Get("/local",
                [](const auto&, httplib::Response& out) { out.set_redirect("file:///etc/passwd"); });
    server_.Get("/stall", [this](const auto&, auto&) { test_over_.wait(); });
    address_ = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    end_test_.set_value();
    WorldTest::TearDown();
    server_.stop();
    thread_.join();
  }
  HttpReply Await(const Pending<HttpReply>& reply) {
    http().WaitForReplies(20);
    EXPECT_FALSE(reply.done()) << "replies arrive with a frame";
    RunFrames(1);
    return reply.value();
  }
  Http& http() { return world().Use<Http>(); }

  httplib::Server server_;
  std::string address_;
  std::thread thread_;
  std::promise<void> end_test_;
  std::shared_future<void> test_over_ = end_test_.get_future();
};

TEST_F(HttpTest, PostsFormsAndReadsHeaders) {
  const HttpReply reply = Await(http().Send({address_ + "/echo", {{"X-Key", "k"}}, {{"say", "a&b = ü"}}}));
  EXPECT_TRUE(reply.ok());
  EXPECT_EQ(reply.body, "a&b = ü");
  EXPECT_EQ(reply.Header("x-seen"), "k");
}

TEST_F(HttpTest, FailsForErrorsStallsAndOtherProtocols) {
  for (const std::string& url :
       {address_ + "/lost", address_ + "/stall", address_ + "/local", std::string("file:///etc/passwd")}) {
    const HttpReply reply = http().SendAndWait({.url = url, .timeout = 0.3f});
    EXPECT_FALSE(reply.ok()) << url;
    EXPECT_EQ(reply.body, "") << url;
  }
}

TEST_F(HttpTest, ADownloadLeavesAWholeFileOrNone) {
  const auto good = http().Download({address_ + "/big"}, data_folder() + "/good");
  EXPECT_TRUE(Await(good->finished).ok());
  EXPECT_EQ(good->progress, 1);
  const auto bad = http().Download({address_ + "/lost"}, data_folder() + "/bad");
  EXPECT_EQ(Await(bad->finished).status, 404);
  EXPECT_THAT(ListFolder(data_folder()), ::testing::ElementsAre("good"));
  EXPECT_EQ(ReadWholeFile(data_folder() + "/good")->size(), 300000u);
}

}  // namespace
}  // namespace zav
