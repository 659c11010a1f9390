// A map from a bundle: loaded asleep over the garage, made inert, checked, and only then handed to the
// loader.
#include <filesystem>

#include "mods/bundles/scene_sanitizer.h"
#include "mods/mod_manager.h"
#include "platform/assets/bundle.h"
#include "platform/assets/expander.h"
#include "platform/assets/resources.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "race/main_camera.h"
#include "shell/loading/load_un_load.h"
#include "shell/notifications/notifications.h"

namespace zav {
namespace {

// What a map from a bundle is given of the game's once it is inert: the ride camera and the overlays.
constexpr const char* kRidingFrame = "Race/RidingFrame";

// One name ties the bundle's resource source to its scenes. UnloadBundle finds the scenes by
// comparing this text, so loading and unloading must both build it here.
std::string SourceName(const Bundle& bundle) { return "bundle:" + bundle.file(); }

void PopMissing(World& world) {
  if (const Ref<NotificationsExtended> notifications = world.FindFirst<NotificationsExtended>())
    notifications->NotificationPop("Required mod is missing.", "error");
}

}  // namespace

// Does nothing without an open bundle, so callers need not check. The name and the folder are read
// from the bundle, which is why the reset comes last.
void ModManager::UnloadBundle() {
  if (!mBundle) return;
  const std::string source = SourceName(*mBundle);
  for (const Ref<Scene>& scene : world().scenes().Loaded()) {
    if (scene->bundle() == source) world().scenes().Unload(scene);
  }
  resources().RemoveSource(source);
  resources().ReleaseUnused();
  RemovePath(mBundle->folder());
  mBundle.reset();
}

// `mod` is a folder and a file inside it, split at the first comma: "12,maps/hill" becomes
// <root>/12/maps/hill. Without a comma the path stays empty and the player gets the notice. The
// previous bundle is gone by then in either case.
void ModManager::LoadMapBundleScene(const std::string& mod) {
  UnloadBundle();
  const size_t comma = mod.find(',');
  const std::string root = InstallRoot();
  const std::string path =
      comma == std::string::npos ? "" : root + "/" + mod.substr(0, comma) + "/" + mod.substr(comma + 1);
  // A room names the map: it must lie inside the install root once ".." and links are resolved.
  if (path.empty() || !IsInsideFolder(path, root) || !FileExists(path)) return PopMissing(world());
  OpenMapBundle(path);
}

void ModManager::OpenMapBundle(const std::string& path) {
  UnloadBundle();
  std::string error;
  mBundle = Bundle::Open(path, Use<DataFolder>().PathOf("Cache/Bundles/map"), error);
  // A failed open leaves mBundle empty, so a later UnloadBundle has nothing to undo.
  if (!mBundle) return LogError("The map bundle {} cannot be loaded: {}", path, error);
  resources().AddSource(SourceName(*mBundle), mBundle->folder());
  if (mBundle->scene_paths().empty()) return LogError("The map bundle {} holds no scene.", path);
  Start(LoadAndSanitizeScene(Bundle::SceneName(mBundle->scene_paths().front())));
}

// The name is taken by value because the routine goes on using it after it has been suspended. It
// expects mBundle to be open, and builds only the first scene, the one OpenMapBundle took the name
// from.
Routine ModManager::LoadAndSanitizeScene(std::string name) {
  std::shared_ptr<const Markup> markup;
  // Expanding the markup can throw, and this happens before any scene exists, so dropping the
  // bundle is all the cleanup needed.
  try {
    markup = std::make_shared<const Markup>(Expand(mBundle->SceneSource(0), resources()));
  } catch (const std::exception& fault) {
    LogError("The map {} cannot be read: {}", name, fault.what());
    UnloadBundle();
    co_return;
  }
  const std::shared_ptr<SceneLoad> load =
      world().scenes().LoadMarkup(name, markup, SourceName(*mBundle), LoadMode::kInert);
  const Ref<Scene> scene = co_await load->finished;
  if (!scene) {
    LogError("The map {} cannot be built.", name);
    UnloadBundle();
    co_return;
  }

  LogInfo("[Sanitizer] Sanitizing scene: {}", name);
  co_await NextFrame{};
  const bool found = SceneSanitizer::SanitizeScene(*scene);
  co_await NextFrame{};
  found ? LogInfo("[Sanitizer] Scene sanitized successfully.")
        : LogWarning("[Sanitizer] No dangerous components found in scene");
  // Destroyed objects and components are still in place until the frame ends. A check made too
  // early would count what is already on its way out and refuse a good map.
  co_await EndOfFrame{};
  co_await NextFrame{};
  co_await EndOfFrame{};

  // The scene can be unloaded during these waits, for example when another map is asked for. The
  // bundle is left alone here, since mBundle may by now be that other map's.
  if (!scene) co_return;
  const SceneSanitizer::Verdict verdict = SceneSanitizer::ConfirmSanitization(*scene);
  if (verdict.count > 0) {
    LogError("{}", verdict.report);
    SceneSanitizer::DisableAllUIInScene(*scene);
    LogError("Sanitization of {} failed: the bundle and the scene are being unloaded.", name);
    UnloadBundle();
    co_return;
  }
  LogInfo("[Sanitizer CHECK] Verification PASSED - No dangerous elements found");
  // This has to follow the check: the frame brings parts of the game's own, and the check would
  // count any script or canvas among them.
  world().scenes().Extend(*scene, *resources().FindMarkup(kRidingFrame));
  if (const Ref<LoadUnLoad> loader = Get<LoadUnLoad>()) loader->OnSanitizedSceneReady(name, scene);
}

}  // namespace zav
