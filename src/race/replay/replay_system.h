#pragma once

#include <deque>
#include <optional>

#include "platform/scene/component.h"
#include "race/replay/replay_data.h"

namespace zav {

class Camera;
class Slider;
class Text;
class VideoMakingCamera;
class photomode;

// Keeps the last minutes of the player's ride in memory, and plays them back on the same bike.
class ReplaySystem : public Component {
 public:
  static inline std::string Replay_status = "Unset";  // Or "Recording", or "Playback".

  Ref<Object> Replay_UI_Button;  // In the pause menu.
  Ref<Object> Elements;          // The whole player.
  Ref<Object> UI_Canvas;
  Ref<Object> Regular_Player, Export_Player;  // Its two control panels.
  Ref<Object> Watermark;
  Ref<Object> MainRaceUI;
  Ref<Object> RaceCheckpointUI;  // The map's own displays.
  Ref<Object> MainCamera;
  Ref<Slider> PlaybackSlider, Export_Start_Slider, Export_End_Slider, FovSlider;
  Ref<Object> PlayPause_Button, PlayPauseExport_Button,
      FollowPlayer_Button;  // Child 0 is "off", child 1 "on".
  Ref<Text> End_time_Label, Playback_time_Label, ExportPlayback_time_Label;
  Ref<Text> StartExport_time_Label, EndExport_time_Label;
  Ref<Camera> ReplayCamera;
  Ref<VideoMakingCamera> Display_Camera;
  Ref<photomode> PhotoMode_Script;

  float recordingDuration = 240;  // Seconds of timeline that are kept.
  bool isRecording = false;
  bool isReplaying = false;
  int currentFrame = 0;  // The sample at or before the playback time.
  double replayCurrentTime = 0;
  double replayDuration = 0;
  float Normalized_Time_Playback = 0;
  bool play = false;
  bool loop = true;
  bool was_paused = false;  // By the player, and not just for a drag.
  bool isUserDraggingSlider = false;
  bool Export_Mode = false;
  float Export_Start_Time_Value = 0;  // Shares of the replay.
  float Export_End_Time_Value = 1;
  bool wait_for_screen_recorder = false;
  bool Capture = false;

  // Time runs during a playback, but the ride is still paused: its clocks must not count it.
  static bool InPlayback() { return Replay_status == "Playback"; }

  void StartRecording();
  void StopRecording();
  int sample_count() const { return static_cast<int>(replayData.size()); }

  void InitUIPlayer();
  void ExitReplay();
  void Play_Replay(bool value);
  void Play_Replay_Toggle() { Play_Replay(!play); }
  // These five pause.
  void Go_To_Normalized_Value(float value);
  void Go_To_Start_Playback() { Go_To_Normalized_Value(0); }
  void Go_To_End_Playback() { Go_To_Normalized_Value(1); }
  void Go_To_Start_Export_Playback() { Go_To_Normalized_Value(Export_Start_Time_Value); }
  void Go_To_End_Export_Playback() { Go_To_Normalized_Value(Export_End_Time_Value); }
  void OnSliderDragStart();
  void OnSliderValueChanged();
  void OnSliderDragEnd();
  void Start_Slider_Change();
  void End_Slider_Change();
  void ExportMode(bool on);
  void CaptureVideo();
  void SetFollowPlayerCamera();
  void SetCameraFov(float fov);
  void HideUI(bool hide);
  void PhotoMode_Toggle();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  double TimelineTime() const { return clock().unscaled_time - recordingTimeOffset; }
  void Record();
  void StartReplaying();
  void MakeBikeACopy(bool copy);
  void BenchRivals();
  void RecallRivals();
  void Advance();
  void ApplyPose();
  double slider_to_time(float value) const;
  void SetCurrentReplayTime(double time);
  void FindFrame();
  void FinishCapture();
  void UpdateUIElements();
  void UpdateOtherUI();

  Ref<Ride> Ride_Script;
  std::deque<ReplayData> replayData;  // Oldest first.
  double recordingTimeOffset = 0;     // The length of all pauses so far.
  std::optional<double> pause_began_;
  Vec3 Default_position;  // Where the bike was when the player opened.
  Quat Default_rotation;

  struct BenchedRival {
    Ref<Ride> ride;
    Vec3 velocity;
  };
  List<BenchedRival> benched_;
};

}  // namespace zav
