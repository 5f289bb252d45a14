// Number words: two numbers stand on the left, their English words on pink cards on the right in
// random order. The child draws a line from a number to its word, or from a word to its number; a
// line to the wrong partner is not kept. Both pairs joined solve the page.

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr std::array<double, 2> kRowY = {175, 375};
constexpr double kCircleX = 220, kNumberDotX = 265, kWordDotX = 425, kCardLeft = 420;
const Rgb kCardFill{247, 126, 255};
constexpr double kDotBody = 0.95;      // the disc's radius with its own edge, of the disc picture's width
constexpr Duration kEntrance = 800ms;  // the cards slide in, then the dots grow

// A number circle or a word card.
struct Item {
  engine::ObjectRef obj;
  int value = 0;
  std::size_t row = 0;
  SoundRef sound;
  bool joined = false;
};

engine::Color colorOf(const Rgb& c) {
  return engine::Color::rgb255(c.r, c.g, c.b);
}

class NumberWords : public Activity {
 public:
  explicit NumberWords(App& app) : Activity(app, {.number = 10, .titleKey = "10"}) {}

 private:
  void build() override;
  Script intro() override;
  DiscNumberRef dot(engine::Point at, const Rgb& fill);
  engine::GroupRef card(int value);
  void onDrag(std::vector<Item>& own, std::size_t i, const engine::TouchEvent& e);
  void startLine(engine::Point from, const Rgb& colour, Item& item);
  void clearLine();
  void join(Item& circle, Item& word, double alpha);
  Script sayThenUnlock(SoundRef sound);

  void letGo();

  std::optional<int> finger_;                           // the finger drawing the line: one line at a time
  std::vector<Item> circles_, cards_;                   // in build order
  std::array<DiscNumberRef, 2> numberDots_, wordDots_;  // by row
  engine::GroupRef lines_;                              // the line being drawn
  DiscNumberRef startDot_;
  engine::LineRef segment_;
  engine::Point from_;
  Rgb colour_;
  Duration voice_{};
  int joined_ = 0;
};

DiscNumberRef NumberWords::dot(engine::Point at, const Rgb& fill) {
  auto d = app().number().createtronnum(0, 20);
  d->obj->isVisible = false;
  d->tron2->tint = colorOf(fill);
  // So small, the disc's own edge is under a pixel wide, and its grey is the tone of many pages: the
  // edge goes round it again at the size the dot is seen, all of it in ink, since a light band
  // beside a grey disc would part it from nothing. The ring reaches a line's width past the disc's
  // body and the grey shrinks inside it: a ring the edge's whole width outside the body made the dot
  // so large that it ate into the last digit of its number and the first letter of its word.
  const engine::Box disc = d->tron1->localTransform().apply(d->tron1->localBounds());
  const double unit = 1 / d->xScale;  // a stage unit, in the dot's own units
  const double outer = kDotBody * disc.width() / 2 + engine::kEdgeLine * unit;
  const double grey =
      (outer - (engine::kEdgeBand + engine::kEdgeLine) * unit) / (kDotBody * disc.width() / 2);
  for (auto* part : {&d->tron1, &d->tron2}) (*part)->setScale((*part)->xScale * grey, (*part)->yScale * grey);
  auto ring = engine().display.circle(nullptr, 0, 0, outer, engine::kInk);
  d->insert(0, ring);
  d->moveTo(at);
  return d;
}

engine::GroupRef NumberWords::card(int value) {
  auto g = engine().display.group(&exercise());
  auto word =
      app().letter().createtextlower(app().imgs().namenum[static_cast<std::size_t>(value)], {.size = 35});
  const auto box = word->contentBounds();
  auto rect = engine().display.rect(g.get(), 0, 0, box.width() + 30, box.height() + 30, colorOf(kCardFill));
  rect->strokeWidth = 4;
  rect->stroke = {1, 1, 1};
  rect->edged = true;
  word->moveTo({0, 0});
  g->insert(word);
  // The card's left edge is where it is drawn: the outer side of its border and edge. The word dot
  // then sits on that border, clear of the word's first letter.
  const double outside = rect->strokeWidth / 2 + engine::kEdgeBand + engine::kEdgeLine;
  g->x = kCardLeft + outside + rect->width / 2;
  return g;
}

void NumberWords::build() {
  const int first = random().between(1, 20);
  int second = random().between(1, 20);
  while (second == first) second = random().between(1, 20);
  for (std::size_t row = 0; row < 2; ++row) {
    const int value = row == 0 ? first : second;
    const double y = kRowY[row];
    auto circle = app().number().createtronnum(value, 80);
    circle->moveTo({kCircleX, y});
    exercise().insert(circle);
    auto sound = numberSound(value);
    circles_.push_back({circle, value, row, sound});
    numberDots_[row] = dot({kNumberDotX, y}, {181, 181, 181});
    auto c = card(value);
    c->y = y;
    c->alpha = 0;
    cards_.push_back({c, value, row, sound});
  }
  if (random().between(1, 2) == 2) {
    std::swap(cards_[0].obj->y, cards_[1].obj->y);
    std::swap(cards_[0].row, cards_[1].row);
  }
  for (std::size_t row = 0; row < 2; ++row) {
    wordDots_[row] = dot({kWordDotX, kRowY[row]}, {181, 181, 181});
    for (auto& d : {numberDots_[row], wordDots_[row]}) {
      d->alpha = 0;
      exercise().insert(d);
    }
  }
  for (auto* side : {&circles_, &cards_})
    for (std::size_t i = 0; i < 2; ++i)
      (*side)[i].obj->onTouch([this, side, i](const engine::TouchEvent& e) {
        onDrag(*side, i, e);
        return true;
      });
  lines_ = engine().display.group(&exercise());
  if (hint()) hint()->x = 280, hint()->y = 420;
}

