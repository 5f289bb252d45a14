#include "help/eff.hpp"

#include "engine/engine.hpp"
#include "state/app.hpp"

namespace mirevo {

using engine::Easing;
using engine::To;

const Effect& Effect::then(std::function<void()> fn) const {
  if (state_->completed) {
    if (fn) fn();
  } else {
    state_->then.push_back(std::move(fn));
  }
  return *this;
}

engine::Until Effect::operator co_await() const {
  return engine::Until([state = state_](engine::Resume resume) {
    if (state->completed)
      resume();
    else
      state->then.push_back(resume);
  });
}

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

Effect Eff::run(const engine::ObjectRef& obj, std::vector<Step> steps, bool remove, bool registered) {
  auto state = std::make_shared<Effect::State>();
  state->firstStageMs = steps.empty() ? 0 : steps.front().ms;
  runStep(obj, std::make_shared<std::vector<Step>>(std::move(steps)), 0, state, remove, registered);
  return Effect(state);
}

void Eff::runStep(const engine::ObjectRef& obj, std::shared_ptr<std::vector<Step>> steps, std::size_t i,
                  std::shared_ptr<Effect::State> state, bool remove, bool registered) {
  if (i == steps->size()) {
    state->completed = true;
    for (auto& fn : std::exchange(state->then, {}))
      if (fn) fn();
    if (remove) obj->removeSelf();
    return;
  }
  const Step& step = (*steps)[i];
  std::weak_ptr<engine::DisplayObject> weak = obj;
  auto tween = app_.engine.tweens.to(obj, step.to, engine::fromMs(step.ms), step.easing,
                                     [this, weak, steps, i, state, remove, registered] {
                                       if (auto o = weak.lock())
                                         runStep(o, steps, i + 1, state, remove, registered);
                                     });
  obj->tween = tween;
  if (i == 0) state->firstStage = tween;
  if (registered)
    if (auto* scene = engine::sceneOf(*obj)) scene->registry().add(tween);
}

Effect Eff::show(const engine::ObjectRef& obj, Show name, EffOptions o) {
  if (!obj) return Effect();
  auto& ob = *obj;
  cancelCurrent(ob);  // the earlier effect stops where it is
  ob.alpha = 1;
  ob.isVisible = true;
  fillRest(ob, true);
  const double T = o.time.value_or(900);
  const double rx = *ob.dxScale, ry = *ob.dyScale;
  const double x0 = ob.x, y0 = ob.y, W = ob.contentWidth(), H = ob.contentHeight();
  std::vector<Step> s;
  switch (name) {
    case Show::Appear:
      ob.alpha = 0;
      s = {{{.alpha = 1.0}, T, Easing::Linear}};
      break;
    case Show::ZoomIn:
      ob.setScale(0.001);
      s = {{To::scale(rx + 0.2, ry + 0.2), T, Easing::InExpo}, {To::scale(rx, ry), T / 3, Easing::OutExpo}};
      break;
    case Show::ZoomOut:
      ob.setScale(o.xscale.value_or(app_.global.dxSacle), o.yscale.value_or(app_.global.dySacle));
      ob.alpha = 0.5;
      s = {{{.xScale = rx - 0.1, .yScale = ry - 0.1, .alpha = 1.0}, T, Easing::InExpo},
           {To::scale(rx, ry), 100, Easing::OutExpo}};
      break;
    case Show::FromRight:
      ob.x = 800 + W;
      s = {{{.x = 0.9 * x0}, T, Easing::InExpo}, {{.x = x0}, T / 3, Easing::OutExpo}};
      break;
    case Show::FromLeft:
      ob.x = -W;
      s = {{{.x = 1.1 * x0}, T, Easing::InExpo}, {{.x = x0}, T / 3, Easing::OutExpo}};
      break;
    case Show::FromTop:
    case Show::FromBottom:
      ob.y = name == Show::FromTop ? -W : 480 + W;
      s = {{{.y = 1.3 * y0}, T, Easing::InExpo}, {{.y = y0}, T / 3, Easing::OutExpo}};
      break;
    case Show::TopAlpha:
      ob.alpha = 0;
      ob.y = 0.5 * y0;
      s = {{{.y = y0, .alpha = 1.0}, T, Easing::InExpo}};
      break;
    case Show::BottomAlpha:
      ob.rotation = o.rotation;
      ob.alpha = 0;
      ob.y = 1.3 * y0;
      s = {{{.y = y0, .alpha = 1.0}, T, Easing::InExpo}};
      break;
    case Show::FromBig:
      ob.rotation = o.rotation;
      ob.alpha = 0.7;
      ob.setScale(3.5 * rx, ry);
      ob.x = 400, ob.y = 480 + H;
      s = {{{.x = x0, .y = y0, .xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutQuad}};
      break;
    case Show::Rotation:
      ob.rotation = 360;
      ob.alpha = 0;
      ob.setScale(0.1);
      s = {{{.xScale = rx, .yScale = ry, .rotation = 0.0, .alpha = 1.0}, T, Easing::InOutExpo}};
      break;
    case Show::ZoomLeft:
    case Show::ZoomRight: {
      const double start = name == Show::ZoomLeft ? -W : 800 + W;
      ob.x = start;
      s = {{{.x = (start + x0) / 2, .xScale = rx / 3, .yScale = ry / 3}, T / 2, Easing::InExpo},
           {{.x = x0, .xScale = rx, .yScale = ry}, T / 2, Easing::OutExpo}};
      break;
    }
    case Show::ZoomTop:
      ob.x = 400, ob.y = -H;
      ob.setScale(0.001);
      s = {{{.x = 400.0, .y = 240.0, .xScale = rx / 2, .yScale = ry / 2}, T / 2, Easing::InExpo},
           {{.x = x0, .y = y0, .xScale = rx, .yScale = ry}, T / 2, Easing::OutExpo}};
      break;
  }
  return run(obj, std::move(s), o.remove);
}

Effect Eff::hide(const engine::ObjectRef& obj, Hide name, EffOptions o) {
  if (!obj) return Effect();
  auto& ob = *obj;
  cancelCurrent(ob);  // the earlier effect stops where it is
  ob.alpha = 1;
  ob.isVisible = true;
  fillRest(ob, false);
  const double T = o.time.value_or(900);
  const double rx = *ob.dxScale, ry = *ob.dyScale;
  const double x0 = ob.x, y0 = ob.y, W = ob.contentWidth();
  std::vector<Step> s;
  switch (name) {
    case Hide::Appear:
      s = {{{.alpha = 0.0}, T, Easing::Linear}};
      break;
    case Hide::ZoomOut:
      s = {{To::scale(rx + 0.2, ry + 0.2), T / 3, Easing::InExpo}, {To::scale(0.001), T, Easing::OutExpo}};
      break;
    case Hide::ZoomIn:
      s = {{{.xScale = rx - 0.1, .yScale = ry - 0.1, .alpha = 1.0}, T, Easing::InExpo},
           {{.xScale = o.xscale.value_or(app_.global.dxSacle),
             .yScale = o.yscale.value_or(app_.global.dySacle),
             .alpha = 0.0},
            2 * T,
            Easing::OutExpo}};
      break;
    case Hide::ToRight:
      s = {{{.x = 0.9 * x0}, T / 3, Easing::InExpo}, {{.x = 800 + W}, T, Easing::OutExpo}};
      break;
    case Hide::ToLeft:
      s = {{{.x = 1.1 * x0}, T / 3, Easing::InExpo}, {{.x = -W}, T, Easing::OutExpo}};
      break;
    case Hide::ToBottom:
      s = {{{.y = 0.7 * y0}, T / 3, Easing::InExpo}, {{.y = 480 + W}, T, Easing::OutExpo}};
      break;
    case Hide::ToTop:
      ob.rotation = o.rotation;
      s = {{{.y = 1.3 * y0}, T / 3, Easing::InExpo}, {{.y = -W, .rotation = 0.0}, T, Easing::OutExpo}};
      break;
    case Hide::TopAlpha:
      ob.rotation = o.rotation;
      s = {{{.y = 0.7 * y0, .alpha = 0.0}, T, Easing::InExpo}};
      break;
    case Hide::BottomAlpha:
      ob.rotation = o.rotation;
      s = {{{.y = 1.3 * y0, .alpha = 0.0}, T, Easing::InExpo}};
      break;
    case Hide::ToBig:
      ob.rotation = o.rotation;
      s = {{{.x = 400.0, .y = 480.0, .xScale = 3.5 * rx, .yScale = ry, .alpha = 0.0}, T, Easing::OutQuad}};
      break;
    case Hide::Rotation:
      ob.rotation = 360;
      s = {{{.xScale = 0.1, .yScale = 0.1, .rotation = 0.0, .alpha = 0.0}, T, Easing::InOutExpo}};
      break;
  }
  return run(obj, std::move(s), o.remove);
}

Effect Eff::animation(const engine::ObjectRef& obj, Attention name, EffOptions o) {
  if (!obj) return Effect();
  auto& ob = *obj;
  cancelCurrent(ob);  // the earlier effect stops where it is
  fillRest(ob, false);
  const double T = o.time.value_or(900);
  const double rx = *ob.dxScale, ry = *ob.dyScale;
  const To rest = To::scale(rx, ry);
  std::vector<Step> s;
  switch (name) {
    case Attention::Pulse:
      s = {{{.xScale = 1.2 * rx, .yScale = 1.2 * ry, .alpha = 0.5}, T, Easing::InExpo},
           {{.xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutExpo}};
      break;
    case Attention::FlattenY:
      s = {{{.xScale = 1.1 * rx, .yScale = 0.0001, .alpha = 0.5}, T, Easing::InExpo},
           {{.xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutExpo}};
      break;
    case Attention::FlattenX:
      s = {{{.xScale = 0.0001, .yScale = 1.1 * ry, .alpha = 0.5}, T, Easing::InExpo},
           {{.xScale = rx, .yScale = ry, .alpha = 1.0}, T, Easing::OutExpo}};
      break;
    case Attention::Spin:
      s = {{{.rotation = 360.0}, T, Easing::InExpo}, {{.rotation = 0.0}, T, Easing::OutExpo}};
      break;
    case Attention::Pop:
      s = {{{.xScale = 0.3 * rx, .yScale = 0.001}, T / 2, Easing::InExpo},
           {To::scale(1.3 * rx, 1.3 * ry), T / 2, Easing::InOutExpo},
           {rest, T / 6, Easing::OutExpo}};
      break;
    case Attention::FlyTo: {
      const engine::Point pos = o.pos.value_or(engine::Point{400, 240});
      const engine::Point sc = o.scale.value_or(engine::Point{1, 1});
      s = {{{.x = 400.0, .xScale = 0.1, .yScale = 0.1}, T / 2, Easing::InExpo},
           {{.x = pos.x, .y = pos.y, .xScale = sc.x, .yScale = sc.y}, T / 2, Easing::OutExpo}};
      break;
    }
  }
  return run(obj, std::move(s), false);
}

Effect Eff::click(const engine::ObjectRef& obj, EffOptions o) {
  if (!obj) return Effect();
  auto& ob = *obj;
  cancelCurrent(ob);  // the earlier effect stops where it is
  fillRest(ob, false);
  const double T = o.time.value_or(70);
  const double rx = *ob.dxScale, ry = *ob.dyScale;
  ob.setScale(rx, ry);
  return run(obj,
             {{To::scale(o.scale1 * rx, o.scale1 * ry), T, Easing::InExpo},
              {To::scale(o.scale2 * rx, o.scale2 * ry), T, Easing::InOutExpo},
              {To::scale(rx, ry), T, Easing::OutExpo}},
             false);
}

void Eff::pulse(const engine::ObjectRef& obj, std::function<engine::To()> far,
                std::function<engine::To()> back, double ms, int loop, bool registered, bool checkRemoved,
                int done) {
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
  const double rx = *obj->dxScale, ry = *obj->dyScale;
  const engine::Point f = o.scale.value_or(engine::Point{0.95, 0.95});
  pulse(
      obj, [=] { return To::scale(f.x * rx, f.y * ry); }, [=] { return To::scale(rx, ry); },
      o.time.value_or(1000), o.loop, false, true, 0);
  return obj->tween;
}

void Eff::effTran(const engine::ObjectRef& obj, EffOptions o) {
  if (!obj) return;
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
  const double to = o.alpha;
  pulse(
      obj, [=] { return To{.alpha = to}; }, [] { return To{.alpha = 1.0}; }, o.time.value_or(1000), o.loop,
      true, false, 0);
}

}  // namespace mirevo
