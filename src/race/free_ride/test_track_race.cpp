/*
 * Prepares the world from the challenge number kept in the preferences. ChooseChallenge() stores a
 * number and restarts, so that OnCreate() reads it afresh and sets the lap limit, spawn, gates and
 * finish line. OnStep() then waits for the bike, places it and switches the component off.
 */
#include "race/free_ride/test_track_race.h"

#include "garage/tuning/tuning_menu_handler.h"
#include "platform/scene/describe.h"
#include "platform/storage/preferences.h"
#include "race/free_ride/time_check_point.h"
#include "race/menu/in_game_main_menu.h"
#include "race/player_bike.h"

namespace zav {
namespace {

constexpr const char* kChallengeKey = "ChallengeType";

void MoveTo(Object& object, const Object& marker) { object.SetPose(marker.position(), marker.rotation()); }

}  // namespace

ZAV_COMPONENT(TestTrack_Race) {
  ZAV_FIELDS(Challenge, ChallengeTriggers, RaceTimerUI, Spawn, FinishLine, HouseSpawn, ChallengeSpawn,
             FinishLineSpawn, CheckPoints, challenge_laps);
  ZAV_ACTIONS(ChooseChallenge);
}

void TestTrack_Race::StoreChallenge(World& world, int challenge) {
  world.Use<Preferences>().SetInt(kChallengeKey, challenge);
  world.Use<Preferences>().Save();
}

void TestTrack_Race::ChooseChallenge(int challenge) {
  StoreChallenge(world(), challenge);
  InGame_MainMenu::Find(world())->Buttons(InGame_MainMenu::kRestart);
}

void TestTrack_Race::OnCreate() {
  Challenge = Use<Preferences>().GetInt(kChallengeKey);
  // An unknown number falls back to free riding. Only ChallengeSpawn is checked, so the other
  // lists must cover the same numbers; challenge_laps needs an entry for free riding too.
  if (!ChallengeSpawn.Has(Challenge)) Challenge = kFreeRide;
  const bool challenged = Challenge != kFreeRide;
  Time_CheckPoint::max_laps = challenge_laps[Challenge];
  ChallengeTriggers->SetActive(!challenged);
  RaceTimerUI->SetActive(challenged);
  MoveTo(*Spawn,
         !challenged && TuningMenuHandler::Place == "Home" ? *HouseSpawn : *ChallengeSpawn[Challenge]);
  if (challenged) {
    MoveTo(*FinishLine, *FinishLineSpawn[Challenge]);
    CheckPoints[Challenge]->SetActive(true);
  }
  // Without a challenge the line is inactive, and Time_CheckPoint::Find() then finds no course.
  FinishLine->SetActive(challenged);
}

// The bike arrives some frames after the scene.
void TestTrack_Race::OnStep() {
  if (!FindPlayerBike(world(), bike)) return;
  PlaceBike(*bike, *Spawn);
  // Once is enough: left enabled, it would put the bike back on the spawn in every step.
  SetEnabled(false);
}

}  // namespace zav
