#pragma once
// Tweens: display properties moved from their values at the start to targets over a time, on a
// curve. A tween ends at its exact due time on the clock; in between, values follow each frame.
// A tween whose object is removed ends silently; so does a cancelled one.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/clock.hpp"
#include "engine/display.hpp"

namespace engine {

enum class Easing { Linear, InExpo, OutExpo, InOutExpo, InQuad, OutQuad, InOutQuad, OutBack, InOutSine };

// Progress p of 0 to 1 along the curve.
double ease(Easing easing, double p);

// Targets of a tween; unset properties keep their course.
struct To {
  std::optional<double> x, y, xScale, yScale, rotation, alpha;
  static To scale(double s) { return {.xScale = s, .yScale = s}; }
  static To scale(double sx, double sy) { return {.xScale = sx, .yScale = sy}; }
  static To pos(double px, double py) { return {.x = px, .y = py}; }
};
static_assert(std::is_trivially_destructible_v<To>);

class Tween {
 public:
  void cancel();
  bool pending() const { return !cancelled_ && !done_; }
  Time endsAt() const { return end_; }

 private:
  friend class Tweens;
  void apply(Time now);
  void start(Time now);

  Clock* clock_ = nullptr;
  std::weak_ptr<DisplayObject> target_;
  To to_;
  struct From {
    double x, y, xScale, yScale, rotation, alpha;
  } from_{};
  Time begin_{}, end_{};
  Easing easing_ = Easing::Linear;
  bool started_ = false, cancelled_ = false, done_ = false;
  TimerRef timer_;
  std::function<void()> onComplete_;
};

class Tweens {
 public:
  explicit Tweens(Clock& clock) : clock_(clock) {}

  // Moves obj toward the targets over time, after delay; onComplete runs once at the end.
  TweenRef to(const ObjectRef& obj, To to, Duration time, Easing easing = Easing::Linear,
              std::function<void()> onComplete = {}, Duration delay = Duration::zero());
  // Fades a out and b in over the same time.
  std::vector<TweenRef> dissolve(const ObjectRef& a, const ObjectRef& b, Duration time,
                                 std::function<void()> onComplete = {});

  // Brings every running tween to the value it has now.
  void update();
  std::size_t running() const { return active_.size(); }

 private:
  void finish(const TweenRef& tween);
  Clock& clock_;
  std::vector<TweenRef> active_;
};

}  // namespace engine
