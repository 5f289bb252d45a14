#pragma once
// The timers and tweens that a page waits on. A page's sweep cancels all of them at once and starts
// afresh, so what a later callback registers lands in the new lists.

#include <utility>
#include <vector>

#include "engine/clock.hpp"
#include "engine/tween.hpp"

namespace engine {

class Registry {
 public:
  TimerRef add(TimerRef timer) {
    timers_.push_back(timer);
    return timer;
  }
  TweenRef add(TweenRef tween) {
    tweens_.push_back(tween);
    return tween;
  }
  void sweepTimers() {
    for (auto& t : std::exchange(timers_, {})) t->cancel();
  }
  void sweepTweens() {
    for (auto& t : std::exchange(tweens_, {})) t->cancel();
  }
  void sweep() {
    sweepTimers();
    sweepTweens();
  }
  std::size_t timers() const { return timers_.size(); }
  std::size_t tweens() const { return tweens_.size(); }

 private:
  std::vector<TimerRef> timers_;
  std::vector<TweenRef> tweens_;
};

}  // namespace engine
