/*
 * Drives one game frame by frame. RunFrame advances the clock, lets systems and component
 * callbacks take turns in fixed phases, catches physics up in whole steps, and frees doomed
 * objects only after drawing. Exceptions from system phases and notifications end in
 * ReportFailure, so that the others still get their turn. Objects are found through the index by
 * name or tag, or by walking the roots of the awake scenes.
 */
#include "platform/scene/world.h"

#include "platform/scene/callback_lists.h"
#include "platform/scene/object_index.h"
#include "platform/scene/routines.h"
#include "platform/scene/scenes.h"

namespace zav {

World::World(Resources& resources, uint64_t seed)
    : resources_(resources),
      random_(seed),
      index_(std::make_unique<ObjectIndex>()),
      callbacks_(std::make_unique<CallbackLists>()),
      routines_(std::make_unique<Routines>()),
      scenes_(std::make_unique<Scenes>(*this)) {}

World::~World() {
  scenes_->Clear();
  routines_->Sweep();
  while (!systems_.empty()) {
    // Taken out of both lists before it is destroyed, so that while its destructor runs Existing
    // gives null for it but still finds the systems made earlier.
    const std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
    std::ranges::replace(systems_by_id_, last.get(), static_cast<System*>(nullptr));
  }
}

void World::RunFrame(float real_seconds, const std::function<void()>& draw) {
  ++clock_.frame;
  clock_.drawn = static_cast<bool>(draw);
  clock_.unscaled_delta = std::min(real_seconds, Clock::kLongestFrame);
  // A negative scale stops scaled time instead of running it backwards.
  clock_.delta = clock_.unscaled_delta * std::max(clock_.scale, 0.0f);
  clock_.unscaled_time += clock_.unscaled_delta;
  clock_.time += clock_.delta;

  RunSystems(&System::BeginFrame);
  callbacks_->RunFirstFrames();
  RunSteps();
  RunSystems(&System::AfterSteps);
  RunSystems(&System::BeforeFrame);
  callbacks_->Run(Callback::kFrame);
  routines_->Run(Routines::Moment::kAfterFrame);
  RunSystems(&System::Animate);
  callbacks_->Run(Callback::kLateFrame);
  RunSystems(&System::AfterLateFrame);
  if (draw) draw();
  routines_->Run(Routines::Moment::kEndOfFrame);

  DestroyDoomed();
  scenes_->Advance();
  routines_->Sweep();
  RunSystems(&System::EndFrame);
}

void World::RunSteps() {
  constexpr double kSlack = 1e-7;  // Two steps of 0.01f must fit a frame of 0.02f.
  const double frame_time = clock_.time;
  step_debt_ += clock_.delta;
  clock_.in_step = true;
  // With steps of 0.02, a debt of 0.005 and a delta of 0.03 make 0.035: one step runs, 0.015
  // before the frame's time, and step_blend becomes 0.75. The scale is read on each round, so a
  // callback that sets it to 0 halts the rest, and the debt waits.
  while (clock_.scale > 0 && step_debt_ + kSlack >= clock_.step) {
    step_debt_ -= clock_.step;
    clock_.time = frame_time - step_debt_;
    callbacks_->Run(Callback::kStep);
    RunSystems(&System::Step);
  }
  clock_.in_step = false;
  clock_.time = frame_time;
  // The slack can leave the debt a hair below zero, hence the clamp.
  clock_.step_blend = Clamp01(static_cast<float>(step_debt_ / clock_.step));
}

void World::RunSystems(void (System::*phase)()) {
  // By index: a system may be made during the walk.
  for (size_t i = 0; i < systems_.size(); ++i) {
    try {
      (systems_[i].get()->*phase)();
    } catch (const std::exception& error) {
      ReportFailure(error.what());
    }
  }
}

void World::NotifyAll(const std::function<void(Component&)>& call) {
  // The list is complete before the first call. A call may destroy components in it, hence the
  // test of each Ref.
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component && component->created()) Guard(*component, [&] { call(*component); });
  }
}

void World::NotifyPause(bool paused) {
  NotifyAll([&](Component& component) { component.OnPause(paused); });
}

void World::NotifyFocus(bool focused) {
  NotifyAll([&](Component& component) { component.OnFocus(focused); });
}

void World::NotifyQuit() { NotifyAll(&Component::OnQuit); }

// The count is shared by all worlds, so a world's table may hold null gaps for systems it has not
// made.
size_t World::NextSystemId() {
  static size_t next = 0;
  return next++;
}

void World::ThrowNotInstalled(const std::type_info& type) {
  throw std::logic_error(fmt::format("the system {} has not been installed", type.name()));
}

System& World::AddSystem(size_t id, std::unique_ptr<System> system) {
  if (id >= systems_by_id_.size()) systems_by_id_.resize(id + 1);
  // Thrown before anything is stored, so the first system stays in use and the new one is
  // destroyed.
  if (systems_by_id_[id]) throw std::logic_error("a system was installed twice");
  systems_by_id_[id] = system.get();
  return *systems_.emplace_back(std::move(system));
}

Ref<Object> World::Find(std::string_view name) const {
  // A map's objects are named by the paths of their templates, so a whole name wins over a path of names.
  for (Object* object : index_->Named(name))
    if (object->active()) return object;
  const size_t slash = name.find('/');
  if (slash == name.npos) return nullptr;
  // For "Canvas/Panel/Button" each object named Canvas is asked for "Panel/Button". One that lacks
  // it does not end the search.
  for (Object* object : index_->Named(name.substr(0, slash))) {
    const Ref<Object> found = object->FindChild(name.substr(slash + 1));
    if (found && found->active()) return found;
  }
  return nullptr;
}

Ref<Object> World::FindWithTag(std::string_view tag) const {
  const ObjectIndex::Objects& tagged = index_->Tagged(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

List<Ref<Object>> World::FindAllWithTag(std::string_view tag) const {
  const ObjectIndex::Objects& tagged = index_->Tagged(tag);
  return {tagged.begin(), tagged.end()};
}

std::vector<Object*> World::Roots() const {
  // Kept objects come first, so FindFirst prefers them.
  std::vector<Object*> roots = scenes_->kept().roots();
  for (const auto& scene : scenes_->loaded_) {
    if (scene->awake()) roots.insert(roots.end(), scene->roots().begin(), scene->roots().end());
  }
  return roots;
}

void World::ReportFailure(const Component& component, std::string_view reason) {
  ReportFailure(fmt::format("{} ({}): {}", component.object().Path(), component.type().name, reason));
}

void World::ReportFailure(const std::string& text) {
  constexpr size_t kMostFailures = 1000;
  // A repeated text is neither kept nor logged, so a fault that recurs in each frame does not
  // flood the log. Past 1000 different texts, new ones are dropped too.
  if (failures_.size() >= kMostFailures || std::ranges::count(failures_, text)) return;
  failures_.push_back(text);
  LogError("{}", text);
}

}  // namespace zav
