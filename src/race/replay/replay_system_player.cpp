// Playback, its controls, and the export of a clip.
#include "bike/ride/ride.h"
#include "platform/device/clip_recorder.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/slider.h"
#include "race/cameras/video_making_camera.h"
#include "race/photo/photomode.h"
#include "race/replay/replay_system.h"
#include "race/time_text.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

// Shares are floats: the end of a stretch must count as reached.
constexpr float kShareSlack = 1e-5f;

void ShowState(const Object& button, bool on) {
  button.Child(0).SetActive(!on);
  button.Child(1).SetActive(on);
}

void Tell(World& world, const std::string& text) {
  if (const auto notifications = world.FindFirst<BaseNotifications>()) notifications->NotificationPop(text);
}

}  // namespace

// Moves the time on and handles the end of the stretch. An export ends at its end share, then
// finishes the capture or starts over. A normal playback ends at the last sample, then loops or
// stops. Jumping to the start also pauses, so Play_Replay has to follow it.
void ReplaySystem::Advance() {
  if (!Export_Mode || replayCurrentTime < slider_to_time(Export_End_Time_Value))
    replayCurrentTime += clock().unscaled_delta;
  FindFrame();
  // Time stands still once the end is reached. Without the slack, rounding could leave the share
  // just below the end for good, and the capture would never finish.
  if (Export_Mode && Normalized_Time_Playback + kShareSlack >= Export_End_Time_Value) {
    Go_To_Start_Export_Playback();
    Capture ? FinishCapture() : Play_Replay(true);
  } else if (!Export_Mode && currentFrame >= sample_count() - 1) {
    if (loop) Go_To_Start_Playback();
    Play_Replay(loop);
  }
}

// Searches forward only, so a jump back must first set currentFrame to 0, as SetCurrentReplayTime
// does. With samples at 0, 0.5 and 1 and a time of 0.7, it stops at frame 1, because the next
// sample is not yet passed.
void ReplaySystem::FindFrame() {
  while (currentFrame < sample_count() - 1 && replayData[currentFrame + 1].timestamp < replayCurrentTime)
    ++currentFrame;
}

// Blends the samples on either side of the playback time. Between samples at 10.0 and 10.5, a time
// of 10.2 gives a share of 0.4. On the last frame both are the same sample, which keeps the index
// in range.
void ReplaySystem::ApplyPose() {
  const ReplayData& from = replayData[currentFrame];
  const ReplayData& to = replayData[std::min(currentFrame + 1, sample_count() - 1)];
  const float share = InverseLerp(0, to.timestamp - from.timestamp, replayCurrentTime - from.timestamp);
  ReplayData::Between(from, to, share).Apply(*Ride_Script, play);
}

// Turns a share of the replay into a time on its timeline. With the first sample at 60 and a
// duration of 240, a share of 0.25 is 120. The first sample is rarely at 0, since old ones are
// dropped.
double ReplaySystem::slider_to_time(float value) const {
  return replayData.empty() ? 0 : replayData.front().timestamp + replayDuration * value;
}

void ReplaySystem::SetCurrentReplayTime(double time) {
  replayCurrentTime = time;
  currentFrame = 0;
  FindFrame();
  UpdateUIElements();
}

// Records the player's own choice in was_paused. Code that halts the playback only for a moment
// must set play directly instead.
void ReplaySystem::Play_Replay(bool value) {
  play = value;
  was_paused = !value;
  UpdateOtherUI();
}

void ReplaySystem::Go_To_Normalized_Value(float value) {
  SetCurrentReplayTime(slider_to_time(value));
  Play_Replay(false);
}

// Leaves was_paused alone, so that OnSliderDragEnd can tell whether the replay was running before
// the drag and resume it.
void ReplaySystem::OnSliderDragStart() {
  isUserDraggingSlider = true;
  play = false;
}

// Keys and gamepads move the slider without a drag.
void ReplaySystem::OnSliderValueChanged() { SetCurrentReplayTime(slider_to_time(PlaybackSlider->value)); }

void ReplaySystem::OnSliderDragEnd() {
  isUserDraggingSlider = false;
  Play_Replay(!was_paused);
}

