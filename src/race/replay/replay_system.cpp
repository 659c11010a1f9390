// Recording, and turning the bike into a copy and back.
#include "race/replay/replay_system.h"

#include "race/main_camera.h"

#include "bike/camera/camera_ride.h"
#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "multiplayer/binding/player_beh.h"
#include "platform/audio/audio.h"
#include "platform/device/clip_recorder.h"
#include "platform/net/room_client.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/slider.h"
#include "race/cameras/video_making_camera.h"
#include "race/main_camera.h"
#include "race/photo/photomode.h"
#include "race/player_bike.h"
#include "shell/settings/audio_configuration.h"

namespace zav {

ZAV_COMPONENT(ReplaySystem) {
  ZAV_FIELDS(Replay_status, Replay_UI_Button, Elements, UI_Canvas, Regular_Player, Export_Player, Watermark,
             MainRaceUI, RaceCheckpointUI, PlaybackSlider, Export_Start_Slider, Export_End_Slider, FovSlider,
             PlayPause_Button, PlayPauseExport_Button, FollowPlayer_Button, End_time_Label,
             Playback_time_Label, ExportPlayback_time_Label, StartExport_time_Label, EndExport_time_Label,
             ReplayCamera, Display_Camera, PhotoMode_Script, recordingDuration, replayDuration,
             Normalized_Time_Playback, play, loop, Export_Mode, Capture, sample_count);
  ZAV_ACTIONS(InitUIPlayer, ExitReplay, Play_Replay, Play_Replay_Toggle, Go_To_Normalized_Value,
              Go_To_Start_Playback, Go_To_End_Playback, Go_To_Start_Export_Playback,
              Go_To_End_Export_Playback, OnSliderDragStart, OnSliderValueChanged, OnSliderDragEnd,
              Start_Slider_Change, End_Slider_Change, ExportMode, CaptureVideo, SetFollowPlayerCamera,
              SetCameraFov, HideUI, PhotoMode_Toggle);
}

void ReplaySystem::OnFirstFrame() {
  if (!RaceCheckpointUI) RaceCheckpointUI = world().Find("CompleteSetMission");
  if (!MainCamera) MainCamera = FindRideCamera(world());
}

// The status is static and outlives this object: left at "Playback", it would keep InPlayback true
// in whatever runs next. A capture that is still going is stopped, since FinishCapture can no
// longer run.
void ReplaySystem::OnDestroy() {
  Replay_status = "Unset";
  if (Capture) Use<ClipRecorder>().Stop();
}

void ReplaySystem::OnFrame() {
  if (!Ride_Script) {
    Ride_Script = FindLocalRide(world());
    if (!Ride_Script) return Replay_UI_Button->SetActive(false);  // The drone is not recorded.
    StartRecording();
  }
  // Recording and replaying exclude each other, because StartRecording and StartReplaying each
  // clear the other's flag. In a replay, Advance must come before ApplyPose, which reads the time
  // and the frame it has chosen.
  if (isRecording) Record();
  if (isReplaying && sample_count() >= 2) {
    if (play && !isUserDraggingSlider) Advance();
    ApplyPose();
    UpdateUIElements();
  }
  // CaptureVideo leaves the playback paused at the start of the clip. It runs from here once the
  // recorder reports that it is recording, so the clip does not miss its beginning.
  if (Capture && wait_for_screen_recorder && Use<ClipRecorder>().recording()) {
    wait_for_screen_recorder = false;
    Play_Replay(true);
  }
}

void ReplaySystem::StartRecording() {
  const bool in_room = Use<RoomClient>().in_room();
  Replay_UI_Button->SetActive(!in_room);
  if (in_room) return;
  // Cuts the pause out of the timeline. A pause from 100 to 130 on the unscaled clock adds 30 to
  // the offset, so the next sample follows the last one without a gap. The exchange clears the
  // start, or the same pause would be counted twice.
  if (pause_began_) recordingTimeOffset += clock().unscaled_time - *std::exchange(pause_began_, std::nullopt);
  Replay_status = "Recording";
  isRecording = true;
  isReplaying = false;
  if (Ride_Script) replayData.push_back(ReplayData::Take(*Ride_Script, TimelineTime()));
}

void ReplaySystem::StopRecording() {
  isRecording = false;
  // A second stop during the same pause keeps the first start. StartReplaying also stops the
  // recording, possibly long after the ride was paused, and the whole pause has to be cut out.
  if (!pause_began_) pause_began_ = clock().unscaled_time;
  Replay_status = "Unset";
}

// Adds a sample only when the timeline has moved on, then drops those that are too old. With 240
// seconds kept and the timeline at 300, samples from before 60 go. The loop needs no check for an
// empty list, because the newest sample is never older than the limit.
void ReplaySystem::Record() {
  const double now = TimelineTime();
  if (replayData.empty() || now > replayData.back().timestamp)
    replayData.push_back(ReplayData::Take(*Ride_Script, now));
  while (replayData.front().timestamp < now - recordingDuration) replayData.pop_front();
}

void ReplaySystem::InitUIPlayer() {
  if (RaceCheckpointUI) RaceCheckpointUI->SetActive(false);
  // Has to come before UpdateOtherUI, which shows the duration and play state that this sets.
  StartReplaying();
  MainCamera->SetActive(false);
  UpdateOtherUI();
  Display_Camera->FollowObj = Ride_Script ? Ref(Ride_Script->object()) : nullptr;
  Display_Camera->SetFollowObjToNPCLook();
  MainCamera->Get<CameraRide>()->cameraint = 0;
  Elements->SetActive(true);
  // The playback is heard at the player's stored volume. ExitReplay sets it to 0 again for the
  // pause menu.
  Use<Audio>().SetVolume(Audio_Configuration::StoredMasterVolume(world()));
}

void ReplaySystem::StartReplaying() {
  // A second call while replaying must change nothing: it would save a replayed pose as the place
  // to return to.
  if (replayData.empty() || !Ride_Script || isReplaying) return;
  // A replay needs the rider in the saddle, and the crash's motion would only throw him off again.
  if (EndFall(Ride_Script->object())) replayData.back().velocity = replayData.back().angularVelocity = {};
  BenchRivals();
  // Saved before the first ApplyPose moves the bike, since ExitReplay puts it back here.
  Default_position = Ride_Script->object().position();
  Default_rotation = Ride_Script->object().rotation();
  MakeBikeACopy(true);
  clock().scale = 1;
  StopRecording();
  isReplaying = play = true;
  was_paused = false;
  // Must be set before the time is, because SetCurrentReplayTime updates the display, which
  // divides by the duration.
  replayDuration = replayData.back().timestamp - replayData.front().timestamp;
  SetCurrentReplayTime(replayData.front().timestamp);
  Replay_status = "Playback";
}

// Switches all the flags together, so a call with false undoes one with true. While the body is
// kinematic the physics does not move it, and the poses set by ApplyPose hold.
void ReplaySystem::MakeBikeACopy(bool copy) {
  PlayerBeh& binding = *Ride_Script->Get<PlayerBeh>();
  Ride_Script->Body_Bike->kinematic = Ride_Script->AI = Ride_Script->Rider_Script->AI = binding.AI_Bike =
      copy;
  binding.Local = !copy;
}

// They are not recorded, and must not ride off with the race meanwhile.
void ReplaySystem::BenchRivals() {
  for (const Ref<Object>& rival : world().FindAllWithTag("AI")) {
    const Ref<Ride> ride = RideOf(rival);
    if (!ride) continue;
    // The velocity is noted before the rival is switched off, for RecallRivals to give back.
    benched_.push_back({ride, ride->Body_Bike->velocity()});
    rival->SetActive(false);
  }
}

void ReplaySystem::RecallRivals() {
  // Emptying the list first makes a second call harmless. A rival whose ride no longer exists is
  // skipped.
  for (const auto& [ride, velocity] : std::exchange(benched_, {})) {
    if (!ride) continue;
    ride->object().SetActive(true);
    ride->Body_Bike->SetVelocity(velocity);
  }
}

// Back to the pause menu, which is still open, with the bike moving as it did when that was called up.
void ReplaySystem::ExitReplay() {
  CameraRide& camera = *MainCamera->Get<CameraRide>();
  camera.cameraint = camera.TempCameraInt;
  MainCamera->SetActive(true);
  if (RaceCheckpointUI) RaceCheckpointUI->SetActive(true);
  // If no replay had started, for want of samples or of a ride, only the displays, camera, rivals
  // and sound are reset. Otherwise replayData cannot be empty, so the use of its last sample below
  // holds.
  if (std::exchange(isReplaying, false) && Ride_Script) {
    Ride_Script->object().SetPose(Default_position, Default_rotation);
    // The body must be back under the physics before it gets its velocities, as a kinematic one is
    // not driven by them.
    MakeBikeACopy(false);
    Ride_Script->Body_Bike->SetVelocity(replayData.back().velocity);
    Ride_Script->Body_Bike->SetAngularVelocity(replayData.back().angularVelocity);
    clock().scale = 0;
  }
  RecallRivals();
  Use<Audio>().SetVolume(0);
  Replay_status = "Unset";
  Elements->SetActive(false);
}

}  // namespace zav
