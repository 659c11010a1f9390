/*
 * Runs the garage against real account services and follows friend requests, blocks and rewards
 * from the database to the screen and back. SetUp writes two users and a token into the services'
 * database before any scene is loaded; EnterSignedIn then starts the garage with that login. From
 * there a test changes the database with Change, lets the game notice with Pump, and checks both
 * the screen and the rows. Player data kept in statics survives a test and a restart, so
 * ForgetTheProcess has to clear it.
 */
#include "services/account/social.h"
#include "account/kestrin_api_user.h"
#include "account/save/local_save.h"
#include "garage/store/marketplace_script.h"
#include "platform/net/http.h"
#include "platform/net/room_client.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "platform/ui/sprite.h"
#include "services/account/account_tables.h"
#include "services/account/api.h"
#include "services/account/sql.h"
#include "services/account/user_record.h"
#include "services/database.h"
#include "support/menu_test.h"

namespace zav {
namespace {

// The garage signed in as "ada", on the game's own services, where "ben" rides too.
class SocialTest : public MenuTest {
 protected:
  void SetUp() override {
    ForgetTheProcess();
    MakeFolders(data_folder() + "/services");
    Database database(data_folder() + "/services/services.db");
    CreateAccountTables(database);
    Transaction transaction(database);
    // The order matters: ids_[0] is ada, who plays, and ids_[1] is ben. Step must run before the
    // id returned by the insert can be read.
    for (const char* nickname : {"ada", "ben"}) {
      Statement insert = Query(transaction,
                               "INSERT INTO users (nickname, password_hash, recovery_hash, last_login)"
                               " VALUES (?, 'x', 'x', '2026-06-01T12:00:00Z') RETURNING id",
                               nickname);
      insert.Step();
      ids_.push_back(insert.Int(0));
    }
    token_ = IssueToken(transaction, ids_[0], std::time(nullptr));
    transaction.Commit();
  }

  // What a new process would not remember.
  static void ForgetTheProcess() {
    KestrinAPI_User::user = {};
    KestrinAPI_User::notifications.clear();
    KestrinAPI_User::friendRequests.clear();
    MarketplaceScript::Cash_Reward = false;
  }

  // The user id and the token are stored before the scene loads, so the garage finds them as it
  // would after an earlier sign-in. A failed ASSERT leaves only this helper; the calling test
  // still goes on.
  void EnterSignedIn() {
    world().Use<Preferences>().SetInt("user_id", static_cast<int>(ids_[0]));
    KestrinAPI::SaveToken(world(), token_);
    LoadScene("MotocrossGarage");
    Pump(3);
    ASSERT_TRUE(KestrinAPI_User::user.isLoggedIn);
  }

  // Lets game time pass while the services answer.
  void Pump(float seconds) {
    // Game time advances by a thirtieth of a second per frame whatever the wait for replies took:
    // Pump(3) is 90 frames.
    for (int frame = 0; frame < seconds * 30; ++frame) {
      world().Use<Http>().WaitForReplies(0.5f);
      RunFrames(1, 1.0f / 30);
    }
  }

