// Tile sums, against the clock: a board of 4 by 4 tiles holding 1, 2 or 3, and a target of 4 to 8 in
// the mascot's bubble. The child taps tiles that add up to the target; each tap says the running
// sum. Reaching the target counts, replaces the used tiles and shows a new target; going over takes
// the last tile back.

#include <array>

#include "scripts/activities.hpp"
#include "scripts/activity/quiz.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kSide = 4;                    // tiles a row and rows
constexpr double kColumn = 110, kRow = 90;  // distance between neighbouring tiles
constexpr double kTileSize = 50;
constexpr int kShort = 3;  // a value held by fewer tiles than this comes back first
const Rgb kSelectedFill{180, 180, 180}, kSelectedOutline{255, 255, 0}, kSelectedDigits{255, 0, 0};

// The selected tile's yellow outline, in the tile's own units. The tile's rim is dark, so a yellow
// tint of it stays nearly black; the outline is drawn in yellow over the rim's outer band instead,
// with a sliver of the dark rim left on either side to part it from a pale page and the grey fill.
struct Ring {
  double side, width, corner;
};
constexpr Ring kSelectedRing{93, 9, 5};

struct Tile {
  DiscNumberRef obj;
  engine::RectRef ring;                                          // while selected
  bool ok = false;                                               // selected
  bool deselect = false;                                         // the tile's handler is the deselect handler
  enum class Held { None, Select, Deselect } held = Held::None;  // what waits for the release
};

class TileSums : public QuizActivity {
 public:
  explicit TileSums(App& app)
      : QuizActivity(app,
                     {.number = 12,
                      .titleKey = "_12",
                      .titleY = 28,
                      .openDelay = 500ms,
                      .panelAboveTitle = false,
                      .hint = false},
                     {.resultOn = Channel::Instruction,
                      .tryAt = {180, 100},
                      .countAt = {180, 80},
                      .captionAtCountBottom = true,
                      .tryCorrected = true}) {}

 private:
  void buildQuestions() override;
  void standing() override;
  void firstQuestion() override { newTarget(); }
  void timeUpCleanup() override;
  engine::Group& resultGroup() override { return *board_; }

  void newTarget();
  void place(std::size_t at, int value);
  bool touched(std::size_t at, const engine::TouchEvent& e);
  void select(std::size_t at, const engine::TouchEvent& e);
  void released(std::size_t at);
  void replaceSelected();
  void restLook(Tile& t);
  int freshValue();

  engine::GroupRef board_;               // at (290, 135)
  std::vector<Tile> num_;                // the 16 tiles in place order, row by row
  std::array<int, 4> slnum_{};           // how many tiles hold 1, 2 and 3 (index 0 unused)
  int tong_ = 0;                         // the sum of the selected tiles
  int curnum_ = 0;                       // the target
  std::vector<NumberImageRef> arrnum1_;  // every target shown; the last one is current
};

