/*
 * Runs a mission offer as a two-step panel, driven by two flags of which this code sets at most
 * one at a time. ShowMission puts up the welcome and keeps the mission text for later. The first
 * accept swaps to that text and parks the bike; the second closes the panel and hands over to the
 * selected character.
 */
#include "race/missions/missions_beh.h"

#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "race/missions/npc_beh.h"
#include "race/player_bike.h"
#include "shell/language/ui_language_ref.h"

namespace zav {

ZAV_COMPONENT(MissionsBeh) {
  ZAV_FIELDS(Selected_NPC, MissionUI, Mission_Label, MissionSelection_Active, MissionDialog_Active, StartNPC,
             EndNPC);
  ZAV_ACTIONS(Mission_Touch_Accept, CloseMission);
}

void MissionsBeh::OnStep() { FindPlayerBike(world(), RiderBeh); }

void MissionsBeh::ShowMission(const std::string& missionLabel, const std::string& missionWel,
                              bool trg_mission) {
  trigger_mission = trg_mission;
  MissionSelection_Active = true;
  MissionDialog_Active = false;
  MissionUI->SetActive(true);
  MissionDialog = missionLabel;
  ShowTranslated(*Mission_Label, missionWel);
}

void MissionsBeh::Mission_Touch_Accept() {
  LogFlags("Mission_Touch_Accept");
  if (MissionSelection_Active) {
    MissionSelection_Active = false;
    MissionDialog_Active = true;
    ShowTranslated(*Mission_Label, MissionDialog);
    // PlaceBike also remounts a fallen rider and halts the bike. Riding then stays off until
    // CloseMission, so the panel must be left through it or the bike stays locked.
    if (RiderBeh) PlaceBike(*RiderBeh, *Bike_Pos_Rot);
    SetRiding(RiderBeh, false);
  } else if (MissionDialog_Active) {
    StartMission();
  }
}

void MissionsBeh::StartMission() {
  LogFlags("StartMission");
  CloseMission();
  // With trigger_mission unset, the second accept just closes the panel.
  if (trigger_mission) Selected_NPC->TriggerMission();
}

void MissionsBeh::CloseMission() {
  MissionSelection_Active = MissionDialog_Active = false;
  MissionUI->SetActive(false);
  SetRiding(RiderBeh, true);
}

void MissionsBeh::LogFlags(const char* caller) const {
  const auto word = [](bool flag) { return flag ? "True" : "False"; };
  LogInfo("{}: MissionSelection_Active = {} MissionDialog_Active = {}", caller, word(MissionSelection_Active),
          word(MissionDialog_Active));
}

}  // namespace zav