void ReplaySystem::Start_Slider_Change() {
  Go_To_Normalized_Value(Export_Start_Time_Value = Export_Start_Slider->value);
}
void ReplaySystem::End_Slider_Change() {
  Go_To_Normalized_Value(Export_End_Time_Value = Export_End_Slider->value);
}

// Leaving the mode resets the stretch to the whole replay, from 0 to 1, while the two export
// sliders keep their values for the next time. Either way the playback ends up paused.
void ReplaySystem::ExportMode(bool on) {
  Export_Mode = on;
  if (on) Use<ClipRecorder>().SetUp();
  Export_Start_Time_Value = on ? Export_Start_Slider->value : 0;
  Export_End_Time_Value = on ? Export_End_Slider->value : 1;
  Regular_Player->SetActive(!on);
  Export_Player->SetActive(on);
  loop = true;
  Play_Replay(false);
}

void ReplaySystem::CaptureVideo() {
  if (!isReplaying || sample_count() < 2) return;  // Nothing would ever end the capture.
  // Equal shares are refused too, as the clip would have no length.
  if (Export_End_Time_Value <= Export_Start_Time_Value)
    return Tell(world(), "A clip must end after its start.");
  ClipRecorder& recorder = Use<ClipRecorder>();
  // The recorder is only started once permitted. If it is not, or fails to start, the player is
  // shown the text that the request returns.
  if (!recorder.permitted() || !recorder.Start()) return Tell(world(), recorder.RequestPermission());
  wait_for_screen_recorder = Capture = true;
  // Pauses at the first frame of the clip, and OnFrame resumes when the recorder is ready. The
  // canvas is hidden so that the controls are not in the picture, and FinishCapture brings it
  // back.
  Go_To_Start_Export_Playback();
  UI_Canvas->SetActive(false);
}

void ReplaySystem::FinishCapture() {
  const std::string file = Use<ClipRecorder>().Stop();
  Tell(world(), file.empty() ? "The clip could not be saved." : "Clip saved to " + file);
  UI_Canvas->SetActive(true);
  Capture = false;
}

void ReplaySystem::SetFollowPlayerCamera() {
  Display_Camera->FollowLockToggle();
  UpdateOtherUI();
}

void ReplaySystem::SetCameraFov(float fov) { ReplayCamera->field_of_view = fov; }

// The watermark shows exactly while the controls are hidden.
void ReplaySystem::HideUI(bool hide) {
  (Export_Mode ? Export_Player : Regular_Player)->SetActive(!hide);
  MainRaceUI->SetActive(!hide);
  Watermark->SetActive(hide);
}

void ReplaySystem::PhotoMode_Toggle() {
  Play_Replay(false);
  PhotoMode_Script->Replay_Mode = true;
  Elements->SetActive(false);
  PhotoMode_Script->object().parent()->SetActive(true);
}

void ReplaySystem::UpdateUIElements() {
  const double elapsed = replayCurrentTime - slider_to_time(0);
  End_time_Label->text = ReplayTimeText(replayDuration);
  Playback_time_Label->text = ExportPlayback_time_Label->text = ReplayTimeText(elapsed);
  // A replay of a single sample has no duration, and dividing by it would give no usable share.
  Normalized_Time_Playback = replayDuration > 0 ? static_cast<float>(elapsed / replayDuration) : 0;
  // During a drag the slider belongs to the player's hand and must not be pulled back.
  if (!isUserDraggingSlider) PlaybackSlider->SetValue(Normalized_Time_Playback);
}

void ReplaySystem::UpdateOtherUI() {
  UpdateUIElements();
  FovSlider->SetValue(ReplayCamera->field_of_view);
  StartExport_time_Label->text = ReplayTimeText(replayDuration * Export_Start_Time_Value);
  EndExport_time_Label->text = ReplayTimeText(replayDuration * Export_End_Time_Value);
  ShowState(*PlayPause_Button, play);
  ShowState(*PlayPauseExport_Button, play);
  ShowState(*FollowPlayer_Button, Display_Camera->Follow);
}

}  // namespace zav