  // Works over a connection of its own, and the commit is what makes the change visible to the
  // running services.
  template <class F>
  void Change(F change) {
    Database database(data_folder() + "/services/services.db");
    Transaction transaction(database);
    change(transaction);
    transaction.Commit();
  }
  // Reads the first column of the first row, so the statement has to give at least one, as COUNT
  // does.
  int64_t Count(const std::string& sql) {
    Database database(data_folder() + "/services/services.db");
    Transaction transaction(database);
    Statement count = transaction.Prepare(sql);
    count.Step();
    return count.Int(0);
  }
  bool ShowsText(const std::string& part) {
    return std::ranges::any_of(VisibleTexts(world()),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
  }
  // The amount held by the garage's store, so it can be asked for only while that scene is loaded.
  float Cash() { return The<MarketplaceScript>("Main Camera").Cash; }

  std::vector<int64_t> ids_;
  std::string token_;
};

TEST_F(SocialTest, ARequestPopsUpAndAcceptingMakesAFriend) {
  EnterSignedIn();
  // The request and the notification are separate rows: the first is what gets accepted, the
  // second is what makes the popup appear.
  Change([&](Transaction& database) {
    Execute(database, "INSERT INTO friend_requests (sender_id, receiver_id) VALUES (?, ?)", ids_[1], ids_[0]);
    Notify(database, ids_[0], "friend_request", "ben sent you a friend request",
           R"({"friend_id":)" + std::to_string(ids_[1]) + "}", std::time(nullptr));
  });
  Pump(6);
  // The popup has wording of its own; the message stored above says "sent".
  EXPECT_TRUE(ShowsText("ben send you a friend request"));
  // With the sender's avatar on it.
  const Object& popup = *world().Find("Notifications/Stack")->children().back();
  ASSERT_FALSE(popup.Child(2).children().empty());
  EXPECT_TRUE(popup.Child(2).children()[0]->active());
  Click("AccountButton");
  Click("FriendsButton");
  Pump(1);
  EXPECT_TRUE(Shows("(1) Friend Requests"));
  Click("(1) Friend Requests");
  Click("Accept");
  Pump(1);
  // A friendship is stored as two rows, one for each side.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM friends"), 2);
  EXPECT_TRUE(Shows("(0) Friend Requests"));
  EXPECT_TRUE(Shows("(1) Friends"));

  // Away from the room service's lobby, the web service says where a friend rides: the room shows, with the
  // map's picture, once the list is read again.
  const int64_t now = std::stoll(KestrinAPI::Timestamp(world()));
  Change([&](Transaction& database) {
    Execute(database, "UPDATE users SET current_room = 'Motocross_3_42_ben_eu', last_login = ? WHERE id = ?",
            IsoDate(now), ids_[1]);
  });
  Click("Social/Back");
  Click("FriendsButton");
  Pump(2);
  world().Use<RoomClient>().Disconnect();
  Pump(6);
  Click("(1) Friends");
  EXPECT_TRUE(Shows("In Motocross_3"));
  const Ref<Object> thumbnail = world().Find("Thumbnail");
  ASSERT_TRUE(thumbnail);
  EXPECT_TRUE(thumbnail->Get<Sprite>()->picture);

  Click("ben");
  Pump(1);
  EXPECT_TRUE(Shows("Unfriend"));
  Click("Report");
  Pump(1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM reports WHERE reason = 0"), 1);
  Click("Block");
  Pump(1);
  // Blocking removes both rows of the friendship but adds a single one to blocks, since only ada
  // blocks.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM friends"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM blocks"), 1);
}

TEST_F(SocialTest, ARewardPaysOnceThroughDeleteAllAndARelaunch) {
  EnterSignedIn();
  Change([&](Transaction& database) {
    Notify(database, ids_[0], "reward", "A gift", R"({"amount":500,"type":"Currency","currency":"cash"})",
           std::time(nullptr));
  });
  Pump(6);
  // The gift of 500 is added to an opening 15000 as soon as it arrives, before Collect is clicked.
  // Every later check expects the same sum, so neither collecting, deleting nor signing in again
  // may pay a second time.
  EXPECT_EQ(Cash(), 15500);
  Click("Collect");
  Click("AccountButton");
  Click("FriendsButton");
  Click("Inbox");
  EXPECT_TRUE(Shows("A gift"));
  Click("Delete all");
  Pump(6);
  EXPECT_EQ(Cash(), 15500);

  Restart();
  // With the statics cleared, only what was saved or sent to the services can keep the reward from
  // being paid again.
  ForgetTheProcess();
  EnterSignedIn();
  Pump(6);
  EXPECT_EQ(Cash(), 15500);
  EXPECT_EQ(world().Use<LocalSave>().GetFloat("Cash"), 15500);
}

// Outside the garage a reward goes straight into the save file, on top of a new player's opening cash.
TEST_F(SocialTest, ARewardOutsideTheGarageKeepsTheOpeningCash) {
  Object& client = Build(R"(<Object name="Client"><KestrinAPI_User/></Object>)");
  // In a raw string the backslashes are part of the text, so this reward arrives with escaped
  // quotes and must still be read. The type is in capitals here and mixed case in the test above;
  // both count as money.
  client.Get<KestrinAPI_User>()->NotificationReward(R"({\"amount\": 500, \"type\": \"CURRENCY\"})");
  // No cash was saved before, so adding to a missing value would leave just 500.
  EXPECT_EQ(world().Use<LocalSave>().GetFloat("Cash"), MarketplaceScript::kStartingCash + 500);
  EXPECT_TRUE(MarketplaceScript::Cash_Reward);
  EXPECT_EQ(MarketplaceScript::Cash_Reward_Amount, 500);
  // A reward of another type must not touch the cash, even though it carries an amount.
  client.Get<KestrinAPI_User>()->NotificationReward(R"({"amount": 500, "type": "badge"})");
  EXPECT_EQ(world().Use<LocalSave>().GetFloat("Cash"), MarketplaceScript::kStartingCash + 500);
}

}  // namespace
}  // namespace zav
