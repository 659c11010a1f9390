/*
 * Runs the chat service with made-up accounts and connects link clients to it as Ann, Bob and a
 * banned user. A client says hello with a name and a token, and is either welcomed or refused with
 * a code. After that the tests follow channel lines, private messages and status changes from one
 * client to another.
 */
#include "services/chat/chat_service.h"

#include "services/chat/chat_protocol.h"
#include "services/link_client.h"

namespace zav {
namespace {

using namespace chat;

class ChatServiceTest : public ::testing::Test {
 protected:
  ChatServiceTest() {
    accounts_.tokens["ann-token"] = {.user_id = 7, .nickname = "Ann", .standing = "Good"};
    accounts_.tokens["bob-token"] = {.user_id = 8, .nickname = "Bob", .standing = "Good"};
    accounts_.tokens["muted-token"] = {.user_id = 9, .nickname = "Cid", .standing = "banned_chat"};
  }
  // Returns without waiting for the answer, so that a test can expect a refusal as well as a
  // welcome.
  std::unique_ptr<LinkClient> Hello(const std::string& name, const std::string& token) {
    auto client = std::make_unique<LinkClient>(service_.port());
    client->Send(kHello, {wire::kProtocolVersion, std::string("zav-chat"), name, token});
    return client;
  }
  std::unique_ptr<LinkClient> Welcomed(const std::string& name, const std::string& token) {
    auto client = Hello(name, token);
    EXPECT_TRUE(client->Next(kWelcome)) << name;
    return client;
  }

  FakeAccounts accounts_;
  ChatService service_{{.app_id = "zav-chat"}, accounts_};
};

// In the last case the token is valid but belongs to Bob, so the name is what gets it refused. Ann
// stays connected throughout.
TEST_F(ChatServiceTest, RefusesABadTokenABanAndAnotherAccountsName) {
  const auto ann = Welcomed("Ann", "ann-token");
  struct Case {
    const char* name;
    const char* token;
    Refusal refusal;
  };
  for (const Case& c : {Case{"Bob", "stolen", kBadToken}, Case{"Cid", "muted-token", kBanned},
                        Case{"Ann", "bob-token", kNameTaken}}) {
    const auto client = Hello(c.name, c.token);
    const auto refused = client->Next(kRefused);
    ASSERT_TRUE(refused) << c.name;
    EXPECT_EQ(std::get<int32_t>(refused->values[0]), c.refusal) << c.name;
  }
}

TEST_F(ChatServiceTest, StampsSendersKeepsTheLast100LinesAndTellsFriendsOfAStatus) {
  const auto ann = Welcomed("Ann", "ann-token");
  ann->Send(kSubscribe, {0, 1, std::string("Room_1_Ann_eu")});
  ASSERT_TRUE(ann->Next(kSubscribed));
  for (int i = 0; i < 101; ++i) ann->Send(kPublish, {std::string("Room_1_Ann_eu"), std::to_string(i)});
  // Taking all 101 echoes first shows that the service has handled every line before Bob
  // subscribes, and leaves none of them to be mistaken for Bob's line later.
  for (int i = 0; i < 101; ++i) ASSERT_TRUE(ann->Next(kMessage)) << i;  // The sender gets each too.

  const auto bob = Welcomed("Bob", "bob-token");
  bob->Send(kAddFriends, {1, std::string("Ann")});
  bob->Send(kSubscribe, {100, 1, std::string("Room_1_Ann_eu")});
  const auto history = bob->Next(kSubscribed);
  ASSERT_TRUE(history);
  EXPECT_EQ(std::get<int32_t>(history->values[1]), 100);
  EXPECT_EQ(std::get<std::string>(history->values[3]), "1");  // Line 0 is gone.
  // Bob cannot speak as Ann: the service names him.
  bob->Send(kPublish, {std::string("Room_1_Ann_eu"), std::string("I am Ann")});
  const auto line = ann->Next(kMessage);
  ASSERT_TRUE(line);
  EXPECT_EQ(std::get<std::string>(line->values[1]), "Bob");

  ann->Send(kPrivate, {std::string("Bob"), wire::Block{std::string(2048, '\0')}});
  EXPECT_TRUE(ann->Next(kPrivateMessage));
  EXPECT_TRUE(bob->Next(kPrivateMessage));
  ann->Send(kSetStatus, {3, std::string("back")});
  std::optional<wire::Packet> status;
  // Other statuses may arrive before the one with value 3, so they are passed over. If none comes,
  // status is empty and the loop ends.
  while ((status = bob->Next(kStatus)) && std::get<int32_t>(status->values[1]) != 3) {
  }
  ASSERT_TRUE(status);
  EXPECT_EQ(std::get<std::string>(status->values[0]), "Ann");
  // A channel that Bob is not in takes nothing from him.
  bob->Send(kPublish, {std::string("Elsewhere"), std::string("hi")});
  EXPECT_FALSE(bob->Next(kMessage, 0.3));
}

}  // namespace
}  // namespace zav
