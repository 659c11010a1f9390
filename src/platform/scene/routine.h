#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zav {

// What a routine can wait for with co_await, besides a Pending.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {  // Of scaled time.
  float length;
};
struct RealSeconds {
  float length;
};

struct RoutineState;
template <class T>
class Pending;

// A step-wise routine: a member function that returns Routine and uses co_await. It does nothing until
// Component::Start runs it. Take its parameters by value, and do not make one from a lambda with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  template <class T>
  struct PendingWait {
    const Pending<T>& pending;
    bool await_ready() const { return pending.done(); }
    void await_suspend(Handle routine) const { routine.promise().WaitFor(pending.done_flag()); }
    T await_resume() const { return pending.value(); }
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    template <class T>
    PendingWait<T> await_transform(const Pending<T>& pending) {
      return {pending};
    }
    void WaitFor(std::shared_ptr<const bool> flag);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A started routine, or a delayed or repeating call. Dropping this does not stop it.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool running() const;
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace zav
