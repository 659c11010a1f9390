#pragma once

#include <array>

#include "platform/scene/component.h"

namespace zav {

class Sound;
class Text;

// The lap course of the free-ride world, on its finish line.
class Time_CheckPoint : public Component {
 public:
  static constexpr int kGates = 6;
  static constexpr int kNoGate = -2;  // As a level: all gates are hidden.
  static constexpr float kNotSet = 99;

  static inline int max_laps = 0;  // 0 for no limit.

  Ref<Object> bike;
  float Time_lap = 0;
  float LastTime_lap = kNotSet;  // The best lap, despite the name.
  bool StartCounting = false;
  Ref<Text> TimerUI, LastTimeUI, LapsUI, ConeHitsUI;
  int conehits = 0;
  int lap = 1;
  std::array<int, kGates> checkpointLevel{};  // 1 for each gate passed in this lap.
  bool Finish = false;
  bool Lose = false;
  Asset<Sound> ConeHit_Effect, CheckPoint_Effect;
  std::array<Ref<Object>, kGates> CheckPoints;

  // Unset while no course is set up.
  static Ref<Time_CheckPoint> Find(World& world);

  // Shows the gate after this one, and no other.
  void ChangeCheckPointVisibility(int level);
  void CheckPointAudioClipPlay();
  void PassGate(const Object& gate);
  void ConeHitting();

  void OnFirstFrame() override;
  void OnStep() override;
  void OnTriggerExit(Collider& other) override;

 private:
  void CompleteLap();
};

}  // namespace zav
