#pragma once

#include "platform/scene/component.h"

namespace zav {

class GameSetup;
class MotoRaceBeh;
class ReplaySystem;
class Text;

// The pause and finish menu, on the race canvas. It starts, pauses and ends the ride, and while the ride
// runs it owns the time scale and the listener's volume.
class InGame_MainMenu : public Component {
 public:
  enum Command {
    kPause = -1,
    kResume,
    kFirstPage,
    kSecondPage,
    kQuit,
    kRestart,
    kStopRiding,
    kExit,
    kRunTime
  };

  static inline bool GamePaused = false;
  static inline std::string MusicTrackName;

  Ref<GameSetup> NetworkMan;  // The ride host.
  Ref<MotoRaceBeh> RaceEngine;
  Ref<Object> Bike;
  Ref<Object> OtherUI;     // The controls and displays of the ride.
  Ref<Object> UIElements;  // The menu's backdrop.
  Ref<Object> MainMenuPanel;
  List<Ref<Object>> Menus;
  List<Ref<Object>> FinishPanel;
  List<Ref<Object>> FocusOn;  // Of the main menu, the two pages and the finish panel.
  Ref<Object> Editor_Button;
  Ref<Object> MultiPlayer_Button;
  Ref<Text> MusicPlayingNow_Settings;
  Ref<Text> IP_label;
  Ref<Text> finish_title, finish_reward;
  Ref<ReplaySystem> ReplaySystem_Script;
  Ref<Object> MainCamera;
  std::string MenuScene;  // Follows the free-ride course.
  std::string ThisScene_Restart;
  bool finish = false;  // Both are the free-ride course's.
  bool Lose = false;
  bool NetworkStatus = false;  // The connection id is shown.
  float AudioVolume = 0;       // What the listener's volume heads for.
  Ref<Object> RespawnMeHere;

  // The one on the race canvas; unset until the race scene is there.
  static Ref<InGame_MainMenu> Find(World& world);

  void Buttons(int id);
  void Inital();
  void PauseGame();
  void UnpauseGame();
  void ReturnToEditor_Button();
  void ResetPlayer();
  void SetRespawnMe(Ref<Object> point) { RespawnMeHere = point; }
  void loadback();
  void Restart();
  // `money` is obscured, as the tuning wallet holds it.
  void giveXP(float money, int xp);
  void StartMultiplayerHost();
  void findservers() { NetworkStatus = false; }
  void MusicPlayer_PlayNextSong();

  void OnCreate() override { GamePaused = false; }
  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Pause();
  void Resume();
  void ShowMenu(int focus);
  void HoldAtFinish();
  void RampUp();
  void RunTime();
  void LeaveFor(const std::string& scene);
  bool Racing() const;
  bool FindMainCamera();
  Routine SmoothPause(float duration);
  Routine DelayExit();
  Routine DelayEditor();

  Task slow_down_;
  bool paid_ = false;     // The course's reward.
  bool leaving_ = false;  // No command may stop time any more.
};

}  // namespace zav
