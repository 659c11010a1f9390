// Friends, friend requests, profiles, presence, notifications and reports.
#include "services/account/social.h"

#include "services/account/api.h"
#include "services/account/sql.h"
#include "services/account/user_record.h"

namespace zav {
namespace {

constexpr size_t kLongestRoom = 64;
// Valid reasons are 0 to 2. Each one indexes kReasonNames in ListReports, so this count and that
// table must change together.
constexpr int64_t kReasons = 3;
constexpr int kMostPerFetch = 100;
constexpr size_t kLongestMessage = 500;
constexpr int64_t kLargestGrant = 1000000;

// One text for a missing, expired or mismatched token, so the reply does not say which check
// failed.
constexpr std::string_view kNoToken = "Invalid or expired token.";

// Nothing when no account has the nickname; callers turn that into their own reply.
std::optional<int64_t> AccountNamed(Transaction& database, std::string_view nickname) {
  Statement find = Query(database, "SELECT id FROM users WHERE nickname = ?", nickname);
  return find.Step() ? std::optional(find.Int(0)) : std::nullopt;
}

// An empty string stands for "no such account", and SubmitReport relies on that to test whether a
// player exists.
std::string NicknameOf(Transaction& database, int64_t user) {
  Statement find = Query(database, "SELECT nickname FROM users WHERE id = ?", user);
  return find.Step() ? find.Text(0) : "";
}

// One step is enough, since only the presence of a row counts. The statement must take two
// parameters, bound as a and then b, so callers choose the direction of a relation by the order of
// their arguments.
bool Exists(Transaction& database, std::string_view sql, int64_t a, int64_t b) {
  return Query(database, sql, a, b).Step();
}

// JSON kept as text in the notification's data column: user 7 gives {"friend_id":7}.
std::string FriendData(int64_t user) { return nlohmann::json{{"friend_id", user}}.dump(); }

// Every check comes before the first write, so a refused request leaves no row and no
// notification. The block is tested last, and its reply is word for word the one for a request
// that was stored.
ApiReply SendFriendRequest(const ApiRequest& request) {
  const std::optional<int64_t> sender = request.BearerOwning("user_id");
  if (!sender) return ApiReply::Error(kNoToken);
  Transaction& database = request.transaction();
  const std::optional<int64_t> receiver = AccountNamed(database, request.Field("target_nickname"));
  if (!receiver) return ApiReply::Error("No player has that nickname.");
  if (*receiver == *sender) return ApiReply::Error("You cannot befriend yourself.");
  // Looking one way is enough, because accepting writes a row for each direction and removing
  // deletes both.
  if (Exists(database, "SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", *sender, *receiver))
    return ApiReply::Error("You are friends already.");
  // The numbered parameters reuse the two bound values to look both ways: when 5 asks 9, a request
  // still waiting from 9 to 5 stops it too, so a pair has at most one open request.
  if (Exists(database,
             "SELECT 1 FROM friend_requests WHERE (sender_id = ?1 AND receiver_id = ?2)"
             " OR (sender_id = ?2 AND receiver_id = ?1)",
             *sender, *receiver))
    return ApiReply::Error("A friend request is waiting already.");
  // The sender is not told that the other player blocked them.
  if (Exists(database, "SELECT 1 FROM blocks WHERE user_id = ? AND blocked_id = ?", *receiver, *sender))
    return ApiReply::Success("Friend request sent.");
  Execute(database, "INSERT INTO friend_requests (sender_id, receiver_id) VALUES (?, ?)", *sender, *receiver);
  // The notification goes to the receiver but carries the sender's id, which is the account the
  // receiver has to act on.
  Notify(database, *receiver, "friend_request", NicknameOf(database, *sender) + " sent you a friend request",
         FriendData(*sender), request.now());
  return ApiReply::Success("Friend request sent.");
}

// Those that it gives are seen from then on.
ApiReply GetFriendRequests(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return ApiReply::Error(kNoToken);
  Transaction& database = request.transaction();
  nlohmann::json requests = nlohmann::json::array();
  // The join leaves out a request whose sender has no row in users.
  Statement rows =
      Query(database,
            "SELECT r.id, r.sender_id, u.nickname, u.profile_icon, r.is_seen FROM friend_requests r"
            " JOIN users u ON u.id = r.sender_id WHERE r.receiver_id = ? ORDER BY r.id",
            *user);
  while (rows.Step()) {
    requests.push_back({{"id", rows.Int(0)},
                        {"sender_id", rows.Int(1)},
                        {"sender_username", rows.Text(2)},
                        {"sender_icon", rows.Int(3)},
                        {"is_seen", rows.Int(4)}});
  }
  // This runs after the rows are read, so the reply carries the old flag: a new request shows
  // is_seen 0 in the first fetch and 1 in later ones.
  Execute(database, "UPDATE friend_requests SET is_seen = 1 WHERE receiver_id = ?", *user);
  return ApiReply::Json({{"status", "success"}, {"message", "Friend requests."}, {"requests", requests}});
}

// Accepting and declining share the lookup and the delete and part only afterwards. Since the
// request is deleted either way, answering it a second time finds nothing.
ApiReply AnswerFriendRequest(const ApiRequest& request, bool accept) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return ApiReply::Error(kNoToken);
  Transaction& database = request.transaction();
  // Matching the receiver as well as the id means that only the player who was asked can answer,
  // not the sender or a third player who knows the id. A missing request_id is looked up as 0.
  Statement find = Query(database, "SELECT sender_id FROM friend_requests WHERE id = ? AND receiver_id = ?",
                         request.IntField("request_id").value_or(0), *user);
  if (!find.Step()) return ApiReply::Error("There is no such friend request.");
  const int64_t sender = find.Int(0);
  Execute(database, "DELETE FROM friend_requests WHERE id = ?", request.IntField("request_id").value_or(0));
  if (!accept) return ApiReply::Success("Friend request declined.");
  // Friendship is stored as two rows, one for each side, so FriendList can read it by user_id
  // alone. OR IGNORE lets the insert pass over a row that is there already instead of failing on
  // it.
  Execute(database, "INSERT OR IGNORE INTO friends (user_id, friend_id) VALUES (?1, ?2), (?2, ?1)", *user,
          sender);
  // The sender hears of an acceptance only; a declined request is dropped without a notification.
  Notify(database, sender, "friend_accepted", NicknameOf(database, *user) + " accepted your friend request",
         FriendData(*user), request.now());
  return ApiReply::Success("Friend request accepted.");
}

ApiReply RemoveFriend(const ApiRequest& request) {
  const std::optional<int64_t> user = request.Bearer();
  if (!user) return ApiReply::Error(kNoToken);
  Transaction& database = request.transaction();
  // Both directions go in one statement, or the player would stay in the other one's list.
  Execute(database,
          "DELETE FROM friends WHERE (user_id = ?1 AND friend_id = ?2) OR (user_id = ?2 AND friend_id = ?1)",
          *user, request.IntField("target_id").value_or(0));
  // Changes() speaks of the DELETE just above, so no other statement may come between the two.
  if (database.Changes() == 0) return ApiReply::Error("That player is not your friend.");
  return ApiReply::Success("Friend removed.");
}

// Each notification is delivered once: a fetch takes what no fetch took before, oldest first.
ApiReply GetNotifications(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return ApiReply::Error(kNoToken);
  Transaction& database = request.transaction();
  // Only "0" asks for undelivered notifications alone; with any other value those delivered before
  // come again.
  const bool all = request.Field("history") != "0";
  nlohmann::json notifications = nlohmann::json::array();
  // The second parameter switches the filter: 1 makes the bracket true for every row, 0 leaves it
  // to delivered = 0. The order by id matters to the update below as well.
  Statement rows = Query(database,
                         "SELECT id, type, message, data, is_read, created_at FROM notifications"
                         " WHERE user_id = ? AND (? OR delivered = 0) ORDER BY id LIMIT ?",
                         *user, all ? 1 : 0, kMostPerFetch);
  int64_t last = 0;
  while (rows.Step()) {
    last = rows.Int(0);
    notifications.push_back({{"id", last},
                             {"type", rows.Text(1)},
                             {"message", rows.Text(2)},
                             {"data", rows.Text(3)},
                             {"is_read", rows.Int(4)},
                             {"created_at", rows.Text(5)}});
  }
  // As rows come in order of id, last is the highest id given. With 130 undelivered ones numbered
  // 1 to 130, a fetch with history "0" takes and marks 1 to 100, and the next takes 101 to 130.
  // When there were no rows, last is still 0 and no positive id is marked.
  Execute(database, "UPDATE notifications SET delivered = 1 WHERE user_id = ? AND id <= ?", *user, last);
  return ApiReply::Json({{"status", "success"}, {"notifications", notifications}});
}

// Any valid token will do, as the viewer need not be a friend of the player viewed. The reply
// holds that player's last login, current room and friends.
ApiReply ViewProfile(const ApiRequest& request) {
  if (!request.Bearer()) return ApiReply::Error(kNoToken);
  Transaction& database = request.transaction();
  const int64_t viewed = request.IntField("user_id").value_or(0);
  Statement row = Query(
      database, "SELECT nickname, profile_icon, last_login, current_room FROM users WHERE id = ?", viewed);
  if (!row.Step()) return ApiReply::Error("No such player.");
  nlohmann::json data = {{"user_id", viewed},
                         {"nickname", row.Text(0)},
                         {"profile_icon", row.Int(1)},
                         {"last_login", row.Text(2)},
                         {"current_room", row.Text(3)}};
  data["friends"] = FriendList(database, viewed);
  return ApiReply::Json({{"status", "success"}, {"message", "Profile."}, {"data", data}});
}

// The account comes from the token, so a player can set only their own room. An empty room passes
// the check, and ListReports then leaves the room out of its line.
ApiReply UpdateStatus(const ApiRequest& request) {
  const std::optional<int64_t> user = request.Bearer();
  if (!user) return ApiReply::Error(kNoToken);
  const std::string room = request.Field("current_room");
  if (room.size() > kLongestRoom) return ApiReply::Error("Room names have at most 64 characters.");
  Execute(request.transaction(), "UPDATE users SET current_room = ? WHERE id = ?", room, *user);
  return ApiReply::Success("Status updated.");
}

ApiReply SubmitReport(const ApiRequest& request) {
  const std::optional<int64_t> reporter = request.Bearer();
  if (!reporter) return ApiReply::Error(kNoToken);
  Transaction& database = request.transaction();
  const int64_t reported = request.IntField("reported_id").value_or(0);
  const std::optional<int64_t> reason = request.IntField("reason");
  if (!reason || *reason < 0 || *reason >= kReasons) return ApiReply::Error("There is no such reason.");
  // An empty nickname means that no account has this id, which also catches a missing reported_id,
  // read as 0.
  if (reported == *reporter || NicknameOf(database, reported).empty())
    return ApiReply::Error("There is no such player to report.");
  // The report keeps a copy of the room the reporter is in now, so moving on later does not change
  // it.
  Statement room = Query(database, "SELECT current_room FROM users WHERE id = ?", *reporter);
  room.Step();
  Execute(database,
          "INSERT INTO reports (reporter_id, reported_id, reason, room, created_at) VALUES (?, ?, ?, ?, ?)",
          *reporter, reported, *reason, room.Text(0), IsoDate(request.now()));
  return ApiReply::Success("Report submitted");
}

// Initialising this constant registers the actions at program start; nothing reads its value. The
// names are the form fields by which the web service finds an action, so renaming one breaks the
// clients that send it.
[[maybe_unused]] const bool kAdded = AddApiActions({
    {"send_friend_request", SendFriendRequest},
    {"get_friend_requests", GetFriendRequests},
    {"accept_friend_request", [](const ApiRequest& request) { return AnswerFriendRequest(request, true); }},
    {"decline_friend_request", [](const ApiRequest& request) { return AnswerFriendRequest(request, false); }},
    {"remove_friend", RemoveFriend},
    {"get_notifications", GetNotifications},
    {"view_profile", ViewProfile},
    {"update_status", UpdateStatus},
    {"submit_report", SubmitReport},
});

}  // namespace

