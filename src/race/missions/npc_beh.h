#pragma once

#include "platform/scene/component.h"

namespace zav {

class CheckPointTime;
class MissionsBeh;
class Sound;
class Text;

// A character who greets the player and offers a mission.
class NPC_Beh : public Component {
 public:
  bool MissionNPC = true;
  std::string MissionType;            // "TimeAttack" or "TimeAttack_End".
  Ref<CheckPointTime> CheckPointBeh;  // The time-attack engine, despite the name.
  Ref<Object> Head_Bubble;
  Ref<Text> Bubble_Text;
  Ref<Object> Main_Bone;   // The head.
  Ref<Object> Rider;       // What it looks at.
  bool start_rot = false;  // The body turns in every other second.
  Asset<Sound> FarWelcome_Aud;
  Ref<MissionsBeh> Mission_Beh;
  std::string Welcoming_Text;    // In the bubble.
  std::string Mission_Wel_Text;  // The panel's first text,
  std::string Mission_Text;      // and its second.
  Ref<Object> Bike_Pos_Rot;
  Ref<Object> NextNPC;
  bool Rotate_Me = false;  // The player is near.

  void TriggerMission();
  void ShowBubbleText(const std::string& text);

  void OnActivate() override;
  void OnStep() override;
  void OnLateFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine Fidget();
  bool RiddenAway(const Object& frame) const;

  Ref<Object> leaving_;  // The player's bike, out of the trigger but perhaps only just.
};

}  // namespace zav