Script NumberWords::intro() {
  if (hint())
    hint()->runmove(10000, {circles_[0].obj->x, circles_[0].obj->y + 20},
                    {kCardLeft + 30, cards_[0].obj->y + 25});
  for (auto& c : cards_) eff().show(c.obj, Show::FromRight, {.time = 400});
  after(kEntrance - 267ms, [this] {
    for (auto& d : numberDots_) eff().show(d, Show::ZoomIn, {.time = 200});
    for (auto& d : wordDots_) eff().show(d, Show::ZoomIn, {.time = 200});
  });
  // Not before the cards stand still: a press on a card still sliding in would stop it halfway.
  co_await wait(std::max(lengthOf(app().aud.title), kEntrance));
  unlock();
}

void NumberWords::startLine(engine::Point from, const Rgb& colour, Item& item) {
  lock();
  func().hideCtr(panel());
  eff().click(item.obj, {.time = 50});
  play(app().aud.ect.pop);
  stop(Channel::Explore);
  voice_ = lengthOf(item.sound);
  play(item.sound, Channel::Explore);
  colour_ = colour;
  from_ = from;
  startDot_ = dot(from, colour);
  lines_->insert(startDot_);
}

void NumberWords::clearLine() {
  gfunc::removeObj(startDot_);
  gfunc::removeObj(segment_);
  startDot_.reset(), segment_.reset();
}

Script NumberWords::sayThenUnlock(SoundRef sound) {
  stop(Channel::Explore);
  co_await say(sound, Channel::Explore);
  if (joined_ < 2) unlock();
}

void NumberWords::join(Item& circle, Item& word, double alpha) {
  clearLine();
  play(app().aud.ect.pop);
  circle.joined = word.joined = true;
  for (auto* it : {&circle, &word}) {
    it->obj->clearTouch();
    eff().click(it->obj, {.time = 50});
  }
  ++joined_;
  const Rgb colour = std::static_pointer_cast<DiscNumber>(circle.obj)->getcolor();
  auto& a = numberDots_[circle.row];
  auto& b = wordDots_[word.row];
  a->tron2->tint = b->tron2->tint = colorOf(colour);
  auto line = engine().display.line(&exercise(), a->position(), b->position(), 6, colorOf(colour));
  line->alpha = alpha;
  if (joined_ == 2) after(lengthOf(circle.sound) + 100ms, [this] { solve(); });
}

void NumberWords::letGo() {
  if (finger_) engine().touch.setFocus(nullptr, *finger_);
  finger_.reset();
}

void NumberWords::onDrag(std::vector<Item>& own, std::size_t i, const engine::TouchEvent& e) {
  Item& item = own[i];
  const bool fromNumber = &own == &circles_;
  std::vector<Item>& other = fromNumber ? cards_ : circles_;
  // The first item of the other side under the point. A joined one still answers a release with
  // its number, but can never be joined again.
  auto partnerAt = [&](engine::Point p) -> Item* {
    for (auto& o : other)
      if (gfunc::posInObj(p, o.obj.get())) return &o;
    return nullptr;
  };
  if (e.began()) {
    if (!active() || locked() || item.joined || finger_) return;
    finger_ = e.finger;
    engine().touch.setFocus(item.obj, e.finger);
    if (fromNumber)
      startLine({kNumberDotX, item.obj->y}, std::static_pointer_cast<DiscNumber>(item.obj)->getcolor(), item);
    else
      startLine(wordDots_[item.row]->position(), kCardFill, item);
    return;
  }
  if (!finger_ || e.finger != *finger_) return;
  if (e.moved()) {
    if (fromNumber) func().effmove(e.x(), e.y(), exercise());
    gfunc::removeObj(segment_);
    segment_ = engine().display.line(lines_.get(), from_, e.pos, 5, colorOf(colour_));
    segment_->alpha = 0.6;
    Item* p = fromNumber ? partnerAt(e.pos) : nullptr;
    if (p && !p->joined && p->value == item.value) {
      // Joined the moment the finger reaches the right word.
      letGo();
      stop(Channel::Explore);
      play(p->sound, Channel::Explore);
      join(item, *p, 0.5);
      if (joined_ < 2) unlock();
    }
    return;
  }
  letGo();
  clearLine();
  Item* p = partnerAt(e.pos);
  if (!p) {
    after(voice_, [this] { unlock(); });
    return;
  }
  spawn(sayThenUnlock(p->sound));
  // A number let go over its own word has not reached it while moving: that joins nothing.
  if (p->value != item.value)
    eff().animation(p->obj, Attention::FlattenY, {.time = 300});
  else if (!fromNumber && !p->joined)
    join(*p, item, 0.6);
}

}  // namespace

ActivityRow numberWordsRow() {
  return {"scripts.play10", [](App& app) { return std::make_unique<NumberWords>(app); }};
}

}  // namespace mirevo
