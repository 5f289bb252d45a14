#include "scripts/activity/drag_hard.hpp"

#include <cmath>

#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr double kTrailStep = 20;  // the finger's travel between two trails
}  // namespace

engine::Group& DragActivity::trailLayer() {
  if (!trail_) {
    trail_ = engine().display.group();
    exercise().insert(0, trail_);
  }
  return *trail_;
}

DragActivity::PieceRef DragActivity::draggable(const engine::ObjectRef& obj, engine::Point home, int id,
                                               DragStyle style) {
  auto p = std::make_shared<Piece>(Piece{.obj = obj, .home = home, .id = id, .motion = nullptr});
  trailLayer();
  std::weak_ptr<Piece> weak = p;
  obj->onTouch([this, weak, style](const engine::TouchEvent& e) {
    if (auto piece = weak.lock()) return onTouch(piece, style, e);
    return true;
  });
  return p;
}

void DragActivity::pin(const engine::ObjectRef& obj) {
  obj->onTouch([](const engine::TouchEvent&) { return true; });
}

void DragActivity::centreOn(engine::DisplayObject& obj, const engine::Box& box) {
  const engine::Point now = obj.contentBounds().center(), to = box.center();
  obj.x += to.x - now.x, obj.y += to.y - now.y;
}

void DragActivity::finishEntrance(Piece& p) {
  if (p.motion) p.motion->cancel();
  auto& o = *p.obj;
  o.alpha = 1;
  if (o.dxScale && o.dyScale) o.setScale(*o.dxScale, *o.dyScale);
}

bool DragActivity::onTouch(const PieceRef& p, const DragStyle& style, const engine::TouchEvent& e) {
  if (!active()) return true;
  auto& obj = *p->obj;
  if (e.began()) {
    // One drag at a time: a second finger, or a touch while input is locked, does nothing.
    if (held_ || locked() || !mayPick(*p)) return true;
    held_ = p;
    finger_ = e.finger;
    finishEntrance(*p);
    func().hideCtr(panel());
    if (style.press) eff().click(p->obj, {.time = 50});
    lock();
    obj.toFront();
    engine().touch.setFocus(p->obj, e.finger);
    grip_ = {obj.x - e.x(), obj.y - e.y()};
    trailMark_ = e.pos;
    picked(*p);
    return true;
  }
  if (held_ != p || e.finger != finger_) return true;
  if (e.moved()) {
    obj.x = e.x() + grip_.x, obj.y = e.y() + grip_.y;
    bool trailed = false;
    if (style.trail && std::hypot(e.x() - trailMark_.x, e.y() - trailMark_.y) > kTrailStep) {
      func().effmove1(obj, trailLayer());
      trailMark_ = e.pos;
      trailed = true;
    }
    if (style.box && !style.box->contains({obj.x, obj.y})) {
      release();
      leftBox(*p);
      return true;
    }
    moved(*p, trailed);
    return true;
  }
  release();
  dropped(*p);
  return true;
}

void DragActivity::release() {
  if (held_) engine().touch.setFocus(nullptr, finger_);
  held_ = nullptr;
}

void DragActivity::leftBox(Piece& p) {
  flyHome(p);
  unlock();
}

engine::TweenRef DragActivity::flyHome(Piece& p, engine::Duration d, engine::Easing easing, bool bounce,
                                       std::function<void()> done) {
  if (bounce) eff().click(p.obj, {.time = 100});
  p.motion = tween(p.obj, engine::To::pos(p.home.x, p.home.y), d, easing, std::move(done));
  return p.motion;
}

void DragActivity::unlockAfter(engine::Duration d) {
  cancelUnlock();
  unlock_ = after(d, [this] { unlock(); });
}

void DragActivity::cancelUnlock() {
  if (unlock_) unlock_->cancel();
  unlock_ = nullptr;
}

}  // namespace mirevo
