#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace zav {

// Tells listeners, in the order they joined. A listener belongs to a component and goes with it.
template <class... Args>
class Event {
 public:
  void Listen(Component& owner, std::function<void(Args...)> handler) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, std::move(handler)});
  }
  void Forget(const Component& owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
  }
  void Clear() { listeners_.clear(); }
  bool HasListeners() const {
    return std::ranges::any_of(listeners_, [](const Listener& listener) { return bool(listener.owner); });
  }

  void Raise(Args... args) const {
    // Handlers may join or leave while they are being told.
    for (const Listener& listener : std::vector<Listener>(listeners_)) {
      if (!listener.owner) continue;
      listener.owner->world().Guard(*listener.owner, [&] { listener.handler(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Component> owner;
    std::function<void(Args...)> handler;
  };
  std::vector<Listener> listeners_;
};

// A result that arrives later, on the main thread. Copies share it. A routine can co_await it.
template <class T>
class Pending {
 public:
  bool done() const { return state_->done; }
  // Throws until it is done.
  const T& value() const { return state_->value.value(); }

  // Calls `handler` when it is done, unless `owner` is gone by then.
  void Then(Component& owner, std::function<void(const T&)> handler) const {
    done() ? handler(value()) : state_->arrived.Listen(owner, std::move(handler));
  }
  void Complete(T result) const {
    const std::shared_ptr<State> state = state_;
    state->value = std::move(result);
    state->done = true;
    std::exchange(state->arrived, {}).Raise(*state->value);
  }
  std::shared_ptr<const bool> done_flag() const { return {state_, &state_->done}; }

 private:
  struct State {
    bool done = false;
    std::optional<T> value;
    Event<const T&> arrived;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zav
