// The ways out of a ride, and the end of the free-ride course.
#include "garage/tuning/game_store_manager.h"
#include "garage/tuning/tuning_menu_handler.h"
#include "multiplayer/rooms/base_race_mp.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "race/free_ride/test_track_race.h"
#include "race/host/game_setup.h"
#include "race/menu/in_game_main_menu.h"

#include "editor/example_game_editor.h"
#include "race/player_bike.h"
#include "shell/interface/video_player_script.h"
#include "shell/language/ui_language_ref.h"
#include "shell/loading/load_un_load.h"

namespace zav {
namespace {

constexpr float kCourseCash = 100;
constexpr int kCourseExperience = 150;
constexpr int kUnlockExperience = 2000;  // Passing it earns a film.

}  // namespace

void InGame_MainMenu::HoldAtFinish() {
  SetRiding(Bike, false);
  OtherUI->SetActive(false);
  for (const Ref<Object>& page : Menus) page->SetActive(false);
  if (FinishPanel[0]->active_self()) return;
  MainMenuPanel->SetActive(true);
  ShowTranslated(*finish_title, finish ? "Course complete" : "Too many cones");
  finish_reward->text = finish ? fmt::format("+{} $   +{} XP", kCourseCash, kCourseExperience) : "No reward";
  FinishPanel[0]->SetActive(true);
  Use<Ui>().Select(FocusOn[3]);
}

void InGame_MainMenu::giveXP(float money, int xp) {
  if (!finish || std::exchange(paid_, true)) return;
  GameStoreManager::Earn(world(), GameStoreManager::DecodeMoneyValue(money), xp);
  const int before = GameStoreManager::Experience - xp;
  if (before > kUnlockExperience - kCourseExperience && before < kUnlockExperience) {
    VideoPlayerScript::VideoValue = 0;
    VideoPlayerScript::playvideo = true;
  }
}

void InGame_MainMenu::loadback() {
  TuningMenuHandler::Place = "Home";
  TestTrack_Race::StoreChallenge(world(), TestTrack_Race::kFreeRide);
  LeaveFor(MenuScene);
}

void InGame_MainMenu::Restart() { LeaveFor(ThisScene_Restart); }

void InGame_MainMenu::LeaveFor(const std::string& scene) {
  giveXP(GameStoreManager::ConvertMoneyValue(kCourseCash), kCourseExperience);
  SetRiding(Bike, false);  // Or it could roll over the finish line while the loader fades in.
  RunTime();               // The loader fades in game time.
  if (!std::exchange(leaving_, true)) LoadUnLoad::Main(world())->Load(scene, false);
}

Routine InGame_MainMenu::DelayExit() {
  co_await RealSeconds{1};
  clock().scale = 1;
  if (FindMainCamera()) {
    MainCamera->SetParent(nullptr);
    MainCamera->SetActive(true);
  }
  Get<BaseRaceMP>()->LeaveRoom();
  if (NetworkMan) NetworkMan->object().Destroy();
}

void InGame_MainMenu::ReturnToEditor_Button() {
  Buttons(kRunTime);
  Start(DelayEditor());
}

Routine InGame_MainMenu::DelayEditor() {
  co_await RealSeconds{1};
  UnpauseGame();
  // The editor opens the level that was just ridden, rather than an empty one that a save would write over
  // it.
  ExampleGame_Editor::m_isComingBackFromGame = true;
  world().scenes().Load("LE_ExampleEditor");
}

}  // namespace zav
