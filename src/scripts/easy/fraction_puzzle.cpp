// The fraction puzzle: the pieces of a cut figure lie scattered under its faint outline; the child
// drags each back into its own place.

#include <optional>

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/fraction_draw.hpp"
#include "sources/builders.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// Scatter spots of the puzzle's pieces, in the figure's own units, by denominator.
const std::vector<engine::Point> kSpots[] = {
    {{-250, 200}, {240, 200}},
    {{-290, 260}, {10, 260}, {280, 260}},
    {{-320, 250}, {-110, 250}, {100, 250}, {310, 250}},
};

// The puzzle: each piece fits only its own place in the outline. One piece is dragged at a time.
class FractionPuzzle : public Activity {
 public:
  explicit FractionPuzzle(App& app) : Activity(app, {.number = 32, .titleKey = "32", .openDelay = 500ms}) {}

 private:
  void build() override;
  Script intro() override;
  bool drag(std::size_t i, const engine::TouchEvent& e);
  void place(std::size_t i, Duration glide, bool burst);

  FractionPictureRef psmau_, ps_;  // the outline, the puzzle
  engine::GroupRef trail_;         // the sparks behind a dragged piece
  std::vector<bool> placed_;
  std::vector<engine::TweenRef> glides_;
  std::optional<int> finger_;  // the finger that drags
  engine::Point offset_;       // from the finger to the piece, in the figure's units
  int sl_ = 0;                 // pieces placed
};

void FractionPuzzle::build() {
  const Fraction f = fractionFromBag(app(), "lv32");
  trail_ = engine().display.group(&exercise());
  psmau_ = app().builders().phanso(f.mau, exerciseRef(), {.cmau = {180, 0, 0}, .size = 70});
  psmau_->alpha = 0;
  const Rgb puzzle{10 * random().between(15, 20), 0, 10 * random().between(15, 20)};
  ps_ = app().builders().phanso(f.mau, exerciseRef(), {.cmau = puzzle, .size = 70});
  for (auto& p : {psmau_, ps_}) {
    p->x = 460, p->y = 190;
    exercise().insert(p);
  }
  placed_.assign(ps_->arr.size(), false);
  glides_.resize(ps_->arr.size());
}

Script FractionPuzzle::intro() {
  psmau_->run();
  ps_->run();
  co_await wait(500ms);
  psmau_->alpha = 0.5;
  auto spots = kSpots[ps_->arr.size() - 2];
  random().shuffle(spots);
  for (std::size_t i = 0; i < ps_->arr.size(); ++i) {
    const auto& piece = ps_->arr[i];
    piece->dx = spots[i].x, piece->dy = spots[i].y;
    piece->onTouch([this, i](const engine::TouchEvent& e) { return drag(i, e); });
    glides_[i] = tween(piece, engine::To::pos(spots[i].x, spots[i].y), 300ms);
  }
  co_await wait(400ms);
  unlock();
}

bool FractionPuzzle::drag(std::size_t i, const engine::TouchEvent& e) {
  const auto& piece = ps_->arr[i];
  const auto local = [&] { return ps_->stageTransform().inverse().apply(e.pos); };
  if (e.began()) {
    if (!active() || locked() || finger_ || placed_[i]) return true;
    finger_ = e.finger;
    func().hideCtr(panel());
    eff().click(piece, {.time = 50});
    engine().touch.setFocus(piece, e.finger);
    piece->toFront();
    if (glides_[i]) glides_[i]->cancel();
    const engine::Point at = local();
    offset_ = {piece->x - at.x, piece->y - at.y};
    return true;
  }
  if (finger_ != e.finger || placed_[i]) return true;
  const bool inside = Builders::objinobj(*piece, *psmau_->arr[i]);
  if (e.moved()) {
    const engine::Point at = local();
    piece->moveTo({at.x + offset_.x, at.y + offset_.y});
    const auto c = piece->contentBounds().center();
    func().effmove(c.x, c.y, *trail_);
    if (Builders::objinobj(*piece, *psmau_->arr[i])) place(i, 100ms, true);
  } else if (e.finished()) {
    if (inside) {
      place(i, 200ms, false);
    } else {
      glides_[i] = tween(piece, engine::To::pos(*piece->dx, *piece->dy), 300ms, engine::Easing::OutExpo);
      finger_.reset();
      engine().touch.setFocus(nullptr, e.finger);
    }
  }
  return true;
}

void FractionPuzzle::place(std::size_t i, Duration glide, bool burst) {
  placed_[i] = true;
  engine().touch.setFocus(nullptr, *finger_);
  finger_.reset();
  const auto& slot = psmau_->arr[i];
  tween(ps_->arr[i], engine::To::pos(slot->x, slot->y), glide, engine::Easing::OutExpo, [this, burst] {
    if (burst) func().clickeff1({460, 190}, top());
  });
  if (++sl_ == static_cast<int>(ps_->arr.size())) after(600ms, [this] { solve(); });
}

}  // namespace

ActivityRow fractionPuzzleRow() {
  return {"scripts.play32", [](App& app) { return std::make_unique<FractionPuzzle>(app); }};
}

}  // namespace mirevo
