#include "multiplayer/chat/chat_gui.h"

#include <thread>

#include "account/kestrin_api_user.h"
#include "account/service/web_client.h"
#include "platform/net/chat_client.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "services/chat/chat_protocol.h"
#include "services/chat/chat_service.h"
#include "services/link_client.h"
#include "support/world_test.h"

namespace zav {
namespace {

constexpr const char* kRoom = "Ride_1_Ann_eu";

// A ride's chat, against a chat service of the test's own, with Bob in the room.
class ChatTest : public WorldTest {
 protected:
  ChatTest() {
    accounts_.tokens["ann-token"] = {.user_id = 7, .nickname = "Ann", .standing = "Good"};
    accounts_.tokens["bob-token"] = {.user_id = 8, .nickname = "Bob", .standing = "Good"};
    AddFile("Scenes/ChatRide.xml", R"xml(<Scene><Use template="Widgets/Canvas" name="Canvas (Race)">
                                        <Use template="Multiplayer/Chat"/></Use></Scene>)xml");
    AddFile("Scenes/MotocrossGarage.xml", "<Scene/>");
  }
  void SetUp() override {
    world().Use<Settings>().Set("chat_service_address", "127.0.0.1:" + std::to_string(service_.port()));
    KestrinAPI::SaveToken(world(), "ann-token");
    KestrinAPI_User::user.nickname = "Ann";
    ChatGui::ChatChannelRoom = kRoom;
    bob_.Send(chat::kHello, {wire::kProtocolVersion, std::string("zav-chat"), std::string("Bob"),
                             std::string("bob-token")});
    ASSERT_TRUE(bob_.Next(chat::kWelcome));
    bob_.Send(chat::kSubscribe, {0, 1, std::string(kRoom)});
    ASSERT_TRUE(bob_.Next(chat::kSubscribed));
  }
  void TearDown() override {
    KestrinAPI_User::user = {};
    ChatGui::ChatChannelRoom.clear();
    WorldTest::TearDown();
  }
  void BobSays(const std::string& text) { bob_.Send(chat::kPublish, {std::string(kRoom), text}); }
  // Runs the world until it holds, for at most a few real seconds.
  bool RunUntil(const std::function<bool()>& holds) {
    for (int i = 0; i < 400 && !holds(); ++i) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return holds();
  }
  static size_t LinesHeard(const ChatGui& chat) {
    const auto found = chat.client()->channels().find(kRoom);
    return found == chat.client()->channels().end() ? 0 : found->second.size();
  }

  FakeAccounts accounts_;
  ChatService service_{{.app_id = "zav-chat"}, accounts_};
  LinkClient bob_{service_.port()};
};

TEST_F(ChatTest, TheChatOutlivesTheRidesLoadsWithItsClientAndLinesAndGoesInTheGarage) {
  LoadScene("ChatRide");
  const Ref<ChatGui> first = world().FindFirst<ChatGui>();
  first->InitChatConnection();
  ASSERT_TRUE(RunUntil([&] { return first->client()->channels().contains(kRoom); }));
  BobSays("first");
  ASSERT_TRUE(RunUntil([&] { return first->CurrentChannelText->text == "Bob: first"; }));
  const ChatClient* client = first->client();

  // The ride begins again in its room: its new chat takes the client and lines over, and shows them.
  LoadScene("ChatRide");
  RunFrames(2);
  EXPECT_FALSE(first);
  ASSERT_EQ(world().FindAll<ChatGui>().Count(), 1);
  const Ref<ChatGui> chat = world().FindFirst<ChatGui>();
  EXPECT_EQ(chat->client(), client);
  EXPECT_TRUE(chat->connected);
  EXPECT_EQ(chat->CurrentChannelText->text, "Bob: first");

  // On the way to the garage the ride goes, and the chat with its client stays and hears on.
  world().scenes().Load("cleanup");
  RunFrames(2);
  ASSERT_TRUE(chat);
  EXPECT_FALSE(chat->CurrentChannelText);
  BobSays("second");
  ASSERT_TRUE(RunUntil([&] { return !chat || LinesHeard(*chat) == 2; }));
  EXPECT_EQ(chat->client(), client);

  // The garage ends it.
  ASSERT_TRUE(RunUntil([&] { return world().scenes().active().IsNamed("MotocrossGarage"); }));
  RunFrames(1);
  EXPECT_FALSE(chat);
}

}  // namespace
}  // namespace zav
