#pragma once

#include "account/service/replies.h"
#include "platform/scene/component.h"

namespace zav {

class Button;
class KestrinAPI_Leaderboard;
class Picture;
class Sprite;
class Template;
class Text;

// The garage's map picker, on its camera: shows the chosen map and starts the ride.
class Menu_RacePick : public Component {
 public:
  static inline int Laps = 1;  // Of the next start-gate race.
  // The result of the race that has just ended.
  static inline bool ComingFromRace = false;
  static inline float Reward = 0;
  static inline int Placement = 0;

  std::string Map_to_Play;  // A scene, an editor map or a mod's text.
  bool Map_to_Play_is_Mod = false;
  std::string Game_Type = "FREE ROAM";
  bool Special_Bike_To_play = false;
  int Special_Bike_int = 0;
  std::string Current_Map_Selected;  // Names its personal best and its leaderboard.

  Ref<Object> RaceResults;  // The banner.
  Ref<Text> RaceResults_Laps;
  Ref<Text> RaceResult_Reward;
  Ref<Text> laps_label;  // Of the selection.
  Ref<Button> Button_Play;
  List<std::string> Previews;
  Ref<Object> UI_Preview_Map_Play;
  Ref<Sprite> UI_Preview_image;
  Ref<Text> UI_Preview_Text;
  Ref<Text> TimeAttackUI_Text;
  Ref<Object> Me_Parent;  // The player's own row.
  Ref<Text> Me_Time_Leaderboard_Text, Me_Vehicle_Leaderboard_Text, Me_Username_Leaderboard_Text;
  Ref<Sprite> Me_VehicleBrand_Leaderboard_Image;

  Ref<Object> Leaderboard_Window;
  Ref<Text> Leaderboard_UI_Map_Title;
  Asset<Template> leaderboard_row;
  Ref<Object> Leaderboard_UI_Parent;
  List<Asset<Picture>> UserType_Sprites;  // A phone, a developer, anything else.
  Ref<Object> SubmitedWindow;
  Ref<Text> SubmitedWindow_Title, SubmitedWindow_Description;
  Ref<KestrinAPI_Leaderboard> Kestrin_Leaderboard;

  // "FINISHED 2ND PLACE"
  static std::string PlacementText(int place);
  // A leaderboard's score as a time.
  static std::string ScoreText(std::string_view score);

  void Button_Play_Map();
  void SetLaps(int lps);
  void SetRace(bool yes);
  void SetGameType(const std::string& game_type) { Game_Type = game_type; }
  void ContinueToMenu();
  void SetPreviewMapUIParent(Ref<Object> parent);
  void LoadPreviewLocalMaps(int no, const std::string& name);
  void SetMapNameMod(const std::string& name);
  void LoadPreview(int no);
  void LoadPreviewTrackEditor(int no);
  void SetMapTimeAttack(const std::string& name);
  void HidePersonalBest();
  // Puts a catalogue bike in the garage, and makes it the one to ride.
  void TakeSpecialBike(int id);

  void DisplayLeaderboardUI();
  void ShowLeaderboard(const KestrinAPI::Reply& reply);
  void SubmitYourTime();

  void OnFirstFrame() override;

 private:
  void PlayMod();
  void ShowBrand(Sprite& sprite, const std::string& manufacturer);
  Routine AddRows(KestrinAPI::Leaderboard::LeaderboardData board);
  void AddRow(int rank, const KestrinAPI::Leaderboard::LeaderboardEntry& entry);

  Task rows_;
};

}  // namespace zav
