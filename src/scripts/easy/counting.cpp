// Counting by tapping: every item is tapped once and its count said; nothing can be wrong.
//   CountPictures  ten grey pictures; each tap colours one, badges it with the running count and
//                  shows the big numeral; after the tenth the row gathers into one picture marked 10.
//   DecadeCards    the ten number cards of one decade; each tap bursts a card and says its number.

#include "scripts/activities.hpp"
#include "scripts/activity/activity.hpp"
#include "scripts/activity/bag.hpp"
#include "scripts/activity/settle.hpp"
#include "sources/imgs.hpp"
#include "sources/number.hpp"
#include "state/app.hpp"

namespace mirevo {

namespace {

constexpr int kItems = 10;

// Both pages: the intro lets each item play its entrance in its own random 300, 400 or 500 ms, and
// input unlocks after 500 ms, while the slowest may still be settling.
class CountingPage : public Activity {
 protected:
  using Activity::Activity;
  template <class Enter>
  Script enterEach(std::size_t count, Enter enter) {
    for (std::size_t i = 0; i < count; ++i) enter(i, 100.0 * random().between(3, 5));
    co_await wait(500ms);
    unlock();
  }
};

class CountPictures : public CountingPage {
 public:
  explicit CountPictures(App& app) : CountingPage(app, {.number = 1, .titleKey = "1", .background = 1}) {}

 private:
  struct Item {
    engine::GroupRef group;
    engine::ImageRef hinh, checkbox;  // the grey picture and the colour one over it
  };

  void build() override;
  Script intro() override;
  void count(std::size_t item);
  void sayNumeral(int n);
  Script gather();

  std::vector<Item> obj_;
  std::vector<DiscNumberRef> numtron_;  // badge k goes to the k-th item tapped
  std::vector<NumberImageRef> num_;     // the big numerals 1 to 10
  engine::GroupRef pictures_;
  int sl_ = 0;  // items counted so far
};

void CountPictures::build() {
  auto& g = app().global;
  const auto& imgs = app().imgs();
  const auto k = static_cast<std::size_t>(random().between(0, static_cast<int>(imgs.bigvoc.size()) - 1));
  pictures_ = engine().display.group(&exercise());
  auto numerals = engine().display.group(&exercise());
  numerals->x = 460, numerals->y = 150;

  for (int i = 1; i <= kItems; ++i) {
    numberSound(i);
    Item item{engine().display.group(pictures_.get()), nullptr, nullptr};
    item.hinh = engine().display.image(item.group.get(), imgs.bigvoc_mo[k]);
    item.checkbox = engine().display.image(item.group.get(), imgs.bigvoc[k]);
    for (auto& pic : {item.hinh, item.checkbox}) pic->setScale(0.7 * g.dxSacle, 0.7 * g.dySacle);
    item.checkbox->alpha = 0;
    item.group->alpha = 0;
    const auto at = obj_.size();
    onTap(
        item.group, [this, at] { count(at); }, Tap::Explore);
    obj_.push_back(item);

    auto badge = app().number().createtronnum(i, 40);
    badge->alpha = 0;
    pictures_->insert(badge);
    numtron_.push_back(badge);

    auto numeral = app().number().createnum(i);
    numeral->alpha = 0;
    numerals->insert(numeral);
    num_.push_back(numeral);
    onTap(
        numeral, [this, i] { sayNumeral(i); }, Tap::Explore);
  }
  num_[9]->x -= num_[8]->contentBounds().width() / 2;

  // Two rows of five, in build order.
  const auto box = obj_[0].group->contentBounds();
  for (std::size_t i = 0; i < obj_.size(); ++i) {
    obj_[i].group->x = static_cast<double>(i % 5) * (0.9 * box.width() + 30);
    obj_[i].group->y = i < 5 ? 0 : box.height() + 10;
  }
  pictures_->x = 510 - pictures_->contentBounds().width() / 2;
  pictures_->y = 290;
}

Script CountPictures::intro() {
  return enterEach(obj_.size(), [this](std::size_t i, double ms) {
    eff().show(obj_[i].group, Show::ZoomIn, {.time = ms});
  });
}

void CountPictures::count(std::size_t at) {
  Item& item = obj_[at];
  lock();
  func().hideCtr(panel());
  item.hinh->alpha = 0;
  item.checkbox->alpha = 1;
  eff().click(item.checkbox, {.time = 50});
  item.group->clearTouch();  // an item counts once

  auto& badge = numtron_[static_cast<std::size_t>(sl_)];
  const auto badgeBox = badge->contentBounds();
  badge->alpha = 1;
  badge->toFront();
  badge->x = item.group->x + 0.55 * badgeBox.width();
  badge->y = item.group->y + 0.55 * badgeBox.height();
  func().clickeff1(item.group->stageCenter(), exercise());

  if (sl_ > 0) eff().hide(num_[static_cast<std::size_t>(sl_ - 1)], Hide::BottomAlpha, {.time = 400});
  ++sl_;
  eff().show(num_[static_cast<std::size_t>(sl_ - 1)], Show::TopAlpha, {.time = 400});
  stop(Channel::Explore);
  play(app().aud.number[sl_], Channel::Explore);
  if (sl_ == kItems)
    spawn(gather());
  else
    after(400ms, [this] { unlock(); });
}

// Only the numeral of the count so far listens; the one leaving beside it takes the touch and does
// nothing, so that the press never stops its fade half way.
void CountPictures::sayNumeral(int n) {
  if (n != sl_) return;
  lock();
  auto& numeral = num_[static_cast<std::size_t>(n - 1)];
  finishEntrance(*numeral, false);  // input unlocks as its entrance ends: a tap may come first
  eff().click(numeral, {.time = 50});
  stop(Channel::Answer);
  spawn([](CountPictures* self, SoundRef sound) -> Script {
    co_await self->say(sound, Channel::Answer);
    self->unlock();
  }(this, app().aud.number[n]));
}

Script CountPictures::gather() {
  num_.back()->clearTouch();
  for (auto& item : obj_) eff().hide(item.checkbox, Hide::ZoomOut, {.time = 100.0 * random().between(5, 7)});
  for (auto& badge : numtron_) badge->alpha = 0;
  const SoundRef ten = app().aud.number[kItems];
  co_await wait(lengthOf(ten) + 700ms);

  // The first item comes back large, marked 10. Its exit may still run when the sound is missing.
  auto& first = obj_.front();
  if (first.checkbox->tween) first.checkbox->tween->cancel();
  first.checkbox->setScale(1.5);
  app().ScalseObj(*first.checkbox);
  first.checkbox->alpha = 1;
  first.group->x += first.group->contentBounds().width();
  first.group->y += 40;
  auto& badge = numtron_.back();
  badge->setScale(0.8);
  const auto badgeBox = badge->contentBounds();
  badge->x = first.group->x + badgeBox.width();
  badge->y = first.group->y + 0.8 * badgeBox.height();
  badge->alpha = 1;
  stop(Channel::Explore);
  play(ten, Channel::Explore);
  co_await wait(lengthOf(ten) + 100ms);
  solve();
}

class DecadeCards : public CountingPage {
 public:
  explicit DecadeCards(App& app)
      : CountingPage(app, {.number = 2, .titleKey = "1", .background = 1, .openDelay = 0ms}) {}

