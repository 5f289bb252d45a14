// Ordinal numbers, 1st to 10th:
//   scripts.play23  a card names an ordinal; each tap on it labels the next picture of a row of ten
//   scripts.play35  three cards of consecutive ordinals; tap each to hear it

#include <algorithm>

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "sources/builders.hpp"
#include "sources/imgs.hpp"
#include "sources/letter.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

// The row: ten copies of one picture, labelled one by one as the card is tapped.
class OrdinalRow : public Activity {
 public:
  explicit OrdinalRow(App& app)
      : Activity(app, {.number = 23, .titleKey = "23", .background = 2, .answerPanel = true}) {}

 private:
  static constexpr int kItems = 10;
  static constexpr double kLift = 50;  // the finished row rises this much

  void build() override;
  Script intro() override;
  Script next();
  engine::GroupRef makeCard(int n);
  engine::GroupRef makeItem(int n, const std::string& picture);

  std::vector<engine::GroupRef> cards_, items_;
  engine::GroupRef row_;
  int position_ = 1;  // the next ordinal to present
};

engine::GroupRef OrdinalRow::makeCard(int n) {
  auto card = engine().display.group();
  auto ord = app().number().createthutu(n);
  ord->setScale(0.5);
  card->insert(ord);
  const auto ordBox = ord->contentBounds();
  auto word = app().letter().createtextlower(app().imgs().namethutu[static_cast<std::size_t>(n)],
                                             {.size = 70, .img = &app().imgs().alph1});
  card->insert(word);
  word->x = ordBox.right + 10 + word->contentBounds().width() / 2;
  word->y = ordBox.center().y + 10;
  card->anchorChildren = true;
  card->x = 400, card->y = 0;
  card->alpha = 0;
  exercise().insert(card);
  auto sound = itemSound(ord->num);
  onTap(card, [this, card, sound] {
    card->clearTouch();
    play(sound);
    spawn(next());
  });
  return card;
}

engine::GroupRef OrdinalRow::makeItem(int n, const std::string& picture) {
  auto& g = app().global;
  auto& display = engine().display;
  auto item = display.group(row_.get());
  auto copy = display.image(item.get(), picture);
  copy->setScale(0.5 * g.dxSacle, 0.5 * g.dySacle);
  auto digits = display.text(item.get(), std::to_string(n), -10, -50, "", 28, {1, 0, 0});
  // Written as the ordinal pictures are, so that "10th" does not run its suffix into the 0.
  auto suffix = display.text(item.get(), Number::suffixOf(n), 0, 0, "", 22, {1, 0, 1});
  // Red and magenta, not white: as the signs, they take the light band and the line, which part
  // them from the red page too, outside the letters, so the counters of 6, 8, 9 and 0 stay open.
  digits->edged = suffix->edged = true;
  const auto box = engine::Box::of(digits->x - digits->width / 2, digits->y - digits->height / 2,
                                   digits->x + digits->width / 2, digits->y + digits->height / 2);
  suffix->moveTo(Number::suffixCentre(box, suffix->width, suffix->height));
  item->x = 73.0 * n, item->y = 140;
  item->alpha = 0;
  return item;
}

void OrdinalRow::build() {
  exercise().y = 135;
  const auto& picture = random().pick(app().imgs().stt);
  row_ = engine().display.group(&exercise());
  for (int n = 1; n <= kItems; ++n) {
    cards_.push_back(makeCard(n));
    items_.push_back(makeItem(n, picture));
  }
  if (hint()) hint()->x = 370, hint()->y = 230;
}

Script OrdinalRow::intro() {
  constexpr auto kEntrance = 300ms;
  eff().show(cards_[0], Show::TopAlpha, {.time = 300});
  // Not before the card has come in, so that an early tap cannot leave it faint.
  co_await wait(std::max<Duration>(lengthOf(app().aud.title), kEntrance));
  unlock();
}

// After a tap: the row's next picture comes in with its label, the card leaves, the next comes.
Script OrdinalRow::next() {
  const auto at = static_cast<std::size_t>(position_ - 1);
  co_await eff().show(items_[at], Show::FromRight, {.time = 700});
  eff().hide(cards_[at], Hide::ToLeft, {.time = 600});
  if (++position_ <= kItems) {
    co_await eff().show(cards_[at + 1], Show::TopAlpha, {.time = 400});
    unlock();
    co_return;
  }
  co_await wait(500ms);
  tween(row_, {.y = -kLift}, 500ms);
  co_await wait(500ms);
  solve();
}

// Three cards of consecutive ordinals; each tap says one, and the card leaves.
class OrdinalCards : public Activity {
 public:
  explicit OrdinalCards(App& app)
      : Activity(app, {.number = 35,
                       .titleKey = "23",
                       .openDelay = 500ms,
                       .look = Look::Fixed,
                       .music = false,
                       .panelAboveTitle = false}) {}

 private:
  static constexpr int kCards = 3;
  void build() override;
  Script heard(engine::ObjectRef card, SoundRef sound);
  int count_ = 0;
};

void OrdinalCards::build() {
  const int n = random().between(0, 6);
  auto gnum = engine().display.group(&exercise());
  gnum->x = 210, gnum->y = 280;
  for (int i = 1; i <= kCards; ++i) {
    auto card = app().number().createthutu(n + i);
    card->x = 200.0 * (i - 1) + 60;
    gnum->insert(card);
    auto sound = itemSound(card->num);
    onTap(card, [this, card, sound] {
      card->toFront();
      card->clearTouch();
      spawn(heard(card, sound));
    });
  }
}

Script OrdinalCards::heard(engine::ObjectRef card, SoundRef sound) {
  play(sound);
  const bool last = ++count_ == kCards;
  co_await wait(lengthOf(sound) + 100ms);
  eff().hide(card, Hide::TopAlpha, {.time = 300});
  if (!last) {
    unlock();
    co_return;
  }
  co_await wait(500ms);
  solve();
}

}  // namespace

std::vector<ActivityRow> ordinalRows() {
  return {{"scripts.play23", [](App& app) { return std::make_unique<OrdinalRow>(app); }},
          {"scripts.play35", [](App& app) { return std::make_unique<OrdinalCards>(app); }}};
}

}  // namespace mirevo
