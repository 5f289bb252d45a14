#include "scripts/activity/stroke.hpp"

#include "sources/func.hpp"

namespace mirevo {

engine::Point toLocal(const engine::DisplayObject& group, engine::Point stage) {
  return group.stageTransform().inverse().apply(stage);
}

bool OneFinger::take(const engine::ObjectRef& holder, const engine::TouchEvent& e) {
  if (finger_) return false;
  finger_ = e.finger;
  holder_ = holder;
  touch_.setFocus(holder, e.finger);
  return true;
}

void OneFinger::release() {
  if (!finger_) return;
  touch_.setFocus(nullptr, *finger_);
  finger_.reset();
  holder_.reset();
}

engine::LineRef drawLine(engine::Factory& display, engine::Group& group, engine::Point a, engine::Point b,
                         BandStyle style) {
  auto line = display.line(&group, a, b, style.width, style.color);
  line->alpha = style.alpha;
  return line;
}

void Bands::draw(engine::Factory& display, engine::Group& group, const std::vector<engine::Point>& from,
                 engine::Point to, BandStyle style) {
  clear();
  for (auto p : from) lines_.push_back(drawLine(display, group, p, to, style));
}

void Bands::clear() {
  for (auto& l : lines_) l->removeSelf();
  lines_.clear();
}

void PieceDrag::add(const engine::ObjectRef& piece, Hooks hooks) {
  auto p = std::make_shared<Piece>();
  p->obj = piece;
  p->hooks = std::move(hooks);
  pieces_.push_back(p);
  std::weak_ptr<Piece> weak = p;
  piece->onTouch([this, weak](const engine::TouchEvent& e) {
    auto held = weak.lock();
    return held ? touched(*held, e) : true;
  });
}

bool PieceDrag::touched(Piece& p, const engine::TouchEvent& e) {
  auto obj = p.obj.lock();
  if (!obj || !page_.active()) return true;
  if (e.began()) {
    if (finger_.held() || !p.hooks.pick()) return true;
    if (p.flight) p.flight->cancel();
    finger_.take(obj, e);
    const auto at = obj->parent() ? toLocal(*obj->parent(), e.pos) : e.pos;
    p.grip = {obj->x - at.x, obj->y - at.y};
    obj->toFront();
    return true;
  }
  if (!finger_.owns(e)) return true;
  if (e.moved()) {
    const auto at = obj->parent() ? toLocal(*obj->parent(), e.pos) : e.pos;
    obj->x = at.x + p.grip.x, obj->y = at.y + p.grip.y;
    if (auto trail = trail_.lock()) {
      const engine::Point here{obj->x, obj->y};
      const auto spot = toLocal(*trail, obj->parent() ? obj->parent()->stageTransform().apply(here) : here);
      func_.effmove(spot.x, spot.y, *trail);
    }
    return true;
  }
  finger_.release();
  p.hooks.drop();
  return true;
}

void PieceDrag::sendHome(const engine::ObjectRef& piece, engine::Duration d) {
  for (auto& p : pieces_) {
    if (p->obj.lock() != piece) continue;
    p->flight = page_.registry().add(page_.engine().tweens.to(
        piece, engine::To::pos(piece->dx.value_or(piece->x), piece->dy.value_or(piece->y)), d));
  }
}

DragPage::DragPage(App& app, ActivitySetup setup, Channel says, Duration home)
    : Activity(app, setup),
      finger_(engine().touch),
      drag_(*this, finger_, func()),
      says_(says),
      home_(home) {}

void DragPage::draggable(const engine::ObjectRef& piece, SoundRef name, bool press,
                         std::function<void()> judge) {
  std::weak_ptr<engine::DisplayObject> weak = piece;
  auto pick = [this, weak, name, press] {
    auto p = weak.lock();
    if (!p || locked()) return false;
    func().hideCtr(panel());
    if (press) eff().click(p, {.time = 50});
    lock();
    mascot().fnormal();
    stop(says_);
    said_ = lengthOf(name);
    play(name, says_);
    return true;
  };
  drag_.add(piece, {pick, std::move(judge)});
}

void DragPage::missed(const engine::ObjectRef& piece) {
  drag_.sendHome(piece, home_);
  after(said_, [this] { unlock(); });
}

void DragPage::misplaced(const engine::ObjectRef& piece) {
  drag_.sendHome(piece, home_);
  mascot().flose({}, [this] { unlock(); });
}

}  // namespace mirevo