 private:
  void build() override;
  Script intro() override;
  Script burst(std::size_t card);

  std::vector<engine::GroupRef> num_;  // the cards, by their units digit
  std::vector<int> values_;
  int sl_ = 0;  // cards tapped so far
};

void DecadeCards::build() {
  const auto& imgs = app().imgs();
  const int decade = drawFromBag(app().global, random(), "lv2", upTo(9));
  auto cards = engine().display.group(&exercise());
  for (int i = 0; i < kItems; ++i) {
    const int value = decade * 10 + i;
    auto card = engine().display.group(cards.get());
    auto tile = engine().display.image(card.get(), imgs.xephinh[0]);
    tile->setScale(0.65);
    app().ScalseObj(*tile);
    card->insert(app().number().createnum(value, {.size = 50}));
    card->x = 125.0 * (i % 5 + 1);
    card->y = i < 5 ? 0 : 170;
    numberSound(value);
    const auto at = num_.size();
    onTap(
        card, [this, at] { spawn(burst(at)); }, Tap::Explore);
    num_.push_back(card);
    values_.push_back(value);
  }
  const auto box = cards->contentBounds();
  cards->x = 392 - box.width() / 2;
  cards->y = 480 - box.height();
}

Script DecadeCards::intro() {
  return enterEach(num_.size(), [this](std::size_t i, double ms) {
    eff().animation(num_[i], Attention::FlattenY, {.time = ms});
  });
}

Script DecadeCards::burst(std::size_t at) {
  auto card = num_[at];
  lock();
  func().hideCtr(panel());
  card->clearTouch();
  func().effself(*card, exercise(), 100, 0);
  ++sl_;
  stop(Channel::Explore);
  eff().hide(card, Hide::ZoomOut, {.time = 500});
  const SoundRef sound = app().aud.number[values_[at]];
  co_await say(sound, Channel::Explore);
  if (sl_ < kItems) {
    unlock();
    co_return;
  }
  co_await wait(lengthOf(sound) + 100ms);
  solve();
}

}  // namespace

std::vector<ActivityRow> countingRows() {
  return {{"scripts.play1", [](App& app) { return std::make_unique<CountPictures>(app); }},
          {"scripts.play2", [](App& app) { return std::make_unique<DecadeCards>(app); }}};
}

}  // namespace mirevo
