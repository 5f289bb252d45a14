/*
 * Runs virtual time as a merge of queued timers and 60 Hz frame ticks. advance() jumps now_ to the
 * earliest event, fires it, calls settle_ and looks again, so a timer started by a callback still
 * fires in the same call if it falls due before the target. Frame listeners stay in a list of
 * their own that tick() walks.
 */
#include "engine/clock.hpp"

namespace engine {

TimerRef Clock::after(Duration delay, std::function<void()> fn, std::optional<Life::Watch> owner) {
  return every(delay, std::move(fn), 1, std::move(owner));
}

TimerRef Clock::every(Duration period, std::function<void()> fn, int count,
                      std::optional<Life::Watch> owner) {
  auto timer = std::make_shared<Timer>();
  timer->period_ = period < Duration::zero() ? Duration::zero() : period;
  if (count != 1 && timer->period_ < 1ms) timer->period_ = 1ms;  // a repeating timer must move time on
  timer->due_ = now_ + timer->period_;
  timer->remaining_ = count < 0 ? 0 : count;
  timer->fn_ = std::move(fn);
  timer->owner_ = std::move(owner);
  schedule(timer);
  return timer;
}

void Clock::schedule(const TimerRef& timer) {
  // order_ breaks ties: timers due at the same time fire in the order they were queued.
  queue_.push(Entry{timer->due_, order_++, timer});
}

void Clock::fire(const TimerRef& timer) {
  if (timer->cancelled_ || (timer->owner_ && !timer->owner_->alive())) {
    timer->done_ = true;
    timer->fn_ = nullptr;
    return;
  }
  // With count 3 and a period of 100 ms, remaining_ goes 3, 2, 1 and the timer fires at 100, 200
  // and 300 ms. An endless timer holds 0, which is never counted down.
  bool last = timer->remaining_ == 1;
  if (timer->remaining_ > 1) --timer->remaining_;
  if (last) {
    timer->done_ = true;
  } else {
    timer->due_ += timer->period_;
    schedule(timer);
  }
  // Keep the callback alive while it runs: it may cancel its own timer.
  auto fn = last ? std::move(timer->fn_) : timer->fn_;
  if (fn) fn();
}

void Clock::advance(Duration dt) {
  const Time target = now_ + (dt < Duration::zero() ? Duration::zero() : dt);
  for (;;) {
    const Time nextTick = frameTick(frames_ + 1);
    // A timer due exactly on a tick goes first, so that tick's listeners see what it did.
    const bool timerFirst = !queue_.empty() && queue_.top().due <= nextTick;
    const Time next = timerFirst ? queue_.top().due : nextTick;
    if (next > target) break;
    now_ = next;
    if (timerFirst) {
      TimerRef timer = queue_.top().timer;
      queue_.pop();
      if (timer->due_ != next) continue;  // a stale entry
      fire(timer);
    } else {
      ++frames_;
      tick();
    }
    if (settle_) settle_();
  }
  now_ = target;
}

}  // namespace engine

namespace engine {

TimerRef Clock::everyFrame(std::function<void()> fn, std::optional<Life::Watch> owner) {
  auto timer = std::make_shared<Timer>();
  timer->remaining_ = 0;
  timer->fn_ = std::move(fn);
  timer->owner_ = std::move(owner);
  frameListeners_.push_back(timer);
  return timer;
}

void Clock::tick() {
  std::erase_if(frameListeners_,
                [](const TimerRef& t) { return t->cancelled_ || (t->owner_ && !t->owner_->alive()); });
  // Listeners added during this tick start on the next one.
  auto listeners = frameListeners_;
  for (auto& t : listeners) {
    // Checked again because an earlier listener in this same tick may have cancelled this one or
    // ended its owner.
    if (t->cancelled_ || (t->owner_ && !t->owner_->alive())) continue;
    auto fn = t->fn_;
    fn();
  }
}

}  // namespace engine
