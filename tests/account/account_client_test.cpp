/*
 * Checks the account and cloud clients: ban messages, key decryption and bounded unpacking on
 * their own, then sign-in, upload and restore through a running world. The fixture builds the
 * components and drives frames while requests are under way. The signed-in user and the endpoints
 * are static, so they are shared by whatever runs in the process, and a test that needs a certain
 * state sets it first.
 */
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "account/cloud/cloud_save.h"
#include "account/cloud/local_file_handler.h"
#include "account/kestrin_api_user.h"
#include "account/save/local_save.h"
#include "account/service/dates.h"
#include "platform/net/http.h"
#include "platform/storage/base64.h"
#include "platform/storage/digests.h"
#include "platform/storage/gzip.h"
#include "platform/storage/preferences.h"
#include "shell/consent/consent_manager.h"
#include "shell/settings/preference_codec.h"
#include "support/world_test.h"

namespace zav {
namespace {

using Standing = SignedInUser::AccountStanding;
using Ban = SignedInUser::BanType;

// A fixed present, passed in by the test, keeps the remaining times independent of the clock.
constexpr int64_t kNow = 1'780'315'200;

TEST(Bans, TellTheirKindAndWhatIsLeftOfThem) {
  const struct {
    Standing standing;
    Ban type;
    std::optional<int64_t> left;  // Seconds.
    bool banned;
    const char* message;
  } cases[] = {
      {Standing::Warned, Ban::Chat, std::nullopt, false, ""},
      {Standing::banned_chat, Ban::Chat, -60, false, ""},
      {Standing::banned_online, Ban::Gameplay, 86400 + 2 * 3600 + 3 * 60 + 30, true,
       "Because of multiple reports, You have been restricted from using the online play. Till: 1d 2h 3m"},
      {Standing::banned_chat, Ban::Chat, 59 * 60, true,
       "Because of multiple reports, You have been restricted from using the chat. For: 0d 0h 59m"},
      {Standing::banned_full, Ban::Other, std::nullopt, true, "You are permanently banned for Other."},
      {Standing::banned_full, Ban::Gameplay, 3600, true,
       "You are banned for Gameplay Sabotage. Time remaining: 0d 1h 0m"},
  };
  // Time left is cut to whole minutes: 86400 + 7200 + 180 + 30 seconds reads as 1d 2h 3m, and the
  // last 30 seconds are dropped. An end 60 seconds in the past lifts the ban, though the standing
  // still names one.
  for (const auto& ban : cases) {
    SignedInUser user{.account_standing = ban.standing, .ban_type = ban.type};
    // A full ban without an end date is the permanent one, so the field must stay unset for that
    // case.
    if (ban.left) user.ban_end_date = kNow + *ban.left;
    EXPECT_EQ(user.IsBanned(kNow), ban.banned) << ban.message;
    EXPECT_EQ(user.GetBanMessage(kNow), ban.message);
  }
}

TEST(SigningKeys, OpenOnlyInTwoPartsWithTheInstallsKey) {
  // AES works in blocks of 16 bytes, and the initialization vector has to be one block long.
  const std::string iv(16, 'v');
  // The sent form is the ciphertext and the vector, each in Base64, joined by "::". Hashing the
  // install's key with SHA-256 gives the 32 bytes that AES-256 needs.
  const std::string sent =
      EncodeBase64(EncryptAes256Cbc("the key", Sha256("install"), iv)) + "::" + EncodeBase64(iv);
  EXPECT_EQ(KestrinAPI::EncryptionHelper::Decrypt(sent, "install"), "the key");
  EXPECT_ANY_THROW(KestrinAPI::EncryptionHelper::Decrypt(sent, "another install"));
  // One part and three parts are both refused; just two are accepted.
  for (const std::string& malformed : {std::string("no separator"), sent + "::more"}) {
    // Caught by hand because the message is checked as well as the type.
    try {
      KestrinAPI::EncryptionHelper::Decrypt(malformed, "install");
      ADD_FAILURE() << malformed;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Invalid format.");
    }
  }
}

TEST(Gunzip, StopsAtItsBound) {
  // A mebibyte of zeros packs very small, so the limit of 10240 has to apply to the unpacked size,
  // not to the input.
  const std::string plenty(1 << 20, '\0');
  EXPECT_EQ(Gunzip(Gzip("save"), 10240), "save");
  EXPECT_FALSE(Gunzip(Gzip(plenty), 10240));
  // Ten bytes are no more than a gzip header, so this is a copy cut off before its data.
  EXPECT_FALSE(Gunzip(Gzip("save").substr(0, 10), 10240));
  EXPECT_FALSE(Gunzip("no gzip", 10240));
}

// The account client and the cloud client against the game's own services.
class AccountClient : public WorldTest {
 protected:
  void SetUp() override {
    Object& object =
        Build(R"(<Object><KestrinAPI_User/><CloudSave/><LocalFileHandler cloudSave="."/></Object>)");
    client_ = object.Get<KestrinAPI_User>();
    files_ = object.Get<LocalFileHandler>();
    RunFrames(1);
  }
  template <class T>
  T Await(const Pending<T>& pending) {
    // Replies are taken in as frames run, so waiting alternates short sleeps with frames. It gives
    // up after 400 rounds, at least 4 seconds, instead of hanging.
    for (int frame = 0; !pending.done() && frame < 400; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      RunFrames(1);
    }
    return pending.value();
  }
  // For calls that hand back nothing to wait on, such as SaveToCloud on the file handler. It runs
  // 150 rounds, at least 1.5 seconds, whether or not the work is done sooner.
  void Settle() {
    for (int frame = 0; frame < 150; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      RunFrames(1);
    }
  }
  // Signed up and set up as the account window does it.
  void SignUp(const std::string& name) {
    const auto reply =
        KestrinAPI::ServerResponse::FromJson(Await(client_->RegisterUserPost(name, "password1")));
    ASSERT_TRUE(reply && reply->status == "success");
    // Clears what an earlier test left in the static user, so that what is seen afterwards comes
    // from this sign-in.
    KestrinAPI_User::user = {};
    // Authenticate is given only the client, so the token and the user id are stored before it is
    // called.
    KestrinAPI::SaveToken(world(), reply->data.token);
    world().Use<Preferences>().SetInt("user_id", reply->data.user_id);
    ASSERT_EQ(Await(KestrinAPI_User::Authenticate(*client_)), "Authenticated");
  }