// Sets neither delivered nor is_read, so both take the table's defaults. It writes in the caller's
// transaction, which keeps a notification together with the change it tells of.
void Notify(Transaction& database, int64_t user, std::string_view type, std::string_view message,
            std::string_view data, int64_t now) {
  Execute(database,
          "INSERT INTO notifications (user_id, type, message, data, created_at) VALUES (?, ?, ?, ?, ?)", user,
          type, message, data, IsoDate(now));
}

// No balance is written here: the grant is the notification itself, with the amount in its data.
OperatorAnswer GrantReward(Transaction& database, std::string_view nickname, int64_t amount, int64_t now) {
  const std::optional<int64_t> user = AccountNamed(database, nickname);
  if (!user) return {false, "No player has that nickname."};
  // The bounds are written out in the reply, so a change to kLargestGrant must change the text
  // too.
  if (amount <= 0 || amount > kLargestGrant) return {false, "Grant 1 to 1000000."};
  Notify(database, *user, "reward", "You got " + std::to_string(amount) + " cash from the Zav team!",
         nlohmann::json{{"amount", amount}, {"type", "currency"}, {"currency", "cash"}}.dump(), now);
  return {true, "Granted " + std::to_string(amount) + " to " + NicknameOf(database, *user) + "."};
}

// The nickname is checked before the text, so with both wrong the operator is told of the
// nickname.
OperatorAnswer SendMessage(Transaction& database, std::string_view nickname, std::string_view text,
                           int64_t now) {
  const std::optional<int64_t> user = AccountNamed(database, nickname);
  if (!user) return {false, "No player has that nickname."};
  if (text.empty() || text.size() > kLongestMessage) return {false, "Messages have 1 to 500 characters."};
  Notify(database, *user, "message", text, "", now);
  return {true, "Sent to " + NicknameOf(database, *user) + "."};
}

std::vector<std::string> ListReports(Transaction& database) {
  // Indexed by the stored reason; the order must stay, or old reports would change their meaning.
  static constexpr const char* kReasonNames[] = {"Other", "Chat Abuse", "Gameplay Sabotage"};
  std::vector<std::string> lines;
  // users is joined twice, as a for the reporter and b for the reported. A report is left out when
  // either account has no row.
  Statement rows =
      Query(database,
            "SELECT r.created_at, a.nickname, b.nickname, r.reason, r.room FROM reports r"
            " JOIN users a ON a.id = r.reporter_id JOIN users b ON b.id = r.reported_id ORDER BY r.id");
  while (rows.Step()) {
    const int64_t reason = rows.Int(3);
    // Reason 1 in room "lobby" ends the line with ": Chat Abuse in lobby". A reason outside the
    // table shows as "?" instead of reading past its end.
    lines.push_back(rows.Text(0) + "  " + rows.Text(1) + " reported " + rows.Text(2) + ": " +
                    (reason >= 0 && reason < kReasons ? kReasonNames[reason] : "?") +
                    (rows.Text(4).empty() ? "" : " in " + rows.Text(4)));
  }
  return lines;
}

}  // namespace zav
