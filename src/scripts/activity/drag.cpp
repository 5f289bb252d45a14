/*
 * Runs the touches of each added piece through one handler: a press asks the pick hook, takes the
 * finger and notes the grab offset, a move places the piece and may leave a trail, and a lift or a
 * step out of the box ends the drag. held_ and finger_ are set and cleared together, so later
 * events of a finger that was let go do nothing. A piece has one flight handle, shared by travel,
 * flyHome and stopsOnPick.
 */
#include "scripts/activity/drag.hpp"

#include <cmath>

#include "help/eff.hpp"
#include "sources/func.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {
engine::Point onStage(const engine::DisplayObject& obj) {
  const engine::Point at{obj.x, obj.y};
  return obj.parent() ? obj.parent()->stageTransform().apply(at) : at;
}
}  // namespace

Drag::Drag(App& app, engine::Scene& page, Hooks hooks)
    : app_(app), page_(page), hooks_(std::move(hooks)), finger_(app.engine.touch) {}

std::size_t Drag::add(const engine::ObjectRef& obj, DragPiece how) {
  const std::size_t i = pieces_.size();
  pieces_.push_back({obj, how, nullptr, false});
  // The index is captured, since a pointer into pieces_ would dangle once the vector grows.
  obj->onTouch([this, i](const engine::TouchEvent& e) { return onTouch(i, e); });
  return i;
}

engine::Point Drag::home(std::size_t i) const {
  const auto& p = pieces_.at(i);
  return p.how.home.value_or(engine::Point{p.obj->dx.value_or(p.obj->x), p.obj->dy.value_or(p.obj->y)});
}

void Drag::trailInto(engine::Group& group, DragTrail style) {
  trail_ = std::static_pointer_cast<engine::Group>(group.shared_from_this());
  trailStyle_ = style;
}

bool Drag::onTouch(std::size_t i, const engine::TouchEvent& e) {
  auto& p = pieces_[i];
  if (!page_.active() || p.retired) return true;
  if (e.began()) {
    // A refusal comes before anything is changed, so a piece in flight flies on.
    if (finger_.held() || (hooks_.pick && !hooks_.pick(i))) return true;
    if (p.flight) p.flight->cancel();
    held_ = i;
    finger_.take(p.obj, e);
    const auto at = onStage(*p.obj);
    grab_ = {at.x - e.pos.x, at.y - e.pos.y};
    lastTrail_ = e.pos;
    p.obj->toFront();
    if (hooks_.picked) hooks_.picked(i);
    return true;
  }
  if (held_ != i || !finger_.owns(e)) return true;  // a let-go drag, or another finger
  if (e.moved()) {
    follow(p, e.pos);
    leaveTrail(p, e.pos);
    // Tested after the piece has moved, in its parent's coordinates; on the event that crosses the
    // edge, left runs in place of move.
    if (p.how.box && !p.how.box->contains({p.obj->x, p.obj->y})) {
      release();
      if (hooks_.left) hooks_.left(i);
    } else if (hooks_.move) {
      hooks_.move(i);
    }
  } else if (e.finished()) {
    // Let go first, so that held() is already empty when the hook sends the piece home or retires
    // it.
    release();
    if (hooks_.drop) hooks_.drop(i);
  }
  return true;
}

// With the piece at stage x 300 and the finger down at 290, grab_.x is 10; a finger at 350 then
// puts the piece at stage x 360, which the parent's inverse transform turns into its local x.
void Drag::follow(Piece& p, engine::Point finger) {
  const engine::Point at{finger.x + grab_.x, finger.y + grab_.y};
  const auto local = p.obj->parent() ? p.obj->parent()->stageTransform().inverse().apply(at) : at;
  p.obj->x = local.x, p.obj->y = local.y;
}

void Drag::leaveTrail(const Piece& p, engine::Point finger) {
  trailed_ = false;
  auto trail = trail_.lock();
  // With a step of 20, exactly 20 units since the last trail leave none; it takes more.
  if (!trail || !p.how.trail ||
      (trailStyle_.step > 0 &&
       std::hypot(finger.x - lastTrail_.x, finger.y - lastTrail_.y) <= trailStyle_.step))
    return;
  lastTrail_ = finger;
  trailed_ = true;
  if (trailStyle_.decorations) return app_.func().effmove1(*p.obj, *trail);
  const auto spot =
      trail->stageTransform().inverse().apply(trailStyle_.atPlace ? onStage(*p.obj) : p.obj->stageCenter());
  app_.func().effmove(spot.x, spot.y, *trail);
}

engine::TweenRef Drag::travel(std::size_t i, engine::Point to, engine::Duration d, engine::Easing e,
                              std::function<void()> done) {
  auto& p = pieces_.at(i);
  // Two flights at once would both write the piece's position.
  if (p.flight) p.flight->cancel();
  p.flight =
      page_.registry().add(app_.engine.tweens.to(p.obj, engine::To::pos(to.x, to.y), d, e, std::move(done)));
  return p.flight;
}

engine::TweenRef Drag::flyHome(std::size_t i, DragFlight f, std::function<void()> done) {
  if (f.bounce) app_.eff().click(pieces_.at(i).obj, {.time = 100});
  return travel(i, home(i), f.time, f.easing, std::move(done));
}

void Drag::release() {
  if (!held_) return;
  finger_.release();
  held_.reset();
}

void Drag::retire(std::size_t i) {
  if (held_ == i) release();
  pieces_.at(i).retired = true;
}

}  // namespace mirevo
