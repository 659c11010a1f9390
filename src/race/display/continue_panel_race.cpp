/*
 * Fills the panel's labels and holds a start-gate race in its intro until the player continues.
 * Results_label_string is static, so one value serves every panel and decides whether the race
 * steps run.
 */
#include "race/display/continue_panel_race.h"

#include "bike/camera/camera_ride.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "race/gate_race/moto_race_beh.h"
#include "race/main_camera.h"
#include "race/menu/in_game_main_menu.h"
#include "race/selection/menu_race_pick.h"
#include "race/time_text.h"
#include "shell/language/ui_language_ref.h"

namespace zav {

ZAV_COMPONENT(ContinuePanel_Race) {
  ZAV_FIELDS(Results_label_string, ContinuePanel_Object, Continue_Panel_taphere, Continue_Panel_Results,
             Continue_Panel_Laps, CanvasRace);
  ZAV_ACTIONS(ContinueButton);
}

void ContinuePanel_Race::OnFirstFrame() {
  ShowTranslated(*Continue_Panel_taphere, "Tap anywhere to continue");
  ShowTranslated(*Continue_Panel_Results, Results_label_string);
  if (!IsRace()) return;
  SetRaceIntro(true);
  Continue_Panel_Laps->text = LapsText(Menu_RacePick::Laps);
}

void ContinuePanel_Race::OnFrame() {
  if (!IsRace()) return;
  // Tried again each frame until the engine is found, so it may appear later than this panel.
  if (!RaceEngine) RaceEngine = MotoRaceBeh::Find(world());
  // Copied each frame, so a later change of the lap count still reaches the engine.
  if (RaceEngine) RaceEngine->laps = Menu_RacePick::Laps;
}

void ContinuePanel_Race::ContinueButton() {
  CanvasRace->Get<InGame_MainMenu>()->Buttons(InGame_MainMenu::kResume);
  // OnFrame looks for the engine in a race alone, so a free ride resumes above and normally ends
  // here.
  if (!RaceEngine) return;
  SetRaceIntro(false);
  RaceEngine->StartCounting = true;
}

void ContinuePanel_Race::SetRaceIntro(bool on) {
  if (const Ref<CameraRide> camera = OnMainCamera<CameraRide>(world())) camera->RaceIntro = on;
}

}  // namespace zav
