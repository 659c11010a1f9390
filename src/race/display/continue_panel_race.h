#pragma once

#include "platform/scene/component.h"

namespace zav {

class MotoRaceBeh;
class Text;

// The panel before a ride: it starts the ride and, in a start-gate race, the countdown.
class ContinuePanel_Race : public Component {
 public:
  static inline std::string Results_label_string = "FREE ROAM";  // "RACE" for a start-gate race.

  Ref<Object> ContinuePanel_Object;
  Ref<Text> Continue_Panel_taphere;
  Ref<Text> Continue_Panel_Results;
  Ref<Text> Continue_Panel_Laps;
  Ref<MotoRaceBeh> RaceEngine;
  Ref<Object> CanvasRace;

  void ContinueButton();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static bool IsRace() { return Results_label_string == "RACE"; }
  void SetRaceIntro(bool on);
};

}  // namespace zav
