// The fraction puzzle: the pieces of a cut figure lie scattered under its faint outline; the child
// drags each back into its own place.

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/drag.hpp"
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

const Rgb kOutline{180, 0, 0}, kDeepOutline{60, 0, 0};

// The puzzle: each piece fits only its own place in the outline.
class FractionPuzzle : public Activity {
 public:
  explicit FractionPuzzle(App& app)
      : Activity(app, {.number = 32, .titleKey = "32", .openDelay = 500ms}),
        drag_(app, *this,
              Drag::steps(this, &FractionPuzzle::pick, &FractionPuzzle::moved, &FractionPuzzle::dropped)) {}

 private:
  void build() override;
  Script intro() override;
  bool pick(std::size_t i);
  void moved(std::size_t i);
  void dropped(std::size_t i);
  bool inSlot(std::size_t i) const { return Builders::objinobj(*ps_->arr[i], *psmau_->arr[i]); }
  void place(std::size_t i, Duration glide, bool burst);

  Drag drag_;
  FractionPictureRef psmau_, ps_;  // the outline, the puzzle
  int sl_ = 0;                     // pieces placed
};

void FractionPuzzle::build() {
  const Fraction f = fractionFromBag(app(), "lv32");
  drag_.trailInto(*engine().display.group(&bottom()));  // under the exercise
  psmau_ = app().builders().phanso(f.mau, exerciseRef(), {.cmau = kOutline, .size = 70});
  psmau_->alpha = 0;
  const Rgb puzzle{10 * random().between(15, 20), 0, 10 * random().between(15, 20)};
  ps_ = app().builders().phanso(f.mau, exerciseRef(), {.cmau = puzzle, .size = 70});
  for (auto& p : {psmau_, ps_}) {
    p->x = 460, p->y = 190;
    exercise().insert(p);
  }
}

Script FractionPuzzle::intro() {
  psmau_->run();
  ps_->run();
  co_await wait(500ms);
  psmau_->alpha = 0.5;
  // The faint outline is dark red, deeper on a deep page colour.
  if (deepPage())
    for (auto& piece : psmau_->arr)
      piece->body->tint = engine::Color::rgb255(kDeepOutline.r, kDeepOutline.g, kDeepOutline.b);
  auto spots = kSpots[ps_->arr.size() - 2];
  random().shuffle(spots);
  for (std::size_t i = 0; i < ps_->arr.size(); ++i) {
    const auto& piece = ps_->arr[i];
    piece->dx = spots[i].x, piece->dy = spots[i].y;
    drag_.add(piece);
    drag_.travel(i, spots[i], 300ms);
  }
  co_await wait(400ms);
  unlock();
}

// The lock is only looked at here and never taken: the child may go on while a piece glides.
bool FractionPuzzle::pick(std::size_t i) {
  if (locked()) return false;
  func().hideCtr(panel());
  eff().click(drag_.piece(i), {.time = 50});
  return true;
}

void FractionPuzzle::moved(std::size_t i) {
  if (inSlot(i)) place(i, 100ms, true);
}

void FractionPuzzle::dropped(std::size_t i) {
  if (inSlot(i)) {
    place(i, 200ms, false);
    return;
  }
  const auto& piece = ps_->arr[i];
  drag_.travel(i, {*piece->dx, *piece->dy}, 300ms, engine::Easing::OutExpo);
}

void FractionPuzzle::place(std::size_t i, Duration glide, bool burst) {
  drag_.retire(i);
  const auto& slot = psmau_->arr[i];
  drag_.travel(i, {slot->x, slot->y}, glide, engine::Easing::OutExpo);
  if (burst) after(glide, [this] { func().clickeff1({460, 190}, top()); });
  if (++sl_ == static_cast<int>(ps_->arr.size())) after(600ms, [this] { solve(); });
}

}  // namespace

ActivityRow fractionPuzzleRow() {
  return {"scripts.play32", [](App& app) { return std::make_unique<FractionPuzzle>(app); }};
}

}  // namespace mirevo
