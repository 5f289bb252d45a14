/*
 * Builds small effects out of tweens chained on one object. begin stops the running effect and
 * reads the rest scale, run starts a list of steps, and runStep makes one tween per step whose
 * completion starts the next, until the shared Effect::State is marked completed and its waiters
 * run. The pulses go through pulse instead, which swings between two targets for a number of
 * cycles or without end. Both keep the current tween in the object's tween field; cancelling it
 * drops its completion and so stops the whole chain.
 */
#include "help/eff.hpp"

#include "engine/engine.hpp"
#include "state/app.hpp"

namespace mirevo {

using engine::Easing;
using engine::To;

const Effect& Effect::then(std::function<void()> fn) const {
  // A waiter that comes late runs at once, inside this call; the others run in the order they were
  // added.
  if (state_->completed) {
    if (fn) fn();
  } else {
    state_->then.push_back(std::move(fn));
  }
  return *this;
}

engine::Until Effect::operator co_await() const {
  return engine::Until([state = state_](const engine::Resume& resume) {
    if (state->completed)
      resume();
    else
      state->then.emplace_back(resume);
  });
}

// Rest values, once set, are not overwritten, so an effect begun while another has changed the
// object still returns to the recorded size. With a rest scale of 0.5 and a current scale of 0.6,
// the rest stays 0.5.
void Eff::fillRest(engine::DisplayObject& obj, bool position) {
  if (!obj.dxScale) obj.dxScale = obj.xScale;
  if (!obj.dyScale) obj.dyScale = obj.yScale;
  if (position) {
    if (!obj.dx) obj.dx = obj.x;
    if (!obj.dy) obj.dy = obj.y;
  }
}

void Eff::cancelCurrent(engine::DisplayObject& obj) {
  if (obj.tween) obj.tween->cancel();
  obj.tween.reset();
}

Eff::Start Eff::begin(engine::DisplayObject& obj, const EffOptions& o, double defaultTime, bool position) {
  cancelCurrent(obj);  // the earlier effect stops where it is
  fillRest(obj, position);
  return {o.time.value_or(defaultTime), *obj.dxScale, *obj.dyScale};
}

Effect Eff::run(const engine::ObjectRef& obj, std::vector<Step> steps, bool remove, bool registered) {
  auto state = std::make_shared<Effect::State>();
  // The first stage alone: a Pulse at the default 900 ms reports 900 but completes after 1800.
  state->firstStageMs = steps.empty() ? 0 : steps.front().ms;
  runStep(obj, std::make_shared<std::vector<Step>>(std::move(steps)), 0, state, remove, registered);
  return Effect(state);
}

void Eff::runStep(const engine::ObjectRef& obj, const std::shared_ptr<std::vector<Step>>& steps,
                  std::size_t i, const std::shared_ptr<Effect::State>& state, bool remove, bool registered) {
  if (i == steps->size()) {
    // Set before the waiters run, so a then() called from one of them runs at once instead of
    // joining a list already taken out. Removal comes last, so waiters run before the effect takes
    // the object away.
    state->completed = true;
    for (auto& fn : std::exchange(state->then, {}))
      if (fn) fn();
    if (remove) obj->removeSelf();
    return;
  }
  const Step& step = (*steps)[i];
  // Weak, because the object holds the tween and the tween holds this completion; a strong
  // reference would close a cycle.
  std::weak_ptr<engine::DisplayObject> weak = obj;
  auto tween = app_.engine.tweens.to(obj, step.to, engine::fromMs(step.ms), step.easing,
                                     [this, weak, steps, i, state, remove, registered] {
                                       if (auto o = weak.lock())
                                         runStep(o, steps, i + 1, state, remove, registered);
                                     });
  obj->tween = tween;
  if (i == 0) state->firstStage = tween;
  // Every stage is a new tween, so each one is registered as it starts. An object in no scene runs
  // its stage unregistered.
  if (registered)
    if (auto* scene = engine::sceneOf(*obj)) scene->registry().add(tween);
}

Effect Eff::animation(const engine::ObjectRef& obj, Attention name, EffOptions o) {
  if (!obj) return Effect();
  const auto [T, rx, ry] = begin(*obj, o, 900);
  const To rest = To::scale(rx, ry);
  std::vector<Step> s;
  switch (name) {
    case Attention::Pulse:
      // Scales are multiples of the rest scale: at rest 0.5 the object swells to 0.6. Alpha ends
      // at 1 whatever it was before.
      s = {{{.xScale = 1.2 * rx, .yScale = 1.2 * ry, .alpha = 0.5}, T, Easing::InExpo},
           {{.xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutExpo}};
      break;
    case Attention::FlattenY:
      // A scale of exactly 0 would leave the transform without an inverse; 0.0001 looks just as
      // flat.
      s = {{{.xScale = 1.1 * rx, .yScale = 0.0001, .alpha = 0.5}, T, Easing::InExpo},
           {{.xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutExpo}};
      break;
    case Attention::FlattenX:
      s = {{{.xScale = 0.0001, .yScale = 1.1 * ry, .alpha = 0.5}, T, Easing::InExpo},
           {{.xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutExpo}};
      break;
    case Attention::Spin:
      // The second stage turns back from 360 to 0, so the object ends at rotation 0 whatever it
      // began with.
      s = {{{.rotation = 360.0}, T, Easing::InExpo}, {{.rotation = 0.0}, T, Easing::OutExpo}};
      break;
    case Attention::Pop:
      // The stages add up to more than T: with 900 ms they take 450 + 450 + 150 = 1050.
      s = {{{.xScale = 0.3 * rx, .yScale = 0.001}, T / 2, Easing::InExpo},
           {To::scale(1.3 * rx, 1.3 * ry), T / 2, Easing::InOutExpo},
           {rest, T / 6, Easing::OutExpo}};
      break;
    case Attention::FlyTo: {
      const engine::Point pos = o.pos.value_or(engine::Point{400, 240});
      const engine::Point sc = o.scale.value_or(engine::Point{1, 1});
      // y holds still in the first stage and moves in the second. These scales are absolute, not
      // multiples of the rest scale.
      s = {{{.x = 400.0, .xScale = 0.1, .yScale = 0.1}, T / 2, Easing::InExpo},
           {{.x = pos.x, .y = pos.y, .xScale = sc.x, .yScale = sc.y}, T / 2, Easing::OutExpo}};
      break;
    }
  }
  return run(obj, std::move(s), false);
}

Effect Eff::click(const engine::ObjectRef& obj, EffOptions o) {
  if (!obj) return Effect();
  const auto [T, rx, ry] = begin(*obj, o, 70);
  // Without this, a quick second press would start from wherever the cancelled bounce stopped. At
  // rest 1 the scale then goes to 0.9, 1.1 and 1, by default in 70 ms each.
  obj->setScale(rx, ry);
  return run(obj,
             {{To::scale(o.scale1 * rx, o.scale1 * ry), T, Easing::InExpo},
              {To::scale(o.scale2 * rx, o.scale2 * ry), T, Easing::InOutExpo},
              {To::scale(rx, ry), T, Easing::OutExpo}},
             false);
}

// One cycle is a leg out and a leg back of ms each, and done counts the cycles finished before
// this one. The legs hold the object weakly, so a pulse does not keep it alive.
void Eff::pulse(const engine::ObjectRef& obj, const std::function<engine::To()>& far,
                const std::function<engine::To()>& back, double ms, int loop, bool registered,
                bool checkRemoved, int done) {
  if (checkRemoved && obj->removed()) return;
  cancelCurrent(*obj);
  std::weak_ptr<engine::DisplayObject> weak = obj;
  auto legBack = [this, weak, far, back, ms, loop, registered, checkRemoved, done] {
    auto o = weak.lock();
    if (!o || (checkRemoved && o->removed())) return;
    cancelCurrent(*o);
    auto afterBack = [this, weak, far, back, ms, loop, registered, checkRemoved, done] {
      auto o2 = weak.lock();
      if (!o2) return;
      // loop = 0 stops after one cycle and loop = 2 after three; a negative loop goes on.
      if (loop >= 0 && done + 1 >= loop + 1) {
        o2->tween.reset();
        return;
      }
      pulse(o2, far, back, ms, loop, registered, checkRemoved, done + 1);
    };
    o->tween = app_.engine.tweens.to(o, back(), engine::fromMs(ms), Easing::Linear, afterBack);
    if (registered)
      if (auto* scene = engine::sceneOf(*o)) scene->registry().add(o->tween);
  };
  obj->tween = app_.engine.tweens.to(obj, far(), engine::fromMs(ms), Easing::Linear, legBack);
  if (registered)
    if (auto* scene = engine::sceneOf(*obj)) scene->registry().add(obj->tween);
}

engine::TweenRef Eff::effScale(const engine::ObjectRef& obj, EffOptions o) {
  if (!obj) return nullptr;
  fillRest(*obj, false);
  // Taken from the rest scale, not the current one, so a pulse restarted halfway keeps its size.
  const double rx = *obj->dxScale, ry = *obj->dyScale;
  const engine::Point f = o.scale.value_or(engine::Point{0.95, 0.95});
  pulse(
      obj, [=] { return To::scale(f.x * rx, f.y * ry); }, [=] { return To::scale(rx, ry); },
      o.time.value_or(1000), o.loop, false, true, 0);
  // This is the first leg's tween. Later legs replace it in the object's tween field, so that
  // field is what holds the running leg.
  return obj->tween;
}

void Eff::effTran(const engine::ObjectRef& obj, EffOptions o) {
  if (!obj) return;
  // The way back leads to the position at the time of the call, read before pulse cancels an
  // earlier effect.
  const engine::Point to = o.pos.value_or(engine::Point{400, 240}), from = obj->position();
  pulse(
      obj, [=] { return To::pos(to.x, to.y); }, [=] { return To::pos(from.x, from.y); },
      o.time.value_or(1000), o.loop, true, false, 0);
}

void Eff::effRotation(const engine::ObjectRef& obj, EffOptions o) {
  if (!obj) return;
  const double to = o.rota, from = obj->rotation;
  pulse(
      obj, [=] { return To{.rotation = to}; }, [=] { return To{.rotation = from}; }, o.time.value_or(1000),
      o.loop, true, false, 0);
}

void Eff::effAlpha(const engine::ObjectRef& obj, EffOptions o) {
  if (!obj) return;
  // Unlike the position and rotation pulses, the way back goes to a fixed value, alpha 1, not to
  // the one at the call.
  const double to = o.alpha;
  pulse(
      obj, [=] { return To{.alpha = to}; }, [] { return To{.alpha = 1.0}; }, o.time.value_or(1000), o.loop,
      true, false, 0);
}

}  // namespace mirevo
