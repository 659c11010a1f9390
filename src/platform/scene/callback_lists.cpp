/*
 * Visits the active components that use a step, frame or late-frame callback, in the order of
 * their types. Components wait in a queue until RunFirstFrames files them and gives them
 * OnFirstFrame; Run does this before its own pass, so that newcomers have their first frame before
 * they are stepped. The flag listed_ keeps a component from being queued twice.
 */
#include "platform/scene/callback_lists.h"

namespace zav {
namespace {

constexpr std::array kMembers{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};

bool IsGone(const Ref<Component>& component) { return !component; }

}  // namespace

void SortByOrder(std::vector<Ref<Component>>& components) {
  // Dead references go first, because the sort reads the type of each.
  std::erase_if(components, IsGone);
  const auto order = [](const Ref<Component>& component) { return component->type().order; };
  if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

void CallbackLists::Enlist(Component& component) {
  if (!std::exchange(component.listed_, true)) newcomers_.push_back(component);
}

void CallbackLists::RunFirstFrames() {
  if (newcomers_.empty()) return;
  while (!newcomers_.empty()) {
    // OnFirstFrame may enlist more, which land in the emptied queue and make another round.
    std::vector<Ref<Component>> batch = std::exchange(newcomers_, {});
    SortByOrder(batch);
    for (const Ref<Component>& component : batch) {
      // An inactive newcomer is forgotten here, so that its next activation can enlist it again.
      component->listed_ = component->active();
      if (!component->active()) continue;
      for (size_t i = 0; i < lists_.size(); ++i) {
        if (component->type().Uses(static_cast<Callback>(i))) lists_[i].push_back(component);
      }
      component->world().Guard(*component, [&] { component->OnFirstFrame(); });
    }
  }
  for (auto& list : lists_) SortByOrder(list);
}

void CallbackLists::Run(Callback callback) {
  RunFirstFrames();
  const size_t index = static_cast<size_t>(callback);
  bool any_gone = false;
  for (const Ref<Component>& entry : lists_[index]) {
    Component* component = entry.get();
    any_gone |= !component;
    if (!component || !component->active()) continue;
    component->world().Guard(*component, [&] { (component->*kMembers[index])(); });
  }
  if (any_gone) std::erase_if(lists_[index], IsGone);
}

}  // namespace zav