  Ref<KestrinAPI_User> client_;
  Ref<LocalFileHandler> files_;
};

TEST_F(AccountClient, SignsInWithTheReplysOwnStandingAndSignsOutOfTheProtectedStore) {
  SignUp("Rider_One");
  EXPECT_TRUE(KestrinAPI_User::user.isLoggedIn);
  EXPECT_EQ(KestrinAPI_User::user.nickname, "Rider_One");

  // A banned player before does not make the next one banned.
  KestrinAPI_User::user.account_standing = Standing::banned_full;
  // Both fields are dirtied by hand; the next sign-in must overwrite them even though the reply
  // reports no ban.
  KestrinAPI_User::user.ban_type = Ban::Chat;
  ASSERT_EQ(Await(KestrinAPI_User::Authenticate(*client_)), "Authenticated");
  EXPECT_EQ(KestrinAPI_User::user.account_standing, Standing::Good);
  EXPECT_EQ(KestrinAPI_User::user.ban_type, Ban::None);

  client_->Logout();
  EXPECT_FALSE(KestrinAPI_User::user.isLoggedIn);
  EXPECT_EQ(KestrinAPI::SavedToken(world()), "");
  EXPECT_FALSE(world().Use<SecretStore>().Has("user_auth_token"));
  // With the token gone, signing in ends with its own word for having nothing stored.
  EXPECT_EQ(Await(KestrinAPI_User::Authenticate(*client_)), "Not Saved");
}

TEST_F(AccountClient, MarksTheSaveAsSentOnlyWhenTheServiceHasIt) {
  SignUp("Rider_One");
  // Cloud saving depends on the player's consent, so it is granted before the first upload.
  PreferenceCodec::SetBool(world().Use<Preferences>(), consent_keys::kCloudSave, true);
  LocalSave& save = world().Use<LocalSave>();
  save.SetFloat("Cash", 15000);
  save.Save();
  // Kept so that the static endpoint can be put right again after the refused upload.
  const std::string key = CloudSave::endpoint.api_key;
  CloudSave::endpoint.api_key = "Wrong";
  files_->SaveToCloud();
  Settle();
  // A mark left by a failed upload would make the client take these bytes for sent and skip them
  // later.
  EXPECT_FALSE(world().Use<Preferences>().Has("cloudsavemd"));

  CloudSave::endpoint.api_key = key;
  files_->SaveToCloud();
  Settle();
  // The mark is the MD5 of the file's bytes, which is how an unchanged save is recognised.
  const std::string sent = Md5Hex(ReadWholeFile(save.file()).value());
  EXPECT_EQ(world().Use<Preferences>().GetText("cloudsavemd"), sent);
  const std::string stored = Await(files_->cloudSave->CheckCloudSaveInfo());
  EXPECT_TRUE(KestrinAPI::ReadUtcDate(stored));

  // The same bytes again are not sent; changed ones are.
  RunSeconds(90);
  files_->SaveToCloud();
  Settle();
  // The service's date for the copy stands in for watching the traffic: unchanged means nothing
  // was uploaded, changed means a new copy arrived.
  EXPECT_EQ(Await(files_->cloudSave->CheckCloudSaveInfo()), stored);
  save.SetFloat("Cash", 15500);
  save.Save();
  files_->SaveToCloud();
  Settle();
  EXPECT_NE(Await(files_->cloudSave->CheckCloudSaveInfo()), stored);
}

// Whatever a broken or impostor service answers, the client ends with its own words.
TEST_F(AccountClient, GivesItsResultWordsForRepliesThatAreNoRecord) {
  struct Answer {
    int status;
    std::string body, type;
  };
  // The server's thread reads this by reference. It is changed only between requests, once Await
  // has returned.
  Answer answer;
  httplib::Server stand_in;
  stand_in.Post("/api", [&answer](const httplib::Request&, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.type);
  });
  // Binding before the thread starts gives the port number for the address below and lets the
  // system choose a free one.
  const int port = stand_in.bind_to_any_port("127.0.0.1");
  std::thread serving([&stand_in] { stand_in.listen_after_bind(); });
  KestrinAPI_User::endpoint.api_url = "http://127.0.0.1:" + std::to_string(port) + "/api";
  // A token and a user id must be present, or the sign-in would end before it reached the server.
  KestrinAPI::SaveToken(world(), "token");
  world().Use<Preferences>().SetInt("user_id", 1);
  // A success body does not outweigh status 500, and "Success" with a capital is not the word the
  // client accepts.
  const struct {
    Answer answer;
    const char* word;
  } cases[] = {
      {{200, "<html><title>Down for maintenance</title></html>", "text/html"}, "Bad Response"},
      {{200, "[1, 2]", "application/json"}, "Bad Response"},
      {{500, R"({"status":"success","data":{"user_id":1}})", "application/json"}, "Network Error"},
      {{200, R"({"status":"Success","data":{"user_id":1}})", "application/json"}, "Session Expired"},
  };
  for (const auto& [sent, word] : cases) {
    answer = sent;
    EXPECT_EQ(Await(KestrinAPI_User::Authenticate(*client_)), word) << sent.body;
  }
  // Stopping makes the listening call return; joining first would wait forever, and destroying an
  // unjoined thread ends the process.
  stand_in.stop();
  serving.join();
}

// A copy that is no sound save, or unpacks too large, never takes the place of the save.
TEST_F(AccountClient, RestoresOnlyASoundCopyAndPutsItInPlaceWhole) {
  Object& windows =
      Build(R"(<Object><Object name="Offer"/><Object name="Restart" active="false"/></Object>)");
  files_->restoreSaveWindow = windows.FindChild("Offer");
  files_->RestartWindow = windows.FindChild("Restart");
  SignUp("Rider_One");
  LocalSave& save = world().Use<LocalSave>();
  save.SetFloat("Cash", 15000);
  save.Save();
  const std::string ours = ReadWholeFile(save.file()).value();
  // The first copy unpacks well but is no save. The second unpacks to 65536 bytes and tests the
  // size limit.
  for (const std::string& copy : {Gzip("not a save"), Gzip(std::string(64 << 10, 'x'))}) {
    // The service accepts both copies, so it is the client that has to turn them down on
    // restoring.
    ASSERT_EQ(Await(files_->cloudSave->SaveToCloud(copy)),
              R"({"message":"Save uploaded","status":"success"})");
    files_->RestoreSaveFromCloud();
    Settle();
    // The whole file is compared, so even a partial write would show.
    EXPECT_EQ(ReadWholeFile(save.file()), ours);
    EXPECT_FALSE(files_->RestartWindow->active_self());
  }
  save.SetFloat("Cash", 19000);
  save.Save();
  ASSERT_EQ(Await(files_->cloudSave->SaveToCloud(Gzip(ReadWholeFile(save.file()).value()))),
            R"({"message":"Save uploaded","status":"success"})");
  // The local value is moved away from the uploaded one, so 19000 can only come back from the
  // cloud copy.
  save.SetFloat("Cash", 1);
  save.Save();
  files_->RestoreSaveFromCloud();
  Settle();
  EXPECT_TRUE(files_->RestartWindow->active_self());
  // Read through the same LocalSave, which shows that the restored values are in use and not just
  // on disk.
  EXPECT_EQ(save.GetFloat("Cash"), 19000);
}

}  // namespace
}  // namespace zav
