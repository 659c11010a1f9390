#pragma once

#include "platform/scene/component.h"

namespace zav {

class NPC_Beh;
class Text;

// A map's mission panel. The player accepts twice: first the character's welcome, then its mission.
class MissionsBeh : public Component {
 public:
  Ref<NPC_Beh> Selected_NPC;
  Ref<Object> RiderBeh;  // The player's bike.
  Ref<Object> MissionUI;
  Ref<Text> Mission_Label;
  bool MissionSelection_Active = false;  // The welcome is up.
  bool MissionDialog_Active = false;     // The mission text is up.
  Ref<Object> Bike_Pos_Rot;              // Where the bike waits while the mission is read.
  Ref<Object> StartNPC, EndNPC;
  bool trigger_mission = true;
  std::string MissionDialog;

  void ShowMission(const std::string& missionLabel, const std::string& missionWel, bool trg_mission);
  void Mission_Touch_Accept();
  void CloseMission();

  void OnFirstFrame() override { MissionUI->SetActive(false); }
  void OnStep() override;

 private:
  void StartMission();
  void LogFlags(const char* caller) const;
};

}  // namespace zav
