#include "scripts/activity/drag.hpp"

#include "help/eff.hpp"
#include "sources/func.hpp"
#include "state/app.hpp"

namespace mirevo {

Drag::Drag(App& app, engine::Scene& page, Hooks hooks) : app_(app), page_(page), hooks_(std::move(hooks)) {}

std::size_t Drag::add(const engine::ObjectRef& obj) {
  const std::size_t i = pieces_.size();
  pieces_.push_back({obj, nullptr, false});
  obj->onTouch([this, i](const engine::TouchEvent& e) { return onTouch(i, e); });
  return i;
}

bool Drag::onTouch(std::size_t i, const engine::TouchEvent& e) {
  auto& p = pieces_[i];
  if (!page_.active() || p.retired) return true;
  if (e.began()) {
    if (held_ || !hooks_.pick || !hooks_.pick(i)) return true;
    held_ = i, finger_ = e.finger;
    if (p.flight) p.flight->cancel();
    auto& touch = app_.engine.touch;
    touch.setFocus(p.obj, e.finger);
    const auto at = p.obj->parent() ? p.obj->parent()->stageTransform().inverse().apply(e.pos) : e.pos;
    grab_ = {at.x - p.obj->x, at.y - p.obj->y};
    p.obj->toFront();
    return true;
  }
  if (held_ != i || e.finger != finger_) return true;  // a let-go drag, or another finger
  if (e.moved()) {
    const auto at = p.obj->parent() ? p.obj->parent()->stageTransform().inverse().apply(e.pos) : e.pos;
    p.obj->x = at.x - grab_.x, p.obj->y = at.y - grab_.y;
    if (auto trail = trail_.lock()) {
      const auto c = trail->stageTransform().inverse().apply(p.obj->stageCenter());
      app_.func().effmove(c.x, c.y, *trail);
    }
    if (hooks_.move) hooks_.move(i);
  } else if (e.finished()) {
    if (hooks_.drop) hooks_.drop(i);
    release();
  }
  return true;
}

void Drag::travel(std::size_t i, engine::Point to, engine::Duration d, engine::Easing e) {
  auto& p = pieces_.at(i);
  if (p.flight) p.flight->cancel();
  p.flight = page_.registry().add(app_.engine.tweens.to(p.obj, engine::To::pos(to.x, to.y), d, e));
}

void Drag::flyHome(std::size_t i) {
  auto& obj = pieces_.at(i).obj;
  app_.eff().click(obj, {.time = 100});
  travel(i, {obj->dx.value_or(obj->x), obj->dy.value_or(obj->y)}, std::chrono::milliseconds(200),
         engine::Easing::OutExpo);
}

void Drag::release() {
  if (!held_) return;
  auto& touch = app_.engine.touch;
  if (touch.hasFocus(pieces_[*held_].obj.get(), finger_)) touch.setFocus(nullptr, finger_);
  held_.reset();
  finger_ = -1;
}

void Drag::retire(std::size_t i) {
  if (held_ == i) release();
  pieces_.at(i).retired = true;
}

}  // namespace mirevo
