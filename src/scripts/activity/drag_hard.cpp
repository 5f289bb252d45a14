/*
 * Turns the piece indices that Drag reports into the page's Piece records and hands them to its
 * virtual steps. pieces_ grows in step with the pieces of drag_, so one index serves both. It
 * holds weak references: once the page drops its PieceRef, at() gives null and the piece can't be
 * picked. A pick locks input, which leftBox, the timer of unlockAfter or the page itself unlocks
 * again.
 */
#include "scripts/activity/drag_hard.hpp"

#include "state/app.hpp"

namespace mirevo {

namespace {
constexpr double kTrailStep = 20;  // the finger's travel between two trails
}  // namespace

DragActivity::DragActivity(App& app, ActivitySetup setup)
    : Activity(app, setup),
      drag_(app, *this,
            {.pick = [this](std::size_t i) { return pick(i); },
             .picked = [this](std::size_t i) { each(i, &DragActivity::picked); },
             .move = [this](std::size_t i) { each(i, &DragActivity::onMove); },
             .drop = [this](std::size_t i) { each(i, &DragActivity::dropped); },
             .left = [this](std::size_t i) { each(i, &DragActivity::leftBox); }}) {}

engine::Group& DragActivity::trailLayer() {
  if (!trail_) {
    trail_ = engine().display.group();
    exercise().insert(0, trail_);
    drag_.trailInto(*trail_, {.step = kTrailStep, .decorations = true});
  }
  return *trail_;
}

DragActivity::PieceRef DragActivity::draggable(const engine::ObjectRef& obj, engine::Point home, int id,
                                               DragStyle style) {
  // The first piece sets up the trail group; until trailInto has been called, Drag leaves no
  // trail.
  trailLayer();
  const std::size_t i = drag_.add(obj, {.home = home, .box = style.box, .trail = style.trail});
  auto p =
      std::make_shared<Piece>(Piece{.obj = obj, .home = home, .id = id, .index = i, .press = style.press});
  pieces_.push_back(p);
  return p;
}

void DragActivity::pin(const engine::ObjectRef& obj) {
  obj->onTouch([](const engine::TouchEvent&) { return true; });
}

void DragActivity::centreOn(engine::DisplayObject& obj, const engine::Box& box) {
  // Shifting by the difference of the two centres works wherever the object's origin lies in its
  // content.
  const engine::Point now = obj.contentBounds().center(), to = box.center();
  obj.x += to.x - now.x, obj.y += to.y - now.y;
}

bool DragActivity::pick(std::size_t i) {
  auto p = at(i);
  if (!p || locked() || !mayPick(*p)) return false;
  // Picked in the middle of its entrance: full size and alpha at once.
  auto& o = *p->obj;
  // Drag cancels the running entrance once this returns true, which would otherwise leave the
  // piece half faded or half grown.
  o.alpha = 1;
  if (o.dxScale && o.dyScale) o.setScale(*o.dxScale, *o.dyScale);
  func().hideCtr(panel());
  if (p->press) eff().click(p->obj, {.time = 50});
  lock();
  return true;
}

void DragActivity::each(std::size_t i, void (DragActivity::*step)(Piece&)) {
  if (auto p = at(i)) (this->*step)(*p);
}

void DragActivity::leftBox(Piece& p) {
  // Input unlocks while the piece is still flying; picking it up in the air cancels the flight.
  flyHome(p);
  unlock();
}

engine::TweenRef DragActivity::flyHome(Piece& p, engine::Duration d, engine::Easing easing, bool bounce,
                                       std::function<void()> done) {
  return drag_.flyHome(p.index, {.time = d, .easing = easing, .bounce = bounce}, std::move(done));
}

void DragActivity::unlockAfter(engine::Duration d) {
  // Called again 300 ms into a 500 ms wait, with 500 ms once more, it unlocks at 800 ms and not at
  // 500.
  cancelUnlock();
  unlock_ = after(d, [this] { unlock(); });
}

void DragActivity::cancelUnlock() {
  if (unlock_) unlock_->cancel();
  unlock_ = nullptr;
}

Duration DragActivity::sayPicked(int number) {
  mascot().fnormal();
  stop(Channel::Answer);
  const SoundRef sound = numberSound(number);
  play(sound, Channel::Answer);
  return lengthOf(sound);
}

}  // namespace mirevo