void TileSums::buildQuestions() {
  board_ = engine().display.group(&exercise());
  board_->x = 290, board_->y = 135;
  std::vector<int> deck;
  for (int i = 0; i < kSide * kSide; ++i) deck.push_back(i % 3 + 1);
  num_.resize(deck.size());
  for (std::size_t at = 0; at < num_.size(); ++at) {
    const auto pick = static_cast<std::size_t>(random().between(0, static_cast<int>(deck.size()) - 1));
    place(at, deck[pick]);
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

// A fresh tile of that value in place `at`, unselected, at alpha 0.
void TileSums::place(std::size_t at, int value) {
  auto tile = app().number().createvuongnum(value, kTileSize);
  tile->x = kColumn * static_cast<double>(at % kSide);
  tile->y = kRow * static_cast<double>(at / kSide);
  tile->alpha = 0;
  board_->insert(tile);
  num_[at] = {tile};
  slnum_[static_cast<std::size_t>(value)] += 1;
  tile->onTouch([this, at](const engine::TouchEvent& e) { return touched(at, e); });
}

void TileSums::standing() {
  for (auto& t : num_) eff().show(t.obj, Show::ZoomIn, {.time = 100.0 * random().between(2, 4)});
}

void TileSums::newTarget() {
  if (!arrnum1_.empty()) arrnum1_.back()->alpha = 0;
  auto target = func().rannum(4, 8, 60);
  curnum_ = target->num;
  placeTarget(target);
  arrnum1_.push_back(target);
  eff().show(target, Show::ZoomOut, {.time = 100});
}

bool TileSums::touched(std::size_t at, const engine::TouchEvent& e) {
  Tile& t = num_[at];
  if (e.began()) {
    if (!active() || locked() || timeUp()) return true;
    if (!t.deselect) {
      select(at, e);
    } else if (t.ok) {  // a second finger finds the tile let go already
      restLook(t);
      mascot().fnormal();
      t.held = Tile::Held::Deselect;
      engine().touch.setFocus(t.obj, e.finger);
    }
    return true;
  }
  if (e.focused && !e.moved()) {
    engine().touch.setFocus(nullptr, e.finger);
    released(at);
  }
  return true;
}

void TileSums::select(std::size_t at, const engine::TouchEvent& e) {
  Tile& t = num_[at];
  func().hideCtr(panel());
  lock();
  tong_ += t.obj->num;
  t.ok = true;
  if (t.obj->tween) t.obj->tween->cancel();  // a tile still zooming in takes the selected look at once
  t.obj->alpha = 1;
  t.obj->tron2->tint = engine::Color::rgb255(kSelectedFill.r, kSelectedFill.g, kSelectedFill.b);
  t.obj->tron1->tint = engine::Color::rgb255(kSelectedOutline.r, kSelectedOutline.g, kSelectedOutline.b);
  t.ring = engine().display.rect(nullptr, 0, 0, kSelectedRing.side, kSelectedRing.side, {});
  t.ring->fillAlpha = 0;
  t.ring->cornerRadius = kSelectedRing.corner;
  t.ring->strokeWidth = kSelectedRing.width;
  t.ring->stroke = engine::Color::rgb255(kSelectedOutline.r, kSelectedOutline.g, kSelectedOutline.b);
  t.obj->insert(3, t.ring);  // over the rim and the fill, under the digits
  if (t.obj->obj) t.obj->obj->setColor(kSelectedDigits);
  const double rest = kTileSize / 100;
  t.obj->setScale(rest + 0.1);
  mascot().fnormal();
  stop(Channel::Answer);
  play(numberSound(tong_), Channel::Answer);
  if (tong_ == curnum_) {
    play(app().aud.ect.tapdung);
    tong_ = 0;
    countRight();
    newTarget();
    replaceSelected();
    unlock();
    return;
  }
  t.held = Tile::Held::Select;
  engine().touch.setFocus(t.obj, e.finger);
}

void TileSums::released(std::size_t at) {
  Tile& t = num_[at];
  const auto held = std::exchange(t.held, Tile::Held::None);
  if (held == Tile::Held::Deselect) {
    t.deselect = false;
    return;
  }
  if (held != Tile::Held::Select) return;
  if (tong_ > curnum_) {
    restLook(t);
    mascot().flose({}, [this] { unlock(); });
    return;
  }
  after(lengthOf(app().aud.number[tong_]), [this] { unlock(); });
  t.deselect = true;
}

// Only a selected tile leaves the sum, so no finger can take a tile back twice.
void TileSums::restLook(Tile& t) {
  if (!t.ok) return;
  t.ok = false;
  tong_ -= t.obj->num;
  t.obj->default_();
  if (t.ring) t.ring->removeSelf(), t.ring = nullptr;
}

int TileSums::freshValue() {
  for (int v = 1; v <= 3; ++v)
    if (slnum_[static_cast<std::size_t>(v)] < kShort) return v;
  return random().between(1, 3);
}

void TileSums::replaceSelected() {
  for (std::size_t at = 0; at < num_.size(); ++at) {
    if (!num_[at].ok) continue;
    auto old = num_[at].obj;
    old->clearTouch();  // it shrinks away and must take no tap meanwhile
    slnum_[static_cast<std::size_t>(old->num)] -= 1;
    place(at, freshValue());
    eff().show(num_[at].obj, Show::ZoomIn, {.time = 100.0 * random().between(2, 4)});
    func().clickeff1(old->position(), *board_);
    eff().hide(old, Hide::ZoomOut, {.time = 300, .remove = true});
  }
}

void TileSums::timeUpCleanup() {
  for (auto& t : num_) {
    if (t.ok) t.obj->default_();
    eff().hide(t.obj, Hide::ZoomOut, {.time = 500});
  }
}

}  // namespace

ActivityRow tileSumsRow() {
  return {"scripts.play_12", [](App& app) { return std::make_unique<TileSums>(app); }};
}

}  // namespace mirevo
