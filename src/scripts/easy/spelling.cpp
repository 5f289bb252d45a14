// Drag to spell: the letters of a word lie scattered on pink tiles; the child drags each into a
// green slot of its letter. The easy pages spell a picture's word or, after one tap on it, a shape's
// name, and a tile snaps in as it passes its slot; the hard page judges the drop, and a tile dropped
// on a slot of another letter gets the mascot's sorry face. Three pages of one family.

#include "scripts/easy/spelling.hpp"

#include "help/gfunc.hpp"
#include "scripts/activities.hpp"
#include "scripts/activity/bag.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace spelling {

namespace {

// Home points of the tiles, in the tile group.
const std::vector<Point> kEasyScatter = {{310, 130}, {610, 130}, {325, 210}, {595, 210},
                                         {340, 290}, {580, 290}, {460, 330}, {220, 170},
                                         {700, 170}, {270, 280}, {650, 280}};
const std::vector<Point> kHardScatter = {{-100, 140}, {-100, 0},   {-100, -60}, {-170, 60}, {-170, -60},
                                         {-170, 0},   {-170, 140}, {100, 0},    {170, -60}, {100, 60},
                                         {170, 0},    {170, 140},  {100, 140}};
constexpr double kPitch = 62;  // between the slots of the row

const Layout kEasy{&kEasyScatter, {0, 0}, {460, 0}, engine::Box::of(120, 90, 770, 460), 420};
const Layout kHard{&kHardScatter, {460, 200}, {0, 0}, engine::Box::of(140, 92, 774, 459), 410};

// clang-format off
const Spelling kSpellings[] = {
    {"scripts.play17", {.number = 17, .titleKey = "17", .titleY = 28}, WordFrom::Vocabulary, &kEasy,
     true, true, Channel::Answer, true, true, true},
    {"scripts.play18", {.number = 18, .titleKey = "18"}, WordFrom::Shape, &kEasy,
     true, true, Channel::Any, false, false, false},
    {"scripts.play_15", {.number = 15, .titleKey = "17", .titleY = 30}, WordFrom::SingleWord, &kHard,
     false, false, Channel::Answer, true, false, true},
};
// clang-format on

}  // namespace

void SpellingGame::drawWord() {
  auto& display = engine().display;
  if (s_.from == WordFrom::Shape) {
    const int k = drawFromBag(app().global, random(), "lv18", upTo(8));
    auto shape = app().builders().createshape(
        k, {.color = {255, 10 * random().between(2, 20), 10 * random().between(2, 10)}});
    word_ = shape->name;
    wordSound_ = itemSound(shape->ten);
    shape->x = 460, shape->y = 260;
    shape->dy = 190;
    hinh_ = shape;
    exercise().insert(shape);
    onTap(
        shape,
        [this] {
          hinh_->clearTouch();  // the shape takes one tap
          play(wordSound_);
          tween(hinh_, {.y = 190.0}, 300ms, engine::Easing::Linear, [this] {
            for (auto& slot : ltmau_)
              eff().show(slot, Show::ZoomIn, {.time = 100.0 * random().between(5, 7)});
            enterTiles();
          });
        },
        Tap::Explore);
    return;
  }
  const Path path =
      s_.from == WordFrom::Vocabulary ? drawSpellingPicture(app()) : random().pick(app().imgs().dontu);
  word_ = gfunc::getNameImg(path);
  wordSound_ = itemSound(word_);
  auto pic = display.image(&exercise(), path, 460, 180);
  app().ScalseObj(*pic);
  hinh_ = pic;
  if (s_.explore) sayOnTap(pic, wordSound_, Channel::Any);
}

void SpellingGame::build() {
  auto& display = engine().display;
  if (s_.trail && s_.from != WordFrom::SingleWord)
    drag_.trailInto(*display.group(&bottom()));  // under the exercise
  drawWord();
  gmau_ = display.group(&exercise());
  gplay_ = display.group(&exercise());
  gplay_->moveTo(s_.layout->group);
  if (s_.trail && s_.from == WordFrom::SingleWord) drag_.trailInto(*display.group(gplay_.get()));

  const int len = static_cast<int>(word_.size());
  std::vector<Point> free = *s_.layout->scatter;
  for (int i = 0; i < len; ++i) {
    const char c = word_[static_cast<std::size_t>(i)];
    letterSound(std::string(1, c));
    auto slot = letterTile(app(), c, {.colour = kSlotGreen, .letterAlpha = s_.faintLetters ? 0.1 : 0});
    slot->x = kPitch * i;
    if (s_.from == WordFrom::Shape) slot->alpha = 0;
    gmau_->insert(slot);
    ltmau_.push_back(slot);

    auto t = letterTile(app(), c, {.colour = kTilePink});
    const auto at = static_cast<std::size_t>(random().between(0, static_cast<int>(free.size()) - 1));
    t->dx = free[at].x, t->dy = free[at].y;
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    t->moveTo(s_.layout->start);
    t->alpha = 0;
    gplay_->insert(t);
    drag_.add(t);
  }
  gmau_->y = s_.layout->rowY;
  if (s_.from == WordFrom::SingleWord)
    gmau_->x = 460 - 0.4 * gmau_->contentBounds().width();
  else
    gmau_->x = kPitch + 115 + 31 * (10 - len);
}

Script SpellingGame::intro() {
  if (s_.from != WordFrom::Shape) enterTiles();
  co_await wait(lengthOf(app().aud.title));
  unlock();
}

void SpellingGame::enterTiles() {
  for (std::size_t i = 0; i < drag_.size(); ++i) {
    auto& t = tile(i);
    eff().show(drag_.piece(i), Show::ZoomIn, {.time = 300});
    drag_.travel(i, {*t.dx, *t.dy}, 400ms);
  }
}

Script SpellingGame::complete() {
  if (s_.from == WordFrom::Shape) {
    eff().animation(hinh_, Attention::FlattenX, {.time = 500});
    eff().animation(gmau_, Attention::FlattenY, {.time = 500});
    co_await wait(300ms);
    co_await say(wordSound_);
    solve();
    co_return;
  }
  co_await wait(lengthOf(pickSound_));
  play(wordSound_);
  gplay_->alpha = 0;  // empty by now
  eff().animation(hinh_, Attention::FlattenX, {.time = 500});
  eff().animation(gmau_, Attention::FlattenY, {.time = 500});
  co_await wait(lengthOf(wordSound_));
  solve();
}

}  // namespace spelling

std::vector<ActivityRow> spellingRows() {
  return familyRows<spelling::SpellingGame>(spelling::kSpellings);
}

}  // namespace mirevo
