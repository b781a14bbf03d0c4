#pragma once
// A component's long-running routine: a C++ coroutine that waits for seconds, a condition or the
// next frame, and stops with its owner (destroyed or deactivated). Start one with
// Component::startRoutine(memberRoutine()).
#include <coroutine>
#include <functional>

namespace ed {

class Routine {
 public:
  struct promise_type {
    double wakeAt = 0;                 // game time before which the routine sleeps
    std::function<bool()> waitUntil;   // when set, the routine sleeps until it answers true
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }  // the world runs the first slice
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_ = nullptr;
};

// co_await WaitSeconds{1.0};
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// WaitUntil until{[&]{ return done; }};  co_await until;
// Name the awaiter: GCC 12 may destroy a temporary co_await operand twice, and a condition that
// captures something with a destructor would then free it twice.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) { h.promise().waitUntil = condition; }
  void await_resume() const noexcept {}
};

// co_await NextFrame{};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wakeAt = 0; }
  void await_resume() const noexcept {}
};

}  // namespace ed
