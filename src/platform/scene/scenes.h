#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace zav {

class TreeBuilder;
struct Markup;

// The objects that were loaded together.
class Scene final : public Tracked {
 public:
  Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Ignores case.
  bool IsNamed(std::string_view name) const;
  const std::vector<Object*>& roots() const { return roots_; }
  // Until a scene is awake its objects are inactive, and none of its components has run.
  bool awake() const { return awake_; }
  void Wake();
  // Scaled seconds since it woke.
  double age() const { return world_.clock().time - woke_at_; }
  // The bundle that it came from; empty for the game's own scenes, which only a game scene may be taken for.
  const std::string& bundle() const { return bundle_; }

 private:
  friend class Object;
  friend class Scenes;

  World& world_;
  std::string name_;
  std::vector<Object*> roots_;  // Owned; World destroys them.
  std::string bundle_;
  bool awake_ = false;
  double woke_at_ = 0;
};

enum class LoadMode {
  kSingle,    // Replaces every loaded scene and becomes the active one.
  kAdditive,  // Joins them.
  kInert,     // Joins them asleep, until Scene::Wake.
};

// A load that has been asked for.
struct SceneLoad {
  static constexpr float kHeldProgress = 0.9f;

  float progress = 0;  // Stops at kHeldProgress while activation is held; 1 when done.
  bool allow_activation = true;
  Pending<Ref<Scene>> finished;  // Unset if the scene is unknown or faulty.
};

// Loads and unloads scenes. The scene "Name" is the resource "Scenes/Name". Whatever is asked for happens
// at the end of a frame, in order, and a request that repeats a waiting one is merged with it.
class Scenes {
 public:
  explicit Scenes(World& world);
  ~Scenes();

  bool Exists(std::string_view name) const;
  // At the end of this frame.
  std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::kSingle);
  // Spread over the next frames.
  std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::kSingle);
  // A scene that is not among the game's, such as one from a bundle, named `bundle`. It is never merged with
  // another request, and it is known by its handle alone: a scene of the game's may share its name.
  std::shared_ptr<SceneLoad> LoadMarkup(std::string name, std::shared_ptr<const Markup> markup,
                                        std::string bundle, LoadMode mode = LoadMode::kInert);
  // Builds the objects that `roots` holds into a scene that is still asleep, at once.
  void Extend(Scene& scene, const Markup& roots);
  // Gives whether there was such a scene.
  Pending<bool> Unload(Ref<Scene> scene);

  // New root objects go into the active scene.
  Scene& active() const { return *active_; }
  void SetActive(Scene& scene);
  Ref<Scene> Find(std::string_view name) const;
  List<Ref<Scene>> Loaded() const;
  // Holds the objects that are kept across loads.
  Scene& kept() const { return *kept_; }

  // After the scene's components were created and activated, before their first frame.
  Event<Scene&, LoadMode> on_loaded;
  Event<const std::string&> on_unloaded;
  Event<Scene&> on_active_changed;

 private:
  friend class World;
  struct Request;

  std::shared_ptr<SceneLoad> Ask(std::string_view name, LoadMode mode, int slices);
  void Advance();
  bool Build(Request& request);
  void Activate(Request& request);
  void Remove(std::vector<Scene*> scenes);
  void Clear();

  World& world_;
  std::unique_ptr<Scene> kept_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  Scene* active_ = nullptr;
  std::vector<std::unique_ptr<Request>> requests_;
  std::vector<std::pair<Ref<Scene>, Pending<bool>>> unloads_;
};

}  // namespace zav
