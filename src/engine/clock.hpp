#pragma once
// The virtual clock: one-shot and repeating timers and the 60 Hz frame tick, fired strictly in
// order of their due time. A timer started from a callback counts from that callback's due time,
// not from the frame in which it happened to run, so chains of waits do not drift.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "engine/life.hpp"
#include "engine/time.hpp"

namespace engine {

class Clock;

// A pending timer. Cancelling a timer that has fired or was cancelled does nothing.
class Timer {
 public:
  void cancel() { cancelled_ = true; }
  bool pending() const { return !cancelled_ && !done_; }
  Time due() const { return due_; }

 private:
  friend class Clock;
  Time due_{};
  Duration period_{};
  int remaining_ = 1;  // ticks left; 0 means endless
  bool cancelled_ = false;
  bool done_ = false;
  std::function<void()> fn_;
  std::optional<Life::Watch> owner_;  // when set, the timer is inert once its owner has gone
};
using TimerRef = std::shared_ptr<Timer>;

class Clock {
 public:
  Time now() const { return now_; }
  std::int64_t frames() const { return frames_; }

  // Calls fn once, delay from now.
  TimerRef after(Duration delay, std::function<void()> fn, std::optional<Life::Watch> owner = {});
  // Calls fn every period; count 0 repeats until cancelled.
  TimerRef every(Duration period, std::function<void()> fn, int count = 0,
                 std::optional<Life::Watch> owner = {});

  // Moves time forward by dt, firing every timer and frame tick that falls due, in order.
  void advance(Duration dt);

  // Calls fn on every 60 Hz tick, after the timers due at or before it, until the timer is
  // cancelled or its owner has gone.
  TimerRef everyFrame(std::function<void()> fn, std::optional<Life::Watch> owner = {});
  // Called after every event the clock fires: the engine's safe point for deferred work.
  void onSettle(std::function<void()> fn) { settle_ = std::move(fn); }

 private:
  struct Entry {
    Time due;
    std::uint64_t order;
    TimerRef timer;
    bool operator>(const Entry& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }
  };
  void schedule(const TimerRef& timer);
  void fire(const TimerRef& timer);

  Time now_{};
  std::int64_t frames_ = 0;
  std::uint64_t order_ = 0;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
  void tick();
  std::vector<TimerRef> frameListeners_;
  std::function<void()> settle_;
};

}  // namespace engine
