#pragma once
// `eff`: the app's stock of small animations. Every page uses them so that the same call looks the
// same everywhere. Each effect is a short chain of tweens with fixed proportions and curves:
//   show      an entrance         hide    an exit
//   animation an attention effect click   a press bounce
//   effScale  a pulse             effTran, effRotation, effAlpha: further pulses
// An object runs one effect at a time: a new effect cancels the stage that the object's `tween`
// field holds, so the earlier effect never completes. Every stage of show, hide, animation and click
// is registered with the page that holds the object, so leaving the page stops it.
//
// What an effect gives back: ms(), the length of its first stage; then(fn) or co_await, to go on when
// it has completed.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/display.hpp"
#include "engine/script.hpp"
#include "engine/tween.hpp"

namespace mirevo {

class App;

enum class Show {
  Appear,     // fade in (default)
  ZoomIn,     // "zoom+": grow from nothing past the rest scale and settle
  ZoomOut,    // "zoom-": shrink from large, half faded
  FromRight,  // slide in from beyond the right edge, overshoot, settle
  FromLeft,
  FromTop,
  FromBottom,
  TopAlpha,     // drop from half height while fading in
  BottomAlpha,  // rise from below while fading in
  FromBig,
  Rotation,
  ZoomLeft,
  ZoomRight,
  ZoomTop,
};

enum class Hide {
  Appear,   // fade out (default)
  ZoomOut,  // "zoom-": swell a little, then shrink to nothing
  ZoomIn,   // "zoom+": settle, then swell and fade
  ToRight,  // step back, then leave by the right edge
  ToLeft,
  ToBottom,
  ToTop,
  TopAlpha,     // rise a little while fading out
  BottomAlpha,  // sink a little while fading out
  ToBig,
  Rotation,
};

enum class Attention {
  Pulse,     // "1": swell and fade a little, and back (default)
  FlattenY,  // "2": squash to a line across
  FlattenX,  // "3": squash to a line down
  Spin,      // "4": one turn and back
  Pop,       // "5": flip flat, pop past the rest scale, settle
  FlyTo,     // "6": fly to a point
};

// Options of an effect; what an effect does not read it ignores.
struct EffOptions {
  std::optional<double> time;            // base length T in ms (default 900; click 70; the pulses 1000)
  bool remove = false;                   // show and hide: remove the object after it completed
  double rotation = 0;                   // rotation some effects give at their start
  std::optional<double> xscale, yscale;  // "zoom-" start scale of show, "zoom+" end scale of hide
  std::optional<engine::Point> pos;      // FlyTo end point; effTran far point (default 400, 240)
  std::optional<engine::Point> scale;    // FlyTo end scale; effScale factors at the small end
  double scale1 = 0.9, scale2 = 1.1;     // click: factors at the end of its first and second stage
  int loop = -1;                         // pulses: negative endless, else loop + 1 cycles
  double rota = 45;                      // effRotation far rotation
  double alpha = 0.5;                    // effAlpha far alpha
};
static_assert(std::is_trivially_destructible_v<EffOptions>);

// A running effect.
class Effect {
 public:
  struct State {
    double firstStageMs = 0;
    bool completed = false;
    std::vector<std::function<void()>> then;
    std::weak_ptr<engine::Tween> firstStage;  // weak: the stage's own completion holds this state
  };
  Effect() : state_(std::make_shared<State>()) {}
  explicit Effect(std::shared_ptr<State> state) : state_(std::move(state)) {}

  double ms() const { return state_->firstStageMs; }
  engine::Duration firstStage() const { return engine::fromMs(state_->firstStageMs); }
  engine::TweenRef handle() const { return state_->firstStage.lock(); }
  // Runs fn when the effect completes (never when it is cancelled or swept).
  const Effect& then(std::function<void()> fn) const;
  // Waits until the effect completes.
  engine::Until operator co_await() const;

 private:
  std::shared_ptr<State> state_;
};

class Eff {
 public:
  explicit Eff(App& app) : app_(app) {}

  Effect show(const engine::ObjectRef& obj, Show name = Show::Appear, EffOptions o = {});
  Effect hide(const engine::ObjectRef& obj, Hide name = Hide::Appear, EffOptions o = {});
  Effect animation(const engine::ObjectRef& obj, Attention name = Attention::Pulse, EffOptions o = {});
  Effect click(const engine::ObjectRef& obj, EffOptions o = {});
  // The pulse: not registered with the page; ends with the object, another effect, or its count.
  engine::TweenRef effScale(const engine::ObjectRef& obj, EffOptions o = {});
  void effTran(const engine::ObjectRef& obj, EffOptions o = {});
  void effRotation(const engine::ObjectRef& obj, EffOptions o = {});
  void effAlpha(const engine::ObjectRef& obj, EffOptions o = {});

  // Fills the rest scale (and for show the rest position) where unset.
  static void fillRest(engine::DisplayObject& obj, bool position);

 private:
  struct Step {
    engine::To to;
    double ms;
    engine::Easing easing;
  };
  // What every effect starts from: its base time T and the rest scale (rx, ry).
  struct Start {
    double T, rx, ry;
  };
  // Cancels the object's running effect and fills its rest fields; show also its rest position.
  Start begin(engine::DisplayObject& obj, const EffOptions& o, double defaultTime, bool position = false);
  Effect run(const engine::ObjectRef& obj, std::vector<Step> steps, bool remove, bool registered = true);
  void runStep(const engine::ObjectRef& obj, const std::shared_ptr<std::vector<Step>>& steps, std::size_t i,
               const std::shared_ptr<Effect::State>& state, bool remove, bool registered);
  void cancelCurrent(engine::DisplayObject& obj);
  void pulse(const engine::ObjectRef& obj, const std::function<engine::To()>& far,
             const std::function<engine::To()>& back, double ms, int loop, bool registered, bool checkRemoved,
             int done);
  App& app_;
};

}  // namespace mirevo
