/*
 * Moves display properties along easing curves on the virtual clock. Tweens::to records the target
 * and sets a clock timer; start captures the beginning values, update applies the value of the
 * moment to the started tweens, and finish, run by the timer, sets the end value and calls the
 * completion. active_ keeps tweens alive, while the timer callbacks hold weak references and do
 * nothing once the tween is gone. A done or cancelled tween stays in active_ until the next
 * update.
 */
#include "engine/tween.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

double ease(Easing easing, double p) {
  p = std::clamp(p, 0.0, 1.0);
  switch (easing) {
    case Easing::Linear:
      return p;
    case Easing::InExpo:
      // The formula alone gives about 0.001 at p = 0, so that end is set by hand; OutExpo does the
      // same at p = 1.
      return p == 0 ? 0 : std::pow(2, 10 * (p - 1));
    case Easing::OutExpo:
      return p == 1 ? 1 : 1 - std::pow(2, -10 * p);
    case Easing::InOutExpo:
      if (p == 0 || p == 1) return p;
      return p < 0.5 ? std::pow(2, 20 * p - 10) / 2 : (2 - std::pow(2, -20 * p + 10)) / 2;
    case Easing::InQuad:
      return p * p;
    case Easing::OutQuad:
      return p * (2 - p);
    case Easing::InOutQuad:
      return p < 0.5 ? 2 * p * p : 1 - std::pow(-2 * p + 2, 2) / 2;
    case Easing::OutBack: {
      const double c1 = 1.70158, c3 = c1 + 1;
      // Runs past the target before it settles: p = 0.5 gives about 1.09, p = 1 gives 1.
      return 1 + c3 * std::pow(p - 1, 3) + c1 * std::pow(p - 1, 2);
    }
    case Easing::InOutSine:
      return -(std::cos(M_PI * p) - 1) / 2;
  }
  return p;
}

void Tween::cancel() {
  if (!pending()) return;
  if (started_ && clock_) apply(clock_->now());  // leave the object where the tween had it
  cancelled_ = true;
  if (timer_) timer_->cancel();
  // A cancelled tween never runs its completion; clearing it also frees what it captured.
  onComplete_ = nullptr;
}

void Tween::start(Time now) {
  auto obj = target_.lock();
  if (!obj) return;
  // Read when the delay is over, not when the tween was asked for, so changes made during the
  // delay count.
  from_ = {obj->x, obj->y, obj->xScale, obj->yScale, obj->rotation, obj->alpha};
  begin_ = now;
  started_ = true;
}

void Tween::apply(Time now) {
  auto obj = target_.lock();
  if (!obj || obj->removed() || !started_) return;
  const double span = static_cast<double>((end_ - begin_).count());
  // A tween of no length counts as complete, which avoids dividing by zero. For x from 100 to 300
  // over 1000 ms, linear, 250 ms in: p = 0.25 and x = 150.
  const double p = span <= 0 ? 1.0 : static_cast<double>((now - begin_).count()) / span;
  const double k = ease(easing_, p);
  auto mix = [k](double from, const std::optional<double>& to, double& out) {
    if (to) out = from + (*to - from) * k;
  };
  mix(from_.x, to_.x, obj->x);
  mix(from_.y, to_.y, obj->y);
  mix(from_.xScale, to_.xScale, obj->xScale);
  mix(from_.yScale, to_.yScale, obj->yScale);
  mix(from_.rotation, to_.rotation, obj->rotation);
  mix(from_.alpha, to_.alpha, obj->alpha);
}

TweenRef Tweens::to(const ObjectRef& obj, To to, Duration time, Easing easing,
                    std::function<void()> onComplete, Duration delay) {
  auto tween = std::make_shared<Tween>();
  if (!obj || obj->removed()) {
    // Born done: with no object to move, onComplete never runs.
    tween->done_ = true;
    return tween;
  }
  tween->clock_ = &clock_;
  tween->target_ = obj;
  tween->to_ = to;
  tween->easing_ = easing;
  tween->onComplete_ = std::move(onComplete);
  if (time < Duration::zero()) time = Duration::zero();
  if (delay < Duration::zero()) delay = Duration::zero();
  tween->end_ = clock_.now() + delay + time;
  active_.push_back(tween);
  std::weak_ptr<Tween> weak = tween;
  auto finishNow = [this, weak] {
    if (auto t = weak.lock()) finish(t);
  };
  if (delay == Duration::zero()) {
    tween->start(clock_.now());
    tween->timer_ = clock_.after(time, finishNow, obj->watch());
  } else {
    tween->timer_ = clock_.after(
        delay,
        [this, weak, time, finishNow, watch = obj->watch()] {
          auto t = weak.lock();
          if (!t || t->cancelled_) return;
          t->start(clock_.now());
          t->timer_ = clock_.after(time, finishNow, watch);
        },
        obj->watch());
  }
  return tween;
}

std::vector<TweenRef> Tweens::dissolve(const ObjectRef& a, const ObjectRef& b, Duration time,
                                       std::function<void()> onComplete) {
  // Must come before the tweens are made, since to() reads b's starting alpha at once when there
  // is no delay.
  if (b) b->alpha = 0, b->isVisible = true;
  return {to(a, {.alpha = 0.0}, time), to(b, {.alpha = 1.0}, time, Easing::Linear, std::move(onComplete))};
}

void Tweens::finish(const TweenRef& tween) {
  if (tween->cancelled_ || tween->done_) return;
  tween->apply(tween->end_);
  // Marked done and emptied before the callback runs, as that may cancel this tween or start
  // another on the same object.
  tween->done_ = true;
  auto done = std::move(tween->onComplete_);
  tween->onComplete_ = nullptr;
  if (done) done();
}

void Tweens::update() {
  const Time now = clock_.now();
  std::erase_if(active_, [](const TweenRef& t) {
    auto obj = t->target_.lock();
    return t->cancelled_ || t->done_ || !obj || obj->removed();
  });
  for (auto& t : active_)
    if (t->started_) t->apply(now);
}

}  // namespace engine
