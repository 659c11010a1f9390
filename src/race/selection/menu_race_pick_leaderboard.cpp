// The leaderboard window and the submit window.
#include "account/kestrin_api_user.h"
#include "account/leaderboard/kestrin_api_leaderboard.h"
#include "account/service/security_utils.h"
#include "platform/assets/parse.h"
#include "platform/assets/text.h"
#include "platform/device/device.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "race/progress.h"
#include "race/selection/menu_race_pick.h"
#include "race/time_text.h"

namespace zav {
namespace {

// Keeps what lies between the last slash and the last dot, so "maps/Hill.v2.txt" gives "Hill.v2".
// With no slash, rfind's npos plus 1 wraps to 0 and the search starts at the beginning; with no
// dot, npos as the length keeps the whole name.
std::string FileStem(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

}  // namespace

void Menu_RacePick::DisplayLeaderboardUI() {
  Leaderboard_Window->SetActive(true);
  // The row routine has to stop before its rows are destroyed, or it would go on adding the former
  // map's rows under the new title while the reply is awaited.
  rows_.Stop();
  Leaderboard_UI_Parent->DestroyChildren();
  // A mod is known by its bare file name and a built-in map by its scene. SubmitYourTime looks up
  // the personal best under this same name.
  Current_Map_Selected = Map_to_Play_is_Mod ? FileStem(Map_to_Play) : Map_to_Play;
  Leaderboard_UI_Map_Title->text = Current_Map_Selected;
  Kestrin_Leaderboard->LoadLeaderboard(Current_Map_Selected)
      .Then(*this, [this](const KestrinAPI::Reply& reply) { ShowLeaderboard(reply); });
}

// Handles the three kinds of reply: an empty one is only logged, an error puts the service's
// message in the title, and anything else is read as a board.
void Menu_RacePick::ShowLeaderboard(const KestrinAPI::Reply& reply) {
  if (!reply || reply->empty()) return LogError("Failed to load leaderboard");
  const KestrinAPI::Message message = KestrinAPI::Message::FromJson(*reply);
  if (message.status == "error") return Leaderboard_UI_Map_Title->SetText(message.message);
  // The list is cleared again because the window may have been opened twice, and an earlier reply
  // may already have started filling it.
  rows_.Stop();
  Leaderboard_UI_Parent->DestroyChildren();
  rows_ = Start(AddRows(KestrinAPI::Leaderboard::LeaderboardData::FromJson(*reply)));
}

// Takes the board by value so that the coroutine owns it, since the caller's temporary is gone by
// the time the first wait ends. Twenty entries take about two seconds, and closing the window ends
// the loop at its next check.
Routine Menu_RacePick::AddRows(KestrinAPI::Leaderboard::LeaderboardData board) {
  for (size_t i = 0; i < board.leaderboard.size() && Leaderboard_Window->active(); ++i) {
    AddRow(static_cast<int>(i) + 1, board.leaderboard[i]);
    co_await Seconds{0.1f};
  }
}

// Finds the parts of the row by name, so the children of the leaderboard_row template must keep
// the names used here.
void Menu_RacePick::AddRow(int rank, const KestrinAPI::Leaderboard::LeaderboardEntry& entry) {
  const Object& row = world().Instantiate(*leaderboard_row, {.parent = Leaderboard_UI_Parent});
  const auto write = [&](const char* name, std::string text) {
    row.FindChild(name)->Get<Text>()->text = std::move(text);
  };
  const VehicleName vehicle = SplitVehicleText(entry.motorcycle);
  const auto& user = KestrinAPI_User::user;
  write("Rank", Print(rank));
  write("Rider", entry.username);
  write("Model", vehicle.model);
  write("Time", ScoreText(entry.score));
  row.FindChild("Own")->SetActive(user.isLoggedIn && entry.username == user.nickname);
  ShowBrand(*row.FindChild("Brand")->Get<Sprite>(), vehicle.manufacturer);
  // UserType_Sprites needs at least three pictures, in the order of these indices.
  row.FindChild("Platform")->Get<Sprite>()->picture = UserType_Sprites[entry.user_type == "PlayGames"   ? 0
                                                                       : entry.user_type == "Developer" ? 1
                                                                                                        : 2];
}

// Accepts a decimal comma, so "12,5" is read as 12.5. Infinities and NaN are turned away here
// because they cannot be rounded to milliseconds in LapTimeText. The number is in the scaled unit
// and is turned back into seconds before it is formatted.
std::string Menu_RacePick::ScoreText(std::string_view score) {
  const std::optional<double> scaled = ToNumber(ReplaceAll(score, ",", "."));
  if (!scaled || !std::isfinite(*scaled)) return "Parsing failed!";
  return LapTimeText(KestrinAPI::SecurityUtils::DecryptedTime(static_cast<float>(*scaled)));
}

// Players submit from the time attack's result; only a developer does it from here.
void Menu_RacePick::SubmitYourTime() {
  const std::string& map = Current_Map_Selected;
  const std::optional<PersonalBest> best = LoadPersonalBest(world(), map);
  const std::string finding =
      best ? "Best time for map found: " + map : "Best time for map " + map + " Not found!";
  LogInfo("{}", finding);
  SubmitedWindow_Title->text = "Kestrin Leaderboards";
  SubmitedWindow_Description->text = finding;
  SubmitedWindow->SetActive(true);
  if (!best || !Use<Device>().developer) return;

  // The stored best is already in the scaled unit, so it goes out unconverted. The callback holds
  // its own copy of the finding because the reply can come after this method has returned.
  Kestrin_Leaderboard->SubmitScore({"Developer", "Developer", best->time, map, "Bike", "Developer"})
      .Then(*this, [this, finding](const KestrinAPI::Reply& reply) {
        if (!reply || reply->empty()) return LogError("Score submission failed!");
        LogInfo("Score submission callback received: {}", *reply);
        SubmitedWindow_Description->text = finding + " Submited!";
      });
}

}  // namespace zav
