// Polygon drawing: the child draws a polygon of the side count in the title. The first stroke draws
// the first side; each further corner is pulled out of one end of the open chain, and the last one
// is joined to both ends at once, which closes the polygon. A stroke that is too short, leaves the
// drawing area or ends on a corner is dropped, and the drawing stays as it was.

#include "help/gfunc.hpp"
#include "help/mathlib.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/stroke.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

const engine::Box kArea = engine::Box::of(140, 85, 770, 450);  // where strokes may go
constexpr double kFirstSide = 60;                              // the shortest first side
constexpr double kClearance = 20;  // a stroke must end this far outside every corner's box
// The corners' circle numbers; at 35 they are taps of 38 units.
constexpr double kCornerSize = 35;
// Red sides with a dark edge: on a red page the edge is what shows the side.
constexpr BandStyle kRed{.width = 4, .color = {1, 0, 0}, .edged = true};

class PolygonDrawing : public Activity {
 public:
  explicit PolygonDrawing(App& app)
      : Activity(app, {.number = 30,
                       .levelAsText = true,
                       .titleKey = "_30",
                       .openDelay = 500ms,
                       .panelAboveTitle = false}),
        finger_(engine().touch) {}

 private:
  void build() override;
  void makeTitle() override;
  Script intro() override;
  DiscNumberRef corner(engine::Point at);
  void listen(const DiscNumberRef& c);
  bool firstSide(const engine::TouchEvent& e);
  bool pullCorner(const DiscNumberRef& pressed, const engine::TouchEvent& e);
  void endCorner(engine::Point released);
  void side(engine::Point a, engine::Point b) { drawLine(engine().display, bottom(), a, b, kRed); }
  void dropCorners();

  int sides_ = 3;                          // N
  std::vector<DiscNumberRef> dinh_;        // the corners, in the order they were made
  std::array<std::size_t, 2> ends_{0, 1};  // `iddau`, `idcuoi`: the chain's ends, as places in dinh_
  std::size_t pressed_ = 0, idcur_ = 0;    // the end pulled from; the other end
  DiscNumberRef tam_;                      // the corner being pulled out
  bool closing_ = false;                   // the corner in the making closes the polygon
  int sl_ = 0;                             // sides of the open chain
  OneFinger finger_;
  Bands band_;
};

void PolygonDrawing::build() {
  sides_ = random().between(3, 6);
  bgduoi()->onTouch([this](const engine::TouchEvent& e) { return firstSide(e); });
}

void PolygonDrawing::makeTitle() {
  auto& g = app().global;
  auto title = engine().display.group(&top());
  titlePicture(*title, 400, 25);
  // The title's own digits, so that the count reads as a word of the sentence.
  auto n = app().number().createnum(sides_, {.size = 25, .img = &app().imgs().titlenum});
  n->moveTo({510, 20});
  title->insert(n);
  title->alpha = 0;
  g.title = title;
  g.titleNumber = sides_;
  numberSound(sides_);
}

Script PolygonDrawing::intro() {
  const Duration voice = lengthOf(app().aud.title);
  const SoundRef count = app().aud.number[sides_];
  after(std::max(Duration::zero(), voice - 2000ms), [this, count] { play(count, Channel::Answer); });
  co_await wait(voice);
  unlock();
}

DiscNumberRef PolygonDrawing::corner(engine::Point at) {
  auto c = app().number().createtronnum(static_cast<int>(dinh_.size()) + 1, kCornerSize);
  c->moveTo(at);
  exercise().insert(c);
  listen(c);
  return c;
}

void PolygonDrawing::listen(const DiscNumberRef& c) {
  std::weak_ptr<DiscNumber> weak = c;
  c->onTouch([this, weak](const engine::TouchEvent& e) {
    auto self = weak.lock();
    return self ? pullCorner(self, e) : true;
  });
}

bool PolygonDrawing::firstSide(const engine::TouchEvent& e) {
  if (e.began()) {
    if (!active() || locked() || !kArea.contains(e.pos) || !finger_.take(bgduoi(), e)) return true;
    func().hideCtr(panel());
    play(app().aud.ect.pop);
    dinh_.push_back(corner(e.pos));
    dinh_.push_back(corner(e.pos));
    return true;
  }
  if (!finger_.owns(e)) return true;
  const engine::Point start = dinh_[0]->position();
  if (e.moved() && kArea.contains(e.pos)) {
    band_.draw(engine().display, bottom(), {start}, e.pos, kRed);
    dinh_[1]->moveTo(e.pos);
    func().effmove(e.x(), e.y(), bottom());
    return true;
  }
  band_.clear();
  finger_.release();
  if (e.finished() && mathlib::lengthOf(e.pos, start) > kFirstSide) {
    side(start, dinh_[1]->position());
    bgduoi()->clearTouch();
    ends_ = {0, 1};
    sl_ = 1;
  } else {
    dropCorners();
  }
  return true;
}

bool PolygonDrawing::pullCorner(const DiscNumberRef& pressed, const engine::TouchEvent& e) {
  if (e.began()) {
    const auto at = std::find(dinh_.begin(), dinh_.end(), pressed) - dinh_.begin();
    const auto place = static_cast<std::size_t>(at);
    if (!active() || locked() || sl_ == 0 || (place != ends_[0] && place != ends_[1]) ||
        !finger_.take(pressed, e))
      return true;
    func().hideCtr(panel());
    eff().click(pressed, {.time = 50});
    play(app().aud.ect.pop);
    pressed_ = place;
    idcur_ = place == ends_[0] ? ends_[1] : ends_[0];
    closing_ = sl_ == sides_ - 2;
    if (closing_)
      band_.draw(engine().display, bottom(), {dinh_[ends_[0]]->position(), dinh_[ends_[1]]->position()},
                 e.pos, kRed);
    tam_ = corner(e.pos);
    return true;
  }
  if (!finger_.owns(e)) return true;
  if (e.moved() && kArea.contains(e.pos)) {
    std::vector<engine::Point> from = {dinh_[pressed_]->position()};
    if (closing_) from.push_back(dinh_[idcur_]->position());
    band_.draw(engine().display, bottom(), from, e.pos, kRed);
    tam_->moveTo(e.pos);
    func().effmove(dinh_[pressed_]->x, dinh_[pressed_]->y, bottom());
    return true;
  }
  band_.clear();
  finger_.release();
  if (e.moved())
    gfunc::removeObj(tam_);  // left the drawing area
  else
    endCorner(e.pos);
  tam_ = nullptr;
  return true;
}

void PolygonDrawing::endCorner(engine::Point released) {
  std::vector<engine::ObjectRef> placed(dinh_.begin(), dinh_.end());
  if (gfunc::posInArrobj(released, placed, -kClearance)) {
    gfunc::removeObj(tam_);
    return;
  }
  dinh_.push_back(tam_);
  for (auto& c : dinh_) c->clearTouch();
  if (closing_) {
    side(dinh_[ends_[0]]->position(), released);
    side(dinh_[ends_[1]]->position(), released);
    play(app().aud.ect.tapdung);
    after(700ms, [this] { solve(); });
    return;
  }
  side(tam_->position(), dinh_[pressed_]->position());
  listen(tam_);
  listen(dinh_[idcur_]);
  ends_ = {idcur_, dinh_.size() - 1};
  ++sl_;
}

void PolygonDrawing::dropCorners() {
  gfunc::removeArrObj(dinh_);
  dinh_.clear();
}

}  // namespace

ActivityRow polygonDrawingRow() {
  return {"scripts.play_30", [](App& app) { return std::make_unique<PolygonDrawing>(app); }};
}

}  // namespace mirevo
