/*
 * Queues requests to load and unload scenes and carries them out in Advance. Ask and LoadMarkup
 * add a Request; Advance first does the unloads, then calls Build for each request, which makes
 * the objects once and reads their fields slice by slice, and calls Activate when a finished one's
 * turn has come. Activate puts the scene in the loaded list, removes those it replaces, wakes it
 * unless it is inert, and reports it. Callbacks may ask for more meanwhile, so Advance works on a
 * swapped-out list and a fixed count.
 */
#include "platform/scene/scenes.h"

#include "platform/assets/resources.h"
#include "platform/assets/text.h"
#include "platform/scene/callback_lists.h"
#include "platform/scene/tree_builder.h"

namespace zav {
namespace {

constexpr std::string_view kFolder = "Scenes";
// A fixed number of frames, not a time budget, so that a run does not depend on the machine's speed.
constexpr int kBackgroundSlices = 9;

// The name as its file spells it; empty if there is no such scene.
std::string OwnName(const Resources& resources, std::string_view name) {
  for (const std::string& path : resources.PathsIn(kFolder)) {
    const std::string own = path.substr(kFolder.size() + 1);
    if (EqualsIgnoringCase(own, name)) return own;
  }
  return "";
}

}  // namespace

struct Scenes::Request {
  std::string name;
  LoadMode mode;
  int slices;
  std::string bundle;  // Set for markup that was handed in.
  int slices_done = 0;
  std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
  std::shared_ptr<const Markup> markup;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<TreeBuilder> builder;
  // Marks it for erasing after Advance's loop; until then Ask passes it over, so a callback that
  // asks for the same scene gets a new load.
  bool over = false;
};

bool Scene::IsNamed(std::string_view name) const { return EqualsIgnoringCase(name_, name); }

void Scene::Wake() {
  if (std::exchange(awake_, true)) return;
  woke_at_ = world_.clock().time;
  std::vector<Ref<Component>> affected;
  // Components are gathered from all roots before the first Object::Wake, so the sort orders the
  // whole scene rather than one root after another.
  for (Object* root : roots_) root->MarkActive(true, affected);
  SortByOrder(affected);
  for (const Ref<Component>& component : affected) Object::Wake(*component);
}

Scenes::Scenes(World& world) : world_(world), kept_(std::make_unique<Scene>(world, "(kept)")) {
  active_ = loaded_.emplace_back(std::make_unique<Scene>(world, "")).get();
  kept_->awake_ = active_->awake_ = true;
}

Scenes::~Scenes() = default;

bool Scenes::Exists(std::string_view name) const { return !OwnName(world_.resources(), name).empty(); }

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) { return Ask(name, mode, 1); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, LoadMode mode) {
  return Ask(name, mode, kBackgroundSlices);
}

std::shared_ptr<SceneLoad> Scenes::Ask(std::string_view name, LoadMode mode, int slices) {
  for (const auto& request : requests_) {
    // Mode and name must both agree: "cave" and "Cave" asked for as kAdditive give one load, but
    // kSingle and kAdditive give two.
    if (!request->over && request->bundle.empty() && request->mode == mode &&
        EqualsIgnoringCase(request->name, name))
      return request->load;
  }
  return requests_.emplace_back(new Request{std::string(name), mode, slices})->load;
}

std::shared_ptr<SceneLoad> Scenes::LoadMarkup(std::string name, std::shared_ptr<const Markup> markup,
                                              std::string bundle, LoadMode mode) {
  auto& request = requests_.emplace_back(new Request{std::move(name), mode, 1, std::move(bundle)});
  request->markup = std::move(markup);
  return request->load;
}

void Scenes::Extend(Scene& scene, const Markup& roots) {
  if (scene.awake()) throw std::logic_error("only a scene that is asleep can be extended");
  TreeBuilder builder(world_);
  std::vector<Object*> made;
  for (const Markup& element : roots.children) {
    Object& root = builder.MakeRoot(element, scene, nullptr);
    builder.Fill(root, element);
    made.push_back(&root);
  }
  builder.ReadFields(1);
  for (Object* root : made) World::Release(*root);
}

Pending<bool> Scenes::Unload(Ref<Scene> scene) {
  return unloads_.emplace_back(scene, Pending<bool>()).second;
}

void Scenes::SetActive(Scene& scene) {
  if (std::exchange(active_, &scene) != &scene) on_active_changed.Raise(scene);
}

Ref<Scene> Scenes::Find(std::string_view name) const {
  const auto found = std::ranges::find_if(loaded_, [&](const auto& scene) { return scene->IsNamed(name); });
  return found == loaded_.end() ? nullptr : found->get();
}

List<Ref<Scene>> Scenes::Loaded() const {
  List<Ref<Scene>> scenes;
  for (const auto& scene : loaded_) scenes.push_back(*scene);
  return scenes;
}

