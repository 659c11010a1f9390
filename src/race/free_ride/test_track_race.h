#pragma once

#include "platform/scene/component.h"

namespace zav {

// Sets the free-ride world up for the chosen challenge, or for free riding.
class TestTrack_Race : public Component {
 public:
  static constexpr int kFreeRide = 0;
  static inline int Challenge = kFreeRide;

  Ref<Object> ChallengeTriggers;  // The zones that start a race.
  Ref<Object> RaceTimerUI;
  Ref<Object> bike;
  Ref<Object> Spawn;
  Ref<Object> FinishLine;
  Ref<Object> HouseSpawn;
  // By challenge number.
  List<Ref<Object>> ChallengeSpawn;
  List<Ref<Object>> FinishLineSpawn;
  List<Ref<Object>> CheckPoints;
  List<int> challenge_laps;

  static void StoreChallenge(World& world, int challenge);
  // Starts the world afresh with it.
  void ChooseChallenge(int challenge);

  void OnCreate() override;
  void OnStep() override;
};

}  // namespace zav
