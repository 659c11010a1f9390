// The selection, its preview, and the start of the ride.
#include "race/selection/menu_race_pick.h"

#include "account/kestrin_api_user.h"
#include "account/leaderboard/kestrin_api_leaderboard.h"
#include "account/service/security_utils.h"
#include "editor/menu_track_editor_to_ui.h"
#include "garage/catalogue/motocross_garage.h"
#include "mods/mod_manager.h"
#include "platform/render/picture.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "race/display/continue_panel_race.h"
#include "race/gate_race/moto_race_beh.h"
#include "race/progress.h"
#include "race/time_text.h"
#include "shell/loading/load_un_load.h"
#include "shell/sound/menu_sound_effects.h"

namespace zav {
namespace {

// ShowBrand compares these names exactly, including upper and lower case. A maker that is not
// listed gets no picture.
constexpr std::pair<std::string_view, std::string_view> kBrandPictures[] = {
    {"HINDA", "UI/Brands/Hinda@5x"},
    {"Kawazavi", "UI/Brands/Kawazavi@5x"},
    {"KMA", "UI/Brands/KMA@5x"},
    {"SUCAKI", "UI/Brands/SUCAKI@5x"},
    {"TFRacing", "UI/Brands/TF Racing@5x"},
    {"YAMIMOTORS", "UI/Brands/yamimotors_1@5x"}};

}  // namespace

ZAV_COMPONENT(Menu_RacePick) {
  ZAV_FIELDS(Laps, ComingFromRace, Reward, Placement, Map_to_Play, Map_to_Play_is_Mod, Game_Type,
             Special_Bike_To_play, Special_Bike_int, Current_Map_Selected, RaceResults, RaceResults_Laps,
             RaceResult_Reward, laps_label, Button_Play, Previews, UI_Preview_Map_Play, UI_Preview_image,
             UI_Preview_Text, TimeAttackUI_Text, Me_Parent, Me_Time_Leaderboard_Text,
             Me_Vehicle_Leaderboard_Text, Me_Username_Leaderboard_Text, Me_VehicleBrand_Leaderboard_Image,
             Leaderboard_Window, Leaderboard_UI_Map_Title, leaderboard_row, Leaderboard_UI_Parent,
             UserType_Sprites, SubmitedWindow, SubmitedWindow_Title, SubmitedWindow_Description,
             Kestrin_Leaderboard);
  ZAV_ACTIONS(Button_Play_Map, SetLaps, SetRace, SetGameType, ContinueToMenu, DisplayLeaderboardUI,
              SubmitYourTime);
}

void Menu_RacePick::OnFirstFrame() {
  // With no map chosen there is nothing to start. SetMapNameMod enables the button once a map is
  // selected.
  Button_Play->interactable = !Map_to_Play.empty();
  if (Map_to_Play.empty()) SetRace(false);  // A race that was given up must not carry over to the next ride.
  if (!ComingFromRace) return;
  RaceResults->SetActive(true);
  RaceResult_Reward->text = "+" + Print(Reward) + " $";
  // A Placement of 0 means there is no place to announce, and the text is left as it is.
  if (Placement > 0) RaceResults_Laps->text = PlacementText(Placement);
}

// Place 2 gives "FINISHED 2ND PLACE", and place 4 gives "FINISHED 4TH PLACE".
std::string Menu_RacePick::PlacementText(int place) {
  return fmt::format("FINISHED {}{} PLACE", place,
                     place == 1   ? "ST"
                     : place == 2 ? "ND"
                     : place == 3 ? "RD"
                                  : "TH");
}

void Menu_RacePick::ContinueToMenu() {
  ComingFromRace = false;
  RaceResults->SetActive(false);
}

void Menu_RacePick::Button_Play_Map() {
  MenuSoundEffects::Play(world(), MenuSoundEffects::kConfirm);
  // Before anything is changed: the load without the host would destroy it and then not happen.
  if (ComingFromRace) return ContinueToMenu();
  // Comes before either way of loading, so that the bike is already chosen when the map starts,
  // for a mod as well.
  if (Special_Bike_To_play) TakeSpecialBike(Special_Bike_int);
  if (Map_to_Play_is_Mod) return PlayMod();
  LoadUnLoad& loader = *Get<LoadUnLoad>();
  Special_Bike_To_play ? loader.Load_Without_Engine(Map_to_Play) : loader.Load(Map_to_Play, false);
}

void Menu_RacePick::TakeSpecialBike(int id) {
  Get<MotocrossGarage>()->PickBike(id);
  // Stored and saved at once, so that the choice does not depend on this menu staying alive
  // through the load.
  Use<Preferences>().SetInt("SelectedBike", id);
  Use<Preferences>().Save();
}

void Menu_RacePick::PlayMod() {
  // Both kinds of editor track go to the track editor, and the flag tells it which of the two it
  // is. Other mods are loaded as map bundles.
  if (Game_Type == "TRACKEDITOR" || Game_Type == "TRACKEDITOR_MOD") {
    Get<Menu_TrackEditorToUI>()->PlayTrack(Map_to_Play, Game_Type == "TRACKEDITOR_MOD", "local");
  } else {
    Get<ModManager>()->LoadMapBundleScene(Map_to_Play);
  }
}

void Menu_RacePick::SetLaps(int lps) {
  Laps = lps;
  laps_label->text = LapsText(lps);
}

// Sets static values that the ride reads after this menu is gone. Game_Type is read at the moment
// of the call, so it must be set before SetRace(false) for the results to carry the right label.
void Menu_RacePick::SetRace(bool yes) {
  ContinuePanel_Race::Results_label_string = yes ? "RACE" : Game_Type;
  MotoRaceBeh::Race = yes;
  laps_label->object().SetActive(yes);
}

void Menu_RacePick::SetPreviewMapUIParent(Ref<Object> parent) {
  if (parent) UI_Preview_Map_Play->SetParent(parent, Keep::kLocalPose);
}

void Menu_RacePick::LoadPreviewLocalMaps(int no, const std::string& name) {
  // The number must be a valid index into Previews, as it is not checked here.
  UI_Preview_image->picture = resources().Find<Picture>("UI/Levels/" + Previews[no]);
  SetMapNameMod(name);
  // Only after the new picture is in place is the old one no longer held by the preview, and free
  // to be released.
  resources().ReleaseUnused();
}

// Besides showing the name, this is what makes the map playable, since it enables the play button.
// LoadPreview and LoadPreviewTrackEditor only change the picture.
void Menu_RacePick::SetMapNameMod(const std::string& name) {
  UI_Preview_Map_Play->SetActive(true);
  UI_Preview_Text->text = name;
  Button_Play->interactable = true;
}

void Menu_RacePick::LoadPreview(int no) {
  UI_Preview_image->picture = Get<ModManager>()->Previews[no];
  HidePersonalBest();
}
void Menu_RacePick::LoadPreviewTrackEditor(int no) {
  UI_Preview_image->picture = Get<Menu_TrackEditorToUI>()->Previews[no];
  HidePersonalBest();
}

// A mod's or an editor map's preview has no best lap of the player's to show, nor that of the map before.
void Menu_RacePick::HidePersonalBest() {
  Me_Parent->SetActive(false);
  TimeAttackUI_Text->text.clear();
}

// Fills both the preview line and the player's own leaderboard row. Without a best lap the time
// reads "Not Set" and the row is hidden.
void Menu_RacePick::SetMapTimeAttack(const std::string& name) {
  const std::optional<PersonalBest> best = LoadPersonalBest(world(), name);
  // The best lap is kept in a scaled unit and has to be converted before it is shown as a time.
  const std::string time =
      best ? LapTimeText(KestrinAPI::SecurityUtils::DecryptedTime(best->time)) : "Not Set";
  // Empty names replace the default "Unknown", so that no vehicle is named where there is no lap.
  // The empty maker matches no brand, and ShowBrand hides the picture.
  const VehicleName vehicle = best ? SplitVehicleText(best->vehicle) : VehicleName{"", ""};
  const std::string& nickname = KestrinAPI_User::user.nickname;
  TimeAttackUI_Text->text = "Your Best Lap: <b>" + time + "</b>";
  Me_Parent->SetActive(best.has_value());
  Me_Time_Leaderboard_Text->text = time;
  Me_Vehicle_Leaderboard_Text->text = vehicle.model;
  Me_Username_Leaderboard_Text->text = nickname.empty() ? "Unknown" : nickname;
  ShowBrand(*Me_VehicleBrand_Leaderboard_Image, vehicle.manufacturer);
  Current_Map_Selected = name;
}

void Menu_RacePick::ShowBrand(Sprite& sprite, const std::string& manufacturer) {
  // Cleared first, or the brand of the map shown before would remain when the maker is not in the
  // table.
  sprite.picture = nullptr;
  for (const auto& [maker, path] : kBrandPictures) {
    if (maker == manufacturer) sprite.picture = resources().Find<Picture>(path);
  }
  // Disabled when there is no picture, whether the maker is unknown or its picture was not found,
  // so that no blank sprite is drawn.
  sprite.SetEnabled(static_cast<bool>(sprite.picture));
}

}  // namespace zav
