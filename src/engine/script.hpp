#pragma once
// Scripts: a page's storyboard written as a coroutine of waits.
//
//   Script judge(Tower tower) {
//     co_await say(tower.sound, Channel::Answer);
//     co_await wait(600ms);
//     ...
//   }
//
// A Script starts at once and runs to its first wait. Whoever holds the Script owns the coroutine:
// destroying it destroys the waits inside, which cancel what they were waiting on, so nothing of a
// page that was left can run. Awaiting a Script from another runs it as a step of that one.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class [[nodiscard]] Script {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    bool finished = false;

    Script get_return_object() { return Script(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        h.promise().finished = true;
        if (auto next = h.promise().continuation) return next;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Script() = default;
  Script(Script&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Script& operator=(Script&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Script() { reset(); }

  bool done() const { return !handle_ || handle_.promise().finished; }
  void reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  // Awaiting a script waits until it has run to its end.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(std::coroutine_handle<> parent) noexcept { handle_.promise().continuation = parent; }
  void await_resume() const noexcept {}

 private:
  explicit Script(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// A set of running scripts with one owner. Finished ones are let go as new ones come.
class Scripts {
 public:
  void spawn(Script script) {
    std::erase_if(running_, [](const Script& s) { return s.done(); });
    if (!script.done()) running_.push_back(std::move(script));
  }
  void clear() {
    auto ending = std::move(running_);
    running_.clear();
  }
  std::size_t size() const { return running_.size(); }

 private:
  std::vector<Script> running_;
};

// Resumes a waiting script at most once. Held by whatever will call back; inert once the wait is gone.
class Resume {
 public:
  struct State {
    std::coroutine_handle<> handle;
    bool armed = true;   // the awaiting coroutine still waits
    bool fired = false;  // resumed, or asked to before it suspended
    bool suspended = false;
  };
  Resume() = default;
  explicit Resume(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void operator()() const {
    if (!state_ || state_->fired || !state_->armed) return;
    state_->fired = true;
    if (state_->suspended) state_->handle.resume();
  }

 private:
  std::shared_ptr<State> state_;
};

// The general wait: start() is handed a Resume to call when the wait is over. A Resume called during
// start() does not suspend at all. Destroying the waiting coroutine disarms the Resume.
class Until {
 public:
  explicit Until(std::function<void(Resume)> start) : start_(std::move(start)) {}
  Until(const Until&) = delete;
  Until& operator=(const Until&) = delete;
  ~Until() {
    if (state_) state_->armed = false;
  }
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) {
    state_ = std::make_shared<Resume::State>();
    state_->handle = h;
    start_(Resume(state_));
    if (state_->fired) return false;
    state_->suspended = true;
    return true;
  }
  void await_resume() const noexcept {}

 private:
  std::function<void(Resume)> start_;
  std::shared_ptr<Resume::State> state_;
};

}  // namespace engine
