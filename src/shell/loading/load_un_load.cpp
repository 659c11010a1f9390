/*
 * Covers and uncovers a scene with the loading panel and carries out the change to the next one.
 * The scene starts covered; once a bike is found, UnLoad asks for the fade-out that reveals it.
 * Load and its variants name a level and end in LoadButton, which cancels that fade and sets
 * animateLoad. From then on OnFrame darkens the panel, starts the load behind it and lets the new
 * scene in when it is ready. Redirect and ForceLoad skip the fade.
 */
#include "shell/loading/load_un_load.h"

#include "bike/local_bike.h"
#include "bike/ride/ride.h"
#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "platform/input/input.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "race/main_camera.h"
#include "race/selection/menu_race_pick.h"
#include "shell/loading/loading_canvas.h"

namespace zav {
namespace {

// A full fade takes a quarter of a second.
constexpr float kFadeSpeed = 4;     // Alpha a second.
constexpr float kSettlingTime = 2;  // Seconds for which a new scene stays covered.

// Fixed titles come first, then the map table, and last the level's own name, which also serves a
// row without a title.
std::string DisplayTitle(Resources& resources, const std::string& level) {
  if (level == "LE_ExampleEditor") return "Map Editor";
  if (level == "Desert_D_stage1") return "RALLY STAGE 1";
  if (level == "Desert_D_stage2") return "RALLY STAGE 2";
  if (level == "game_Android") return "Tuning garage";
  if (level == "SlotPicker") return "Your bikes";
  // A map of the ride menu goes by the name on its tile.
  if (const Markup* maps = resources.FindSource("Tables/Maps")) {
    for (const Markup& row : maps->children) {
      if (EqualsIgnoringCase(row.Get("scene", std::string()), level)) return row.Get("title", level);
    }
  }
  return level;
}

}  // namespace

ZAV_COMPONENT(LoadUnLoad) {
  ZAV_FIELDS(Engine, LoadUI, Bike, animateUnLoad, animateLoad, LevelToLoad, Continue_Panel_Results,
             Continue_Panel_Laps, Continue_Panel, sanitize_scene, isUnloading, bikeless);
  ZAV_ACTIONS(Load, Load_Without_Engine, LoadButton, ForceLoad, Redirect, UnLoad);
}

Ref<LoadUnLoad> LoadUnLoad::Main(World& world) { return OnMainCamera<LoadUnLoad>(world); }

void LoadUnLoad::OnCreate() {
  // Shown from the start, so the scene stays hidden until FadeOut has run.
  LoadUI->SetActive(true);
  LoadingC = LoadUI->parent()->Get<LoadingCanvas>();
}

void LoadUnLoad::OnFirstFrame() { resources().ReleaseUnused(); }

// Until a bike has been found, each frame only searches, and a load already asked for waits too.
// UnLoad and LoadButton merely set flags; the work is done here.
void LoadUnLoad::OnFrame() {
  // A bike that goes away while the scene is being left must not hold up the load.
  if (!Bike && !(arrived_ && animateLoad)) return FindBike();
  if (animateUnLoad && !isUnloading) {
    // Keeps later frames from starting a second routine while animateUnLoad is still set.
    isUnloading = true;
    fade_out_ = Start(FadeOut());
  }
  if (animateLoad) StepFadeIn();
  if (Use<Input>().Pressed(Key::kL)) resources().ReleaseUnused();
}

void LoadUnLoad::FindBike() {
  const Scene& active = world().scenes().active();
  if (bikeless || (active.IsNamed(kGarageScene) && active.bundle().empty())) {
    // Where no bike is to be expected, this object stands in for it, so that OnFrame gets past its
    // check.
    Bike = object();
  } else {
    Bike = FindLocalBike(world(), Among::kLast);
  }
  if (!Bike) return;
  arrived_ = true;
  // A load that was asked for before the bike came still holds.
  if (!animateLoad) UnLoad();
}

void LoadUnLoad::UnLoad() {
  animateUnLoad = true;
  animateLoad = false;
}

Routine LoadUnLoad::FadeOut() {
  // Paused time counts too, or the panel would hide the pause menu for good.
  for (float waited = 0; waited<kSettlingTime; waited += clock().scale> 0 ? dt() : clock().unscaled_delta) {
    co_await NextFrame{};
  }
  LoadUI->SetActive(true);
  // Stops at 0.1 and hides the panel outright: from 1 that takes about 0.225 seconds.
  while (Fade().alpha > 0.1f) {
    Fade().alpha = MoveTowards(Fade().alpha, 0, kFadeSpeed * clock().unscaled_delta);
    co_await NextFrame{};
  }
  LoadUI->SetActive(false);
  animateUnLoad = isUnloading = false;
}

void LoadUnLoad::Load(const std::string& level, bool sanitize) {
  LevelToLoad = level;
  sanitize_scene = sanitize;
  Announce(DisplayTitle(resources(), level));
}

void LoadUnLoad::Load_Without_Engine(const std::string& level) {
  LevelToLoad = level;
  // LoadButton will not leave the scene if the target is missing or a race result is showing, so
  // in those cases the engine must survive. TargetExists reads LevelToLoad, which therefore has to
  // be set first.
  if (Engine && TargetExists() && !ShowsRaceResult()) Engine->Destroy();
  Announce(level == "LE_ExampleGame" ? "Level Editor Map" : DisplayTitle(resources(), level));
}

void LoadUnLoad::OnSanitizedSceneReady(const std::string& level, Ref<Scene> scene) {
  // The handle must be stored before Load, because with sanitize set TargetExists checks the
  // handle and not the name.
  SanitizedScene = scene;
  Load(level, true);
}

void LoadUnLoad::Announce(const std::string& title) {
  if (Continue_Panel) Continue_Panel->SetActive(true);
  if (Continue_Panel_Results) Continue_Panel_Results->text = ToUpper(title);
  if (Continue_Panel_Laps) Continue_Panel_Laps->text.clear();
  LoadButton();
}

// Every check comes before the first change of state, so a refused load leaves quality, fade and
// flags untouched.
void LoadUnLoad::LoadButton() {
  if (ShowsRaceResult()) return Get<Menu_RacePick>()->ContinueToMenu();
  if (!TargetExists()) {
    LogError("There is no scene \"{}\" to load.", LevelToLoad);
    if (Continue_Panel) Continue_Panel->SetActive(false);
    return;
  }
  int& quality = Use<GraphicsSettings>().quality_level;
  // A second request during a running load would otherwise remember the lowered 0, and GiveUp
  // would restore that.
  if (!animateLoad) quality_before_ = quality;
  quality = 0;
  // A fade-out still running would pull the alpha down against StepFadeIn and then hide the panel.
  fade_out_.Stop();
  animateUnLoad = isUnloading = false;
  // LoadLevelAsyncBool is used up by the first StartLoading; animateLoad stays set and keeps
  // StepFadeIn running.
  LoadLevelAsyncBool = animateLoad = true;
  LoadingC->Arm(LevelToLoad);
}

// The first load that is asked for then only dismisses it.
bool LoadUnLoad::ShowsRaceResult() const { return Menu_RacePick::ComingFromRace && Get<Menu_RacePick>(); }

bool LoadUnLoad::TargetExists() const {
  return sanitize_scene ? static_cast<bool>(SanitizedScene) : world().scenes().Exists(LevelToLoad);
}

FadeGroup& LoadUnLoad::Fade() const { return *LoadUI->Get<FadeGroup>(); }

// Runs every frame of a load. Below 0.97 it only darkens; after that it starts the load once and
// polls it.
void LoadUnLoad::StepFadeIn() {
  LoadUI->SetActive(true);
  Fade().alpha = MoveTowards(Fade().alpha, 1, kFadeSpeed * clock().unscaled_delta);
  if (Fade().alpha <= 0.97f) return;
  resources().ReleaseUnused();
  // The exchange clears the flag as it reads it, so each request starts one load.
  if (std::exchange(LoadLevelAsyncBool, false)) StartLoading();
  // A sanitized scene is already in memory and was switched to in StartLoading, so there is no
  // progress to follow.
  if (sanitize_scene || !async) return;
  // Finished with the value false means that the load failed.
  if (async->finished.done() && !async->finished.value()) return GiveUp();
  if (async->progress == SceneLoad::kHeldProgress) ActivateScene();
}

void LoadUnLoad::StartLoading() {
  Scenes& scenes = world().scenes();
  if (sanitize_scene) {
    // By its handle: the scene that takes over may have the garage's name.
    scenes.Unload(object().scene());
    scenes.SetActive(*SanitizedScene);
    SanitizedScene->Wake();
  } else {
    if (async) async->allow_activation = true;  // An earlier load must not be left holding up the queue.
    async = scenes.LoadInBackground(LevelToLoad);
    // Holds the load at kHeldProgress until ActivateScene releases it.
    async->allow_activation = false;
  }
}

void LoadUnLoad::ActivateScene() {
  // May come back empty. OnFrame carries on regardless, since arrived_ and animateLoad are both
  // set.
  Bike = world().FindWithTag("Bike");
  // The ride has to be reset before activation is allowed, while the old scene is still in place.
  if (const Ref<Ride> ride = Bike ? Bike->Get<Ride>() : nullptr) ride->Reset();
  async->allow_activation = true;
  resources().ReleaseUnused();
}

// The scene's file is faulty: the player stays where they are.
void LoadUnLoad::GiveUp() {
  async = nullptr;
  Use<GraphicsSettings>().quality_level = quality_before_;
  LoadingC->Disarm();
  // Clears animateLoad and asks for the fade-out, so the panel lifts again after the settling
  // time.
  UnLoad();
}

void LoadUnLoad::Redirect(const std::string& level) {
  LevelToLoad = level;
  if (!world().scenes().Exists(level)) return LogError("There is no scene \"{}\" to load.", level);
  if (Engine) Engine->Destroy();
  // Looked up afresh rather than through LoadingC, which is unset until OnCreate has run.
  LoadUI->parent()->Get<LoadingCanvas>()->Arm(level);
  world().scenes().Load(level);
}

void LoadUnLoad::ForceLoad(const std::string& level) { Start(LoadAtOnce(level)); }

// Takes the name by value: the routine outlives the call to ForceLoad, and a reference could
// dangle after the wait.
Routine LoadUnLoad::LoadAtOnce(std::string level) {
  resources().ReleaseUnused();
  co_await NextFrame{};
  // Undoes a pause or slow motion before the scene changes.
  clock().scale = 1;
  world().scenes().Load(level);
}

}  // namespace zav