void Scenes::Advance() {
  // Swapping the list out leaves unloads asked for by last callbacks to the next Advance.
  for (const auto& [scene, result] : std::exchange(unloads_, {})) {
    // The last loaded scene stays: with two loaded and both asked to unload, the first gives true
    // and the second false. A scene already gone gives false too.
    const bool possible = scene && scene.get() != kept_.get() && loaded_.size() > 1;
    if (possible) Remove({scene.get()});
    result.Complete(possible);
  }
  // What the new scenes ask for while they wake waits for the next frame. All are built side by side, but
  // each takes effect only after those asked for before it, so that a scene joins the ones it was asked
  // beside.
  bool earlier_waits = false;
  for (size_t i = 0, count = requests_.size(); i < count; ++i) {
    Request& request = *requests_[i];
    // A count of 1 means that only the request holds the load, so nobody is left to allow
    // activation.
    const bool abandoned = !request.load->allow_activation && request.load.use_count() == 1;
    if (abandoned || !Build(request)) {
      request.over = true;
      if (request.scene) world_.DestroyNow(std::vector(request.scene->roots_));
      request.load->finished.Complete(nullptr);
    } else if (!earlier_waits && request.slices_done == request.slices && request.load->allow_activation) {
      Activate(request);
    }
    // Say a background load of nine slices is followed by a plain load: the second is built in the
    // first pass, but activates in the ninth, right after the first.
    earlier_waits = earlier_waits || !request.over;
  }
  std::erase_if(requests_, [](const auto& request) { return request->over; });
}

bool Scenes::Build(Request& request) try {
  if (!request.scene) {
    const std::string name = request.markup ? request.name : OwnName(world_.resources(), request.name);
    if (name.empty()) {
      LogError("There is no scene \"{}\".", request.name);
      return false;
    }
    if (!request.markup) request.markup = world_.resources().FindMarkup(fmt::format("{}/{}", kFolder, name));
    request.scene = std::make_unique<Scene>(world_, name);
    request.scene->bundle_ = request.bundle;
    request.builder = std::make_unique<TreeBuilder>(world_);
    for (const Markup& element : request.markup->children) {
      Object& root = request.builder->MakeRoot(element, *request.scene, nullptr);
      request.builder->Fill(root, element);
      World::Release(root);
    }
  }
  // Stays at the total while activation is held, since Build still runs on each pass. Three of
  // nine slices give a share of 1/3 and a progress of 0.3.
  request.slices_done = std::min(request.slices_done + 1, request.slices);
  const float share = static_cast<float>(request.slices_done) / request.slices;
  request.builder->ReadFields(share);
  request.load->progress = share * SceneLoad::kHeldProgress;
  return true;
} catch (const std::exception& error) {
  world_.ReportFailure(error.what());
  return false;
}

void Scenes::Activate(Request& request) {
  request.over = true;
  std::vector<Scene*> replaced;
  if (request.mode == LoadMode::kSingle) {
    // Taken before the new scene joins the list, so that it does not replace itself.
    for (const auto& scene : loaded_) replaced.push_back(scene.get());
  }
  Scene& scene = *loaded_.emplace_back(std::move(request.scene));
  // Runs after the new scene has joined, so Remove finds one to make active when the old active
  // one goes.
  Remove(replaced);
  if (request.mode != LoadMode::kInert) scene.Wake();
  request.load->progress = 1;
  on_loaded.Raise(scene, request.mode);
  request.load->finished.Complete(scene);
}

void Scenes::Remove(std::vector<Scene*> scenes) {
  // Last callbacks may leave new objects behind.
  for (Scene* scene : scenes) {
    while (!scene->roots_.empty()) world_.DestroyNow(std::vector(scene->roots_));
  }
  std::vector<std::string> names;
  for (Scene* scene : scenes) {
    // Callbacks of a later scene may have added objects to an earlier one, so each is emptied once
    // more, now marked asleep.
    scene->awake_ = false;
    world_.DestroyNow(std::vector(scene->roots_));
    // Copied, as the scene is freed before on_unloaded is raised.
    names.push_back(scene->name());
  }
  const bool active_goes = std::ranges::count(scenes, active_);
  std::erase_if(loaded_, [&](const auto& scene) { return std::ranges::count(scenes, scene.get()); });
  if (active_goes) active_ = loaded_.front().get();

  // Raised last, when loaded_ and active_ already show the new state.
  for (const std::string& name : names) on_unloaded.Raise(name);
  if (active_goes) on_active_changed.Raise(*active_);
}

void Scenes::Clear() {
  std::vector<Scene*> all{kept_.get()};
  for (const auto& scene : loaded_) all.push_back(scene.get());
  for (const auto& request : requests_) {
    if (request->scene) all.push_back(request->scene.get());
  }
  std::vector<Object*> roots;
  // Last callbacks may add objects to a scene already emptied, so passes repeat until one finds no
  // roots in any of them.
  do {
    roots.clear();
    for (Scene* scene : all) {
      scene->awake_ = false;
      roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
    }
    world_.DestroyNow(roots);
  } while (!roots.empty());
}

}  // namespace zav
