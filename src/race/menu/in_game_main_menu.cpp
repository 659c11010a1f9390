// The menu's commands and panels, and the flow of time.
#include "race/menu/in_game_main_menu.h"

#include "bike/camera/camera_ride.h"
#include "bike/ride/ride.h"
#include "bike/tyres/tire_whear.h"
#include "multiplayer/rooms/base_race_mp.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "race/gate_race/moto_race_beh.h"
#include "race/host/game_setup.h"
#include "race/host/ride_engine.h"
#include "race/main_camera.h"
#include "race/menu/ip_manager.h"
#include "race/player_bike.h"
#include "race/replay/replay_system.h"
#include "shell/settings/audio_configuration.h"
#include "shell/sound/music_player.h"

namespace zav {

ZAV_COMPONENT(InGame_MainMenu) {
  ZAV_FIELDS(GamePaused, MusicTrackName, Bike, OtherUI, UIElements, MainMenuPanel, Menus, FinishPanel,
             FocusOn, Editor_Button, MultiPlayer_Button, MusicPlayingNow_Settings, IP_label, finish_title,
             finish_reward, ReplaySystem_Script, MenuScene, finish, Lose, NetworkStatus, AudioVolume,
             RespawnMeHere);
  ZAV_ACTIONS(Buttons, ReturnToEditor_Button, ResetPlayer, SetRespawnMe, loadback, Restart,
              StartMultiplayerHost, findservers, MusicPlayer_PlayNextSong);
}

// Rests on the canvas's name in the scene, and gives null while no such object is found.
Ref<InGame_MainMenu> InGame_MainMenu::Find(World& world) {
  const Ref<Object> canvas = world.Find("Canvas (Race)");
  return canvas ? canvas->Get<InGame_MainMenu>() : nullptr;
}

void InGame_MainMenu::OnFirstFrame() {
  if (Editor_Button) Editor_Button->SetActive(RideEngine::isEditorRequired);
  if (MultiPlayer_Button) MultiPlayer_Button->SetActive(RideEngine::isMultiplayerAllowed);
}

// The next scene must not inherit a stopped or silent world.
void InGame_MainMenu::OnDestroy() {
  RunTime();
  Use<Audio>().SetVolume(Audio_Configuration::StoredMasterVolume(world()));
}

// May run more than once. StartMultiplayerHost flips NetworkStatus, so the check before it keeps a
// second run from switching the label back to "Disabled".
void InGame_MainMenu::Inital() {
  NetworkMan = GameSetup::Find(world());
  ThisScene_Restart = world().scenes().active().name();
  Use<Ui>().Select(FocusOn[0]);
  OtherUI->SetActive(false);
  Buttons(kResume);
  if (!NetworkStatus) StartMultiplayerHost();
}

void InGame_MainMenu::OnStep() {
  // Setup is tried again at each step until the ride host turns up. It ends in a resume, which
  // must not happen once the exit has begun.
  if (!NetworkMan && !leaving_) return Inital();
  FindPlayerBike(world(), Bike);
  if (MotoRaceBeh::Race && !RaceEngine) RaceEngine = MotoRaceBeh::Find(world());
  if (finish || Lose) HoldAtFinish();
  // While paused, the ramp would pull the clock back up against SmoothPause.
  if (!GamePaused) RampUp();
}

void InGame_MainMenu::OnFrame() {
  MusicPlayingNow_Settings->text = MusicTrackName;
  const Input& input = Use<Input>();
  // A replay and photo mode switch the ride's camera off, and have their own way back.
  const bool ride_in_view = FindMainCamera() && MainCamera->active();
  // An Escape that has just taken the interface a step back does not open the pause menu as well.
  const bool escape = input.Pressed(Key::kEscape) && !Use<Ui>().WentBack();
  if (ride_in_view && (escape || input.Pressed(PadButton::kStart, 0))) Buttons(kPause);
}

void InGame_MainMenu::Buttons(int id) {
  switch (id) {
    case kPause: return Pause();
    case kResume: return Resume();
    case kFirstPage:
    case kSecondPage: return ShowMenu(id);
    case kQuit:
      Get<BaseRaceMP>()->LeaveRoom();
      Use<Device>().Quit();
      return LogInfo("quit");
    case kRestart: Restart(); return UIElements->SetActive(false);
    case kStopRiding:
      SetRiding(Bike, false);
      OtherUI->SetActive(false);
      return ShowMenu(0);
    case kExit:
      LogInfo("EXITING TO GARAGE");
      // A slow-down still running would overwrite the scale again on its next frame.
      slow_down_.Stop();
      clock().scale = 1;
      // The exchange sets the flag and gives its old value, so a second press starts no second
      // exit.
      if (!std::exchange(leaving_, true)) Start(DelayExit());
      return;
    case kRunTime: slow_down_.Stop(); clock().scale = 1;
  }
}

bool InGame_MainMenu::Racing() const { return RaceEngine && MotoRaceBeh::Race; }

bool InGame_MainMenu::FindMainCamera() {
  if (!MainCamera || !MainCamera->Get<CameraRide>()) MainCamera = FindRideCamera(world());
  return static_cast<bool>(MainCamera);
}

// The focus is an index into FocusOn. Buttons passes its own id for the two pages, so those ids
// must be valid indices there.
void InGame_MainMenu::ShowMenu(int focus) {
  UIElements->SetActive(true);
  Use<Ui>().Select(FocusOn[focus]);
}

void InGame_MainMenu::Pause() {
  if (leaving_ || finish || Lose) return;
  // With neither a race nor a bike, the menu still opens but time and sound run on.
  if (Racing() || Bike) PauseGame();
  if (Racing()) {
    RaceEngine->Hide_UI = true;
    RaceEngine->Canvas_Race->SetActive(false);
  }
  OtherUI->SetActive(false);
  for (const Ref<Object>& page : Menus) page->SetActive(false);
  MainMenuPanel->SetActive(true);
  ShowMenu(0);
}

void InGame_MainMenu::Resume() {
  MainMenuPanel->SetActive(false);
  // After a finish or a loss there is no ride to return to: the button leads to loadback instead
  // of bringing the ride's display back.
  if (finish || Lose) {
    loadback();
  } else {
    OtherUI->SetActive(true);
    UIElements->SetActive(false);
  }
  if (Racing()) RaceEngine->Hide_UI = false;
  UnpauseGame();
}

void InGame_MainMenu::PauseGame() {
  constexpr float kSlowDownSeconds = 0.2f;
  if (FindMainCamera()) MainCamera->Get<CameraRide>()->cameraint = 0;
  GamePaused = true;
  // RampUp steers the volume toward AudioVolume, so the target is cleared along with the volume
  // itself.
  AudioVolume = 0;
  Use<Audio>().SetVolume(0);
  slow_down_.Stop();
  // Time stops just for an offline ride. Online, the menu opens over a world that keeps moving.
  if (NetworkMan && NetworkMan->Offline) slow_down_ = Start(SmoothPause(kSlowDownSeconds));
  if (ReplaySystem_Script) ReplaySystem_Script->StopRecording();  // An online ride has none.
}

Routine InGame_MainMenu::SmoothPause(float duration) {
  const float start = clock().scale;
  // Counts unscaled time, as scaled time would shrink with the very scale being lowered. From a
  // scale of 1 over 0.2 s, 0.05 s in gives 0.75. The loop ends before writing a value for the full
  // duration, so the exact 0 is set after it.
  for (float elapsed = 0; (elapsed += clock().unscaled_delta) < duration;) {
    clock().scale = start * (1 - elapsed / duration);
    co_await NextFrame{};
  }
  clock().scale = 0;
}

void InGame_MainMenu::UnpauseGame() {
  if (FindMainCamera()) {
    CameraRide& camera = *MainCamera->Get<CameraRide>();
    camera.cameraint = camera.TempCameraInt;
  }
  // A slow-down cut short by a quick resume must not go on lowering the scale set below.
  slow_down_.Stop();
  GamePaused = false;
  AudioVolume = Audio_Configuration::StoredMasterVolume(world());
  // Starts below the 0.9 at which RampUp jumps to full speed, so time and sound climb back
  // gradually.
  clock().scale = 0.1f;
  if (!RideOf(Bike)) return;
  SetRiding(Bike, true);
  if (ReplaySystem_Script) ReplaySystem_Script->StartRecording();
}

void InGame_MainMenu::RunTime() {
  slow_down_.Stop();
  GamePaused = false;
  clock().scale = 1;
}

void InGame_MainMenu::RampUp() {
  constexpr float kRate = 4;
  Audio& audio = Use<Audio>();
  // From a scale of 0.1 with a step of 0.02 s, the share is 0.08 and the scale becomes 0.172. Once
  // the scale reaches 0.9 the share is 1, which sets both volume and scale exactly to their
  // targets.
  const float share = clock().scale < 0.9f ? kRate * dt() : 1;
  audio.SetVolume(Lerp(audio.volume(), AudioVolume, share));
  clock().scale = share < 1 ? Lerp(clock().scale, 1, share) : 1;
}

void InGame_MainMenu::ResetPlayer() {
  const List<Ref<Object>> spawns = world().FindAllWithTag("SpawnPoint");
  // Without a bike, or with neither a chosen place nor a spawn point, nothing is changed.
  if (!Bike || (!RespawnMeHere && spawns.empty())) return;
  if (RespawnMeHere) {
    PlaceBike(*Bike, *RespawnMeHere);
  } else {
    // At the start, as a newcomer does: clear of the other riders waiting there.
    const Object& spawn = *spawns[random().Int(0, spawns.Count())];
    const Ref<GameSetup> host = GameSetup::Find(world());
    // The bike itself is left out of the search for a clear place, or standing near the spawn
    // point would push it forward. Without a ride host the point is used as it is.
    PlaceBike(*Bike, spawn, host ? host->SafeSpawnPosition(spawn, Bike.get()) : spawn.position());
  }
  const Ref<Ride> ride = RideOf(Bike);
  if (!ride) return;
  ride->Reset();
  TireWhear_test& tyres = *Bike->Get<TireWhear_test>();
  tyres.amount = 0;
  // Dirt stays on the tyres when the player returns to a place of their own choosing, and goes
  // with a return to the start.
  if (!RespawnMeHere) tyres.Dirt_amount = 0;
}

void InGame_MainMenu::StartMultiplayerHost() {
  // Works as a switch: each call flips the state, and the label shows the address or "Disabled" to
  // match.
  NetworkStatus = !NetworkStatus;
  IP_label->text =
      NetworkStatus ? "Connection id: " + IPManager::GetIP(IPManager::ADDRESSFAM::IPv4) : "Disabled";
}

void InGame_MainMenu::MusicPlayer_PlayNextSong() {
  if (const Ref<Object> music = world().Find("Music")) music->Get<MusicPlayer>()->ChangeSoundTrack(true);
}

}  // namespace zav
