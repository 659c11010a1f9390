/*
 * Runs the Http client against small servers on loopback and checks what replies, failures and
 * downloads look like to the game. The fixture starts an HTTP server on a thread of its own, and
 * Await carries a request to its reply by waiting for it and then running a frame. A separate TLS
 * server, with a certificate it signed itself, serves the last test.
 */
#include "platform/net/http.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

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
    // This handler blocks until the test ends, so the client's own timeout has to end the request.
    server_.Get("/stall", [this](const auto&, auto&) { test_over_.wait(); });
    // Binding comes before the thread starts, so the port chosen by the system is known when the
    // address is written.
    address_ = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    // The stalled handler must be let go first, or stopping the server and joining its thread
    // would wait for it without end.
    end_test_.set_value();
    WorldTest::TearDown();
    server_.stop();
    thread_.join();
  }
  HttpReply Await(const Pending<HttpReply>& reply) {
    http().WaitForReplies(20);
    // The transfer has ended by now, but the result is handed over during a frame, so game code
    // sees it at a fixed point.
    EXPECT_FALSE(reply.done()) << "replies arrive with a frame";
    RunFrames(1);
    return reply.value();
  }
  Http& http() { return world().Use<Http>(); }

  httplib::Server server_;
  std::string address_;
  std::thread thread_;
  std::promise<void> end_test_;
  // It takes its future from end_test_, which must therefore be declared above it. It is shared so
  // that several handlers could wait on it.
  std::shared_future<void> test_over_ = end_test_.get_future();
};

TEST_F(HttpTest, PostsFormsAndReadsHeaders) {
  // The form value contains the characters that separate form fields, so it comes back whole only
  // if the client encodes it.
  const HttpReply reply = Await(http().Send({address_ + "/echo", {{"X-Key", "k"}}, {{"say", "a&b = ü"}}}));
  EXPECT_TRUE(reply.ok());
  EXPECT_EQ(reply.body, "a&b = ü");
  // Header names match whatever their case.
  EXPECT_EQ(reply.Header("x-seen"), "k");
}

TEST_F(HttpTest, FailsForErrorsStallsAndOtherProtocols) {
  // These are an error status, a server that never answers, a redirect to a local file and a
  // direct request for one. Send must refuse the last two, since local files have ReadLocalFile.
  for (const std::string& url :
       {address_ + "/lost", address_ + "/stall", address_ + "/local", std::string("file:///etc/passwd")}) {
    const HttpReply reply = Await(http().Send({.url = url, .timeout = 0.3f}));
    EXPECT_FALSE(reply.ok()) << url;
    EXPECT_EQ(reply.body, "") << url;
  }
}

TEST_F(HttpTest, ReadsLocalFilesWhateverTheirNames) {
  // In a URL, the space, the percent sign and the hash would need escaping; here they are plain
  // parts of a file name.
  for (const std::string name : {"plain", "Hill One", "50% #2 ü"}) {
    WriteWholeFile(data_folder() + "/" + name, name);
    const HttpReply reply = Await(http().ReadLocalFile(data_folder() + "/" + name));
    EXPECT_TRUE(reply.ok()) << name << ": " << reply.error;
    EXPECT_EQ(reply.body, name);
  }
}

TEST_F(HttpTest, ADownloadLeavesAWholeFileOrNone) {
  const auto good = http().Download({address_ + "/big"}, data_folder() + "/good");
  EXPECT_TRUE(Await(good->finished).ok());
  EXPECT_EQ(good->progress, 1);
  const auto bad = http().Download({address_ + "/lost"}, data_folder() + "/bad");
  EXPECT_EQ(Await(bad->finished).status, 404);
  // The failed download leaves nothing in the folder, neither the target nor a partial file.
  EXPECT_THAT(ListFolder(data_folder()), ::testing::ElementsAre("good"));
  EXPECT_EQ(ReadWholeFile(data_folder() + "/good")->size(), 300000u);
}

// Answers one connection on loopback with a certificate that no authority signed.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    key_ = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // The certificate is valid from an hour ago to an hour ahead, so its dates cannot be the
    // reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the key that signs is the certificate's own, which
    // makes it self-signed.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key_);
    X509_sign(certificate, key_, EVP_sha256());
    context_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context_, certificate);
    SSL_CTX_use_PrivateKey(context_, key_);
    // The context holds its own reference to the certificate, so this one can be given up.
    X509_free(certificate);

    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, 1);
    // Port 0 asked the system for a free port, and this call reads back which one it chose.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      const int connection = accept(listener_, nullptr, nullptr);
      SSL* ssl = SSL_new(context_);
      SSL_set_fd(ssl, connection);
      SSL_accept(ssl);
      SSL_free(ssl);
      close(connection);
    });
  }
  ~SelfSignedServer() {
    shutdown(listener_, SHUT_RDWR);  // Ends the wait of a server that nobody called.
    // The thread uses the listener and the context, so it must end before either is released.
    thread_.join();
    close(listener_);
    SSL_CTX_free(context_);
    EVP_PKEY_free(key_);
  }
  std::string url() const { return fmt::format("https://127.0.0.1:{}/", port_); }

 private:
  EVP_PKEY* key_;
  SSL_CTX* context_;
  int listener_;
  int port_;
  std::thread thread_;
};

TEST_F(HttpTest, RefusesACertificateThatNoAuthoritySigned) {
  const SelfSignedServer server;
  const HttpReply reply = Await(http().Send({.url = server.url(), .timeout = 5}));
  EXPECT_FALSE(reply.ok());
  EXPECT_THAT(reply.error, ::testing::HasSubstr("certificate"));
  // The handshake failed before any HTTP was exchanged, so there is no status to report.
  EXPECT_EQ(reply.status, 0);
}

}  // namespace
}  // namespace zav
